/*
 * Checks the About box: its rows, its two links, its Close button, its layout direction and its
 * link colour. The link test installs a RecordingOpener, so a click leaves an entry in a list
 * instead of opening a page or a mail. The helpers texts and closeButton search the widget tree of
 * the box for what the tests compare. Row texts and direction are read from boxes that are not
 * shown, so the constructor has to set them up.
 */
#include "support/ButtonRows.h"
#include "support/TestMain.h"

#include "support/NamedChild.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/AboutBoxDialog.h"
#include "utils/lang/LocaleName.h"

#include <QLabel>
#include <QMainWindow>
#include <QToolButton>

namespace {
// Both kinds of link go into one list with a prefix, so a single comparison covers the kind, the
// target and the order of the clicks.
class RecordingOpener : public AboutBoxLinkOpener {
public:
    void openWebPage(const QString& url) override { opened << "web " + url; }
    void openMail(const QString& uri) override { opened << "mail " + uri; }
    QStringList opened;
};

// findChildren searches the whole tree, so labels in nested panels count too.
QStringList texts(const QDialog& box) {
    QStringList out;
    for (const QLabel* label : box.findChildren<QLabel*>())
        out << label->text();
    return out;
}

// Returns the first match, which is the Close button as long as no other MyJButtonWithImage comes
// before it in the box.
MyJButtonWithImage* closeButton(const QDialog& box) {
    return box.findChild<MyJButtonWithImage*>();
}
} // namespace

class AboutBoxDialogGuiTest : public QObject {
    Q_OBJECT

private slots:
    void linksGoToTheOpener_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("subject");
        QTest::newRow("main program") << "Tolvex"
                                      << "Question%20regarding%20Tolvex";
        // The subject is percent-encoded, since a URI may hold no raw blank: Hex Editor becomes
        // Hex%20Editor.
        QTest::newRow("file tool") << "Hex Editor"
                                   << "Question%20regarding%20Hex%20Editor";
    }

    void linksGoToTheOpener() {
        QFETCH(QString, product);
        QFETCH(QString, subject);
        QMainWindow owner;
        AboutBoxDialog box(&owner, product, "1.0.0", "2026-12-24", "2025-2026", "images/tolvex.png", {});
        RecordingOpener opener;
        box.setLinkOpener(&opener);
        box.showDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(tolvex::test::namedChild<QToolButton>(&box, AboutBoxDialog::WEB_LINK_NAME)->toolTip(),
                 QString("https://tolvex.example.org"));
        // The tool tip shows the plain mail link; the subject is added just to the URI that a
        // click passes on.
        QCOMPARE(tolvex::test::namedChild<QToolButton>(&box, AboutBoxDialog::MAIL_LINK_NAME)->toolTip(),
                 QString("mailto:support@tolvex.example.org"));
        QCOMPARE(tolvex::test::namedChild<QToolButton>(&box, AboutBoxDialog::WEB_LINK_NAME)->cursor().shape(),
                 Qt::PointingHandCursor);
        QTest::mouseClick(tolvex::test::namedChild<QToolButton>(&box, AboutBoxDialog::WEB_LINK_NAME), Qt::LeftButton);
        QTest::mouseClick(tolvex::test::namedChild<QToolButton>(&box, AboutBoxDialog::MAIL_LINK_NAME), Qt::LeftButton);
        QCOMPARE(opener.opened, (QStringList{"web https://tolvex.example.org",
                                             "mail mailto:support@tolvex.example.org?subject=" + subject}));
    }

    void contentRows() {
        QMainWindow owner;
        // The empty last argument means no settings directory, and the row is then left out, label
        // included.
        AboutBoxDialog without(&owner, "Tolvex", "1.0.0", "2026-12-24", "2025-2026", "images/tolvex.png", {});
        QCOMPARE(without.windowTitle(), QString("About"));
        QVERIFY(!without.hasSettingsDirectoryRow());
        const QStringList shown = texts(without);
        QVERIFY(shown.contains("Tolvex"));
        QVERIFY(shown.contains("Version: 1.0.0"));
        QVERIFY(shown.contains("Released: 2026-12-24"));
        QVERIFY(shown.contains("Copyright: 2025-2026"));
        QVERIFY(shown.contains("Support: "));
        // Just the start is compared, because the home directory differs from machine to machine.
        QVERIFY(std::any_of(shown.begin(), shown.end(), [](const QString& s) { return s.startsWith("user.home="); }));
        QVERIFY(!std::any_of(shown.begin(), shown.end(), [](const QString& s) { return s.contains("Settings"); }));
        AboutBoxDialog with(&owner, "Tolvex", "1.0.0", "2026-12-24", "2025-2026", "images/tolvex.png",
                            "/home/u/Brantwick");
        QVERIFY(with.hasSettingsDirectoryRow());
        QVERIFY(texts(with).contains("Settings Directory=/home/u/Brantwick"));
        MyJButtonWithImage* close = closeButton(with);
        QCOMPARE(close->text(), QString("Close"));
        // The height is exact, but the width has a lower limit of 90, which leaves room for a
        // wider font.
        QCOMPARE(close->getPreferredSize().height(), 25);
        QVERIFY(close->getPreferredSize().width() >= 90);
    }

    // Close is on the one button row and is the default: Enter closes the box.
    void closeOnTheDialogRow() {
        QMainWindow owner;
        owner.show();
        AboutBoxDialog box(&owner, "Tolvex", "1", "d", "y", "images/tolvex.png", {});
        box.showDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QPushButton* close = closeButton(box);
        QVERIFY(tolvex::test::onOneRow({{close, QDialogButtonBox::RejectRole}}));
        QVERIFY(close->isDefault());
        // The key goes to the box and not to the button, so it takes the path through QDialog that
        // presses the default button.
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY(!box.isVisible());
    }

    void closeAndTheCloseControlHideAlike() {
        QMainWindow owner;
        owner.show();
        AboutBoxDialog box(&owner, "Tolvex", "1", "d", "y", "images/tolvex.png", {});
        box.showDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowModality(), Qt::WindowModal);
        QVERIFY(owner.isEnabled()); // blocked by modality, never disabled
        QTest::mouseClick(closeButton(box), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        // Showing the box again proves that Close merely hid it and left it usable.
        box.showDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.close();
        QVERIFY(!box.isVisible());
        QVERIFY(owner.isEnabled());
    }

    void mirroredRightToLeft() {
        const LocaleName saved = LocaleName::getDefault();
        // Set before the box is constructed, because the direction is read straight after that.
        // The default is shared by the whole process, so the saved value is put back for later
        // slots.
        LocaleName::setDefault(LocaleName::fromString("ar_EG"));
        AboutBoxDialog box(nullptr, "Tolvex", "1", "d", "y", "images/tolvex.png", {});
        QCOMPARE(box.layoutDirection(), Qt::RightToLeft);
        LocaleName::setDefault(saved);
    }

    void linkColourFollowsThePanel() {
        // A dark panel (40) gets the light blue and a light panel (239) the dark blue, which keeps
        // the link readable on both.
        QCOMPARE(AboutBoxDialog::linkColor(QColor(40, 40, 40)), AboutBoxDialog::lightBlue);
        QCOMPARE(AboutBoxDialog::linkColor(QColor(239, 239, 239)), QColor(0, 0, 178));
    }
};

TOLVEX_TEST_MAIN_GUI(AboutBoxDialogGuiTest)
#include "AboutBoxDialogGuiTest.moc"
