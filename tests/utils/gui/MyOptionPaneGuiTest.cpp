/*
 * Checks on rendered pixels that installing the program's icons changes what Qt hands out for
 * message boxes and dialog buttons. The install runs once, before the first test, and alters the
 * application-wide style, so the later tests depend on that shared state. Expected images are
 * loaded through Anchor, while actual ones come from the style, a message box and a button box.
 */
#include "images/Anchor.h"
#include "support/TestMain.h"
#include "utils/gui/MyOptionPane.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace {
// QIcon has no equality operator, so icons are compared as images of one size, and the fixed
// format makes the comparison depend on pixels alone.
QImage imageOf(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class MyOptionPaneGuiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { MyOptionPane::setIconsForSystemDialogs(); }

    void standardIcons_data() {
        QTest::addColumn<int>("pixmap");
        QTest::addColumn<QString>("path");
        QTest::newRow("error") << int(QStyle::SP_MessageBoxCritical) << "images/Cancel.png";
        QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning) << "images/Warning.png";
        QTest::newRow("question") << int(QStyle::SP_MessageBoxQuestion) << "images/dialog-question.png";
        QTest::newRow("information") << int(QStyle::SP_MessageBoxInformation) << "images/document-properties.png";
        QTest::newRow("cancel button") << int(QStyle::SP_DialogCancelButton) << "images/16/dialog-disable.png";
        QTest::newRow("ok button") << int(QStyle::SP_DialogOkButton) << "images/16/dialog-apply.png";
        QTest::newRow("no button") << int(QStyle::SP_DialogNoButton) << "images/16/Thumbs_down.png";
        QTest::newRow("yes button") << int(QStyle::SP_DialogYesButton) << "images/16/Thumbs_up.png";
    }
    void standardIcons() {
        QFETCH(int, pixmap);
        QFETCH(QString, path);
        const QIcon expected = Anchor::getIcon(path);
        // Two null icons would render to equal null images, so a path that fails to load must be
        // caught before the comparison.
        QVERIFY(!expected.isNull());
        const QIcon got = QApplication::style()->standardIcon(QStyle::StandardPixmap(pixmap));
        QCOMPARE(imageOf(got, 32), imageOf(expected, 32));
    }

    void errorBoxShowsTheProgramImage() {
        QMessageBox box(QMessageBox::Critical, "Error", "text");
        // The size is asked of the style because it can differ between styles.
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        const QImage shown = box.iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        // The pixmap counts device pixels: at a ratio of 2, an image 64 wide is 32 in layout
        // units.
        QCOMPARE(shown.size() / shown.devicePixelRatio(), QSize(size, size));
        QCOMPARE(shown, imageOf(Anchor::getIcon("images/Cancel.png"), size));
    }

    void boxButtonsCarryIcons() {
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                                 QDialogButtonBox::No);
        QCOMPARE(imageOf(buttons.button(QDialogButtonBox::Yes)->icon(), 16),
                 imageOf(Anchor::getIcon("images/16/Thumbs_up.png"), 16));
        QCOMPARE(imageOf(buttons.button(QDialogButtonBox::Ok)->icon(), 16),
                 imageOf(Anchor::getIcon("images/16/dialog-apply.png"), 16));
    }

    void secondCallKeepsTheStyle() {
        // Comparing pointers shows whether a repeated install put another style object in place.
        QStyle* before = QApplication::style();
        MyOptionPane::setIconsForSystemDialogs();
        QCOMPARE(QApplication::style(), before);
    }
};

TOLVEX_TEST_MAIN_GUI(MyOptionPaneGuiTest)
#include "MyOptionPaneGuiTest.moc"
