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
        const QStringList texts{"MO", "TL", "W", "Tolvex", "A rather long label for a small badge", "ЖΩ中"};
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
};

TOLVEX_TEST_MAIN_GUI(ImageDrawingGuiTest)
#include "ImageDrawingGuiTest.moc"
