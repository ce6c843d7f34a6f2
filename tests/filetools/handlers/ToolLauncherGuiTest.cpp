/*
 * Checks how the file tools are listed, started and shown: the table of names and codes, launching
 * by name, the Tools menu and the icon chosen for a tab's path. The launcher's table is shared by
 * the whole process, so the window factory set in the first test stays in place for the tests that
 * run after it. Menu entries and table rows are flattened to strings, which lets one comparison
 * cover content and order together.
 */
#include "support/TestMain.h"

#include "filetools/handlers/CreateToolsMenu.h"
#include "filetools/handlers/TabIcon.h"
#include "filetools/handlers/ToolLauncher.h"
#include "handlers/MenuIcons.h"
#include "utils/gui/components/ActionCommand.h"

#include <QMenu>
#include <QWidget>

namespace {
// The menu needs a listener to be built, but the test only reads the items and triggers none.
struct NoOpListener : ActionListener {
    void actionPerformed(const ActionEvent&) override {}
};
} // namespace

class ToolLauncherGuiTest : public QObject {
    Q_OBJECT

private slots:
    void tableAndLaunch() {
        QStringList pairs;
        for (const ToolEntry& e : ToolLauncher::table().entries())
            pairs << e.name + "=" + e.code;
        QCOMPARE(pairs, (QStringList{"CompareFileToFile=VD", "HexConverter=HC", "HexEditor=HE", "TailFile=TF",
                                     "TextEditor=TE", "XMLEditor=XE"}));
        // Names are matched with their exact case, and a name outside the table is refused by
        // returning false.
        QVERIFY(!ToolLauncher::launchIt(false, "texteditor"));
        QVERIFY(!ToolLauncher::launchIt(false, "PingBroker"));

        QList<bool> standAloneSeen;
        QWidget* alone = nullptr;
        // A plain widget stands in for the tool's window and records the flag it was asked for.
        // Each call overwrites alone, so after both launches it points to the stand-alone window.
        ToolLauncher::table().setWindowFactory("HexConverter", [&](int, bool standAlone) {
            standAloneSeen << standAlone;
            auto* w = new QWidget;
            w->show();
            alone = w;
            return w;
        });
        QVERIFY(ToolLauncher::launchIt(false, "HexConverter"));
        QVERIFY(ToolLauncher::launchIt(false, "HexConverter", true));
        // The first launch leaves the third argument out, which must reach the factory as false.
        QCOMPARE(standAloneSeen, (QList<bool>{false, true}));
        // Alone in its process the window is deleted on close, and the last one ends the process.
        QVERIFY(alone->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(QApplication::quitOnLastWindowClosed());
        // The windows have no parent to delete them, so both are removed here as top-level
        // widgets.
        qDeleteAll(QApplication::topLevelWidgets());
    }

    // The visual difference, text editor and tail file have windows; the tools still without one are disabled.
    void menu() {
        NoOpListener listener;
        QMenu menu;
        CreateToolsMenu().createIt(&menu, &listener);
        QStringList items;
        // Gives for example "Hex Editor(off)=HexEditor": the text, a mark if disabled, then the
        // command the item sends.
        for (QAction* a : menu.actions())
            items << a->text() + (a->isEnabled() ? "" : "(off)") + "=" + ActionCommand::get(a);
        QCOMPARE(items, (QStringList{"Compare File to a File=CompareFileToFile", "Hex Converter=HexConverter",
                                     "Hex Editor(off)=HexEditor", "Tail File=TailFile", "Text Editor=TextEditor",
                                     "XML Editor(off)=XMLEditor"}));
        QVERIFY(menu.actions().first()->icon().isNull()); // loaded when the menu first opens
        // The menu is never opened here, so the loading is called directly.
        MenuIcons::load(&menu);
        QVERIFY(!menu.actions().first()->icon().isNull());
    }

    void tabIcon_data() {
        // The icon follows the text after the last dot of the file name, ignoring case. Some
        // extensions share another's icon (properties uses ini, htm uses html), and json's is a
        // png, so the icon's name cannot be built from the extension alone.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("icon");
        QTest::newRow("java") << "/src/Main.java"
                              << "images/16/java.gif";
        QTest::newRow("upper case") << "/logs/RUN.LOG"
                                    << "images/16/log.gif";
        QTest::newRow("properties") << "app.properties"
                                    << "images/16/ini.gif";
        QTest::newRow("htm") << "/www/index.htm"
                             << "images/16/html.gif";
        QTest::newRow("json") << "data.json"
                              << "images/16/json.png";
        QTest::newRow("last dot counts") << "/a.b/archive.tar.xml"
                                         << "images/16/xml.gif";
        // A dot in a folder's name is no extension. No extension and an empty one both give
        // empty.gif, while an extension that is present but not known gives unknown.gif.
        QTest::newRow("dot in folder only") << "/a.b/README"
                                            << "images/16/empty.gif";
        QTest::newRow("trailing dot") << "/tmp/name."
                                      << "images/16/empty.gif";
        QTest::newRow("unknown") << "/tmp/picture.png"
                                 << "images/16/unknown.gif";
    }
    void tabIcon() {
        QFETCH(QString, path);
        QFETCH(QString, icon);
        QCOMPARE(TabIcon::iconPath(path), icon);
    }
};

TOLVEX_TEST_MAIN_GUI(ToolLauncherGuiTest)
#include "ToolLauncherGuiTest.moc"
