// The labels of the drawn icons are fitted in a few measurements; they must come out at the size the
// half-pixel descent chose, so that no icon looks different for it.
#include "images/ImageDrawing.h"
#include "support/TestMain.h"

#include <QFontMetricsF>

namespace {

// Down from the start half a pixel at a time, each step a new lookup: the size every icon had so far.
int descended(QFont font, const QString& text, const QSizeF& box, qreal startPixels) {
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

class ImageDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void fitsAtTheSizeOfTheDescent() {
        QFont font;
        font.setBold(true);
        const QStringList texts = {"MO", "TL", "W", "ii", "Tolvex", "A much longer program name", "日本", ""};
        for (const QString& text : texts)
            for (const qreal width : {6.0, 14.0, 22.0, 30.0, 46.0, 62.0, 120.0, 400.0})
                for (const qreal height : {6.0, 14.0, 22.0, 30.0, 62.0, 133.0})
                    for (const qreal start : {3.0, 4.6, 9.92, 13.64, 19.84, 39.68, 82.5}) {
                        const QSizeF box(width, height);
                        QCOMPARE(ImageDrawing::fittedPixels(font, QRectF(QPointF(), box), text, start),
                                 descended(font, text, box, start));
                    }
    }

    // Drawn twice, a badge is the same picture: the kept size is the one found the first time.
    void drawsTheSameBadgeAgain() {
        const QImage first = ImageDrawing::badge("a1_aa_mosquitto", {}, 32);
        QCOMPARE(ImageDrawing::badge("a1_aa_mosquitto", {}, 32), first);
        QVERIFY(ImageDrawing::badge("traffic-light-red", {}, 32) != first);
    }
};

TOLVEX_TEST_MAIN_GUI(ImageDrawingTest)
#include "ImageDrawingTest.moc"
