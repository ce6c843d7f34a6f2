/*
 * Checks that an icon which draws its sizes on demand looks just like one that holds its pictures
 * from the start. One test gives both icons the same sizes, the same drawing function and the same
 * requests, then compares reported sizes, pixmaps and painted pixels. The other records the sizes
 * the drawing function is called for, to show that listing sizes draws nothing and that copies of
 * an icon share their pictures.
 */
#include "support/TestMain.h"

#include "images/LazyIconEngine.h"

#include <QPainter>

namespace {

const QList<int> SIZES{16, 22, 24, 32, 48, 64, 128};

// A different colour per size, so a wrong pick shows in the pixels.
QImage drawing(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Twice the size is the hue: 16 gives 32, 48 gives 96 and 128 gives 256, a different one for
    // each size listed above.
    image.fill(QColor::fromHsv(size * 2 % 360, 200, 200));
    return image;
}

QIcon eagerIcon(int nominal) {
    QIcon icon;
    // The nominal size goes in first; the loop then skips it so that it is not added twice.
    icon.addPixmap(QPixmap::fromImage(drawing(nominal)));
    for (int size : SIZES)
        if (size != nominal)
            icon.addPixmap(QPixmap::fromImage(drawing(size)));
    return icon;
}

} // namespace

class LazyIconEngineTest : public QObject {
    Q_OBJECT

private slots:
    void showsWhatAnIconOfAllSizesShows_data() {
        QTest::addColumn<int>("nominal");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<int>("mode");
        for (int nominal : {16, 24, 32})
            for (const QSize asked :
                 {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(40, 30), QSize(300, 300), QSize(8, 8)})
                for (int mode : {int(QIcon::Normal), int(QIcon::Disabled), int(QIcon::Selected)})
                    QTest::addRow("%d at %dx%d mode %d", nominal, asked.width(), asked.height(), mode)
                        << nominal << asked << mode;
    }
    void showsWhatAnIconOfAllSizesShows() {
        QFETCH(int, nominal);
        QFETCH(QSize, asked);
        QFETCH(int, mode);
        const QIcon eager = eagerIcon(nominal);
        const QIcon lazy(new LazyIconEngine(nominal, SIZES, drawing));
        const auto m = QIcon::Mode(mode);
        QCOMPARE(lazy.actualSize(asked, m), eager.actualSize(asked, m));
        QCOMPARE(lazy.pixmap(asked, m).toImage(), eager.pixmap(asked, m).toImage());

        QImage painted(asked, QImage::Format_ARGB32_Premultiplied);
        QImage expected = painted;
        painted.fill(Qt::transparent);
        expected.fill(Qt::transparent);
        {
            // The painter has to end before the image is compared, hence the block around it.
            QPainter p(&painted);
            lazy.paint(&p, painted.rect(), Qt::AlignCenter, m);
        }
        {
            QPainter p(&expected);
            eager.paint(&p, expected.rect(), Qt::AlignCenter, m);
        }
        QCOMPARE(painted, expected);
    }

    void listsEverySizeButDrawsOnlyWhatIsShown() {
        QList<int> drawn;
        const QIcon icon(new LazyIconEngine(16, SIZES, [&drawn](int size) {
            drawn << size;
            return drawing(size);
        }));
        QCOMPARE(icon.availableSizes().value(0), QSize(16, 16));
        QCOMPARE(icon.availableSizes().size(), SIZES.size());
        QVERIFY(icon.availableSizes(QIcon::Disabled).isEmpty());
        QVERIFY(!icon.isNull());
        QVERIFY(drawn.isEmpty());
        icon.pixmap(16, 16);
        const QIcon copy = icon; // copies share what was drawn
        copy.pixmap(48, 48);
        // 40 is not a listed size. 48 serves it and is drawn already, so nothing is added to the
        // list.
        icon.pixmap(40, 40);
        copy.pixmap(16, 16);
        QCOMPARE(drawn, (QList<int>{16, 48}));
    }
};

TOLVEX_TEST_MAIN_GUI(LazyIconEngineTest)
#include "LazyIconEngineTest.moc"
