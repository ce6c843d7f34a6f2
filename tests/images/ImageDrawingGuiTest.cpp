#include "support/TestMain.h"

#include "images/ImageDrawing.h"

#include <QFontMetricsF>

namespace {

// The plain reading of the rule: shrink half a pixel at a time from the start until the text fits.
int shrinkingFit(QFont font, const QRectF& box, const QString& text, qreal startPixels) {
    qreal pixels = startPixels;
    for (; pixels > 4; pixels -= 0.5) {
        font.setPixelSize(qRound(pixels));
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height() * 1.25)
            break;
    }
    return qMax(4, qRound(pixels));
}

} // namespace

class ImageDrawingGuiTest : public QObject {
    Q_OBJECT

private slots:
    // Labels short and long in boxes from tiny to large, as the badges, pictures and brand draw them.
    void fitAgreesWithShrinkingHalfAPixelAtATime() {
        QFont font;
        font.setBold(true);
        const QStringList texts{"MO",   "TL",  "W", "ii", "", "Tolvex", "A rather long label for a small badge",
                                "ЖΩ中", "日本"};
        for (const QString& text : texts)
            for (int size : {8, 16, 22, 24, 32, 48, 64, 128, 300})
                for (qreal aspect : {0.3, 1.0, 3.0}) {
                    const QRectF box(0, 0, size * aspect, size);
                    for (qreal start : {size * 0.62, size * 0.5, 4.2, 5.4}) {
                        const int expected = shrinkingFit(font, box, text, start);
                        QCOMPARE(ImageDrawing::fittedPixels(font, box, text, start), expected);
                        // Asked again, from the cache.
                        QCOMPARE(ImageDrawing::fittedPixels(font, box, text, start), expected);
                    }
                }
    }

    // Drawn twice, a badge is the same picture: the kept size is the one found the first time.
    void drawsTheSameBadgeAgain() {
        const QImage first = ImageDrawing::badge("a1_aa_mosquitto", {}, 32);
        QCOMPARE(ImageDrawing::badge("a1_aa_mosquitto", {}, 32), first);
        QVERIFY(ImageDrawing::badge("traffic-light-red", {}, 32) != first);
    }
};

TOLVEX_TEST_MAIN_GUI(ImageDrawingGuiTest)
#include "ImageDrawingGuiTest.moc"
