/*
 * Builds each file tool window with no document open and compares what it shows with its command
 * table, in both directions: a shown entry must have a table row, and a row must be shown and have
 * a handler. The two plain windows go through checkPlainWindow; the four with a toolbar and popups
 * share the data-driven windows test. Both collect command names while walking the widgets and
 * hold the table against that set at the end. A window must also delete itself when closed.
 */
#include "filetools/FileToolFrame.h"
#include "filetools/hc/HexConverterFrame.h"
#include "filetools/he/HexEditorFrame.h"
#include "filetools/te/TextEditorFrame.h"
#include "filetools/tf/TailFileFrame.h"
#include "filetools/vd/VisualDiffFrame.h"
#include "filetools/xe/XMLEditorFrame.h"
#include "support/TestMain.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/dockingframes/MyCButton.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <functional>

// Each file tool's menus, toolbar and popups against its command table (the hex converter's and the
// visual difference's menus and buttons too): every entry is a table command
// (named by its object name too), shown in the layout's order and with the enabled state the table gives
// it while no document is open; every row is shown somewhere and has a handler; no layout names a
// command the table lacks.
class FileToolCommandsGuiTest : public QObject {
    Q_OBJECT

    using Maker = std::function<FileToolFrame*()>;

    // The menu entries that belong to the table: the Tools menu (the launcher's), the Languages and
    // Recent Files submenus are not the window's commands.
    static void collectMenuEntries(QMenu* menu, const QSet<QString>& foreign, QList<QAction*>& into) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // An entry that opens a submenu is no command itself; its contents are collected in
            // its place. A foreign submenu is skipped with everything below it.
            if (QMenu* sub = action->menu()) {
                if (!foreign.contains(sub->title()))
                    collectMenuEntries(sub, foreign, into);
                continue;
            }
            into << action;
        }
    }

    static QList<QAction*> menuEntries(QMainWindow* frame, const LanguageBundle::Ptr& labels) {
        // Foreign menus are told apart by their translated titles, so the labels must be in the
        // language the window was built with.
        const QSet<QString> foreign{labels->getString("menu.tools"), labels->getString("menu.languages"),
                                    labels->getString("menu.recentfiles")};
        QList<QAction*> entries;
        // The same titles are filtered at the top level, where the Tools menu would otherwise be
        // walked.
        for (QAction* top : frame->menuBar()->actions())
            if (top->menu() && !foreign.contains(top->menu()->title()))
                collectMenuEntries(top->menu(), foreign, entries);
        return entries;
    }

    static QStringList withoutSeparators(const QStringList& layout) {
        QStringList names = layout;
        // Separators are part of a layout but not commands, so they are dropped before a layout is
        // compared with the names found.
        names.removeAll(QLatin1String(CommandTable::SEPARATOR));
        return names;
    }

    // A window without tabs or toolbar: its menu items and buttons against its table. A row without
    // text is sent by the program (another window, a file chooser), not shown.
    template <class Frame> static void checkPlainWindow() {
        // The frame has no parent and is not deleted here; the QPointer shows at the end whether
        // closing did it.
        QPointer<Frame> frame = new Frame();
        // The table is reached through the frame, so this reference is used only before the frame
        // is closed.
        const CommandTable& table = frame->commandTable();
        QVERIFY2(table.absentFromLayouts().isEmpty(), qPrintable(table.absentFromLayouts().join(u' ')));
        QSet<QString> shown;
        // A failing check in this lambda returns from the lambda alone. The loops therefore ask
        // currentTestFailed after each call and stop there, before later checks add follow-up
        // failures.
        auto checkEntry = [&](QObject* entry, const QString& command, bool enabled, const char* where) {
            const ToolCommand* row = table.find(command);
            QVERIFY2(row, qPrintable(QString::fromLatin1(where) + ": " + command));
            QCOMPARE(entry->objectName(), command);
            QVERIFY2(row->textKey, qPrintable(command + " is shown but has no text"));
            // Only menu entries are held to the enabled state: a row that depends on a selection
            // must start disabled, any other enabled. For buttons the state is passed in but not
            // compared.
            if (qstrcmp(where, "menu") == 0 && enabled != !row->bySelection)
                QFAIL(qPrintable("wrong enabled state of " + command));
            shown << command;
        };
        const QList<QAction*> entries = menuEntries(frame, LanguageBundle::load(LanguageBundle::FILETOOLS, QLocale()));
        QVERIFY(!entries.isEmpty());
        for (QAction* item : entries) {
            checkEntry(item, ActionCommand::get(item), item->isEnabled(), "menu");
            if (QTest::currentTestFailed())
                return;
        }
        // A button has its command in the object name, so the name comparison in checkEntry cannot
        // fail for it; the table lookup is what tests it.
        for (QPushButton* button : frame->template findChildren<QPushButton*>()) {
            checkEntry(button, button->objectName(), button->isEnabled(), "button");
            if (QTest::currentTestFailed())
                return;
        }
        for (const ToolCommand& row : table.rows()) {
            // A row without text needs a handler as well, since the program sends it; it is merely
            // excused from being shown.
            QVERIFY2(row.handler, qPrintable(row.name));
            if (row.textKey)
                QVERIFY2(shown.contains(row.name), qPrintable(row.name + " is in no menu and on no button"));
        }
        frame->close();
        QTRY_VERIFY(!frame);
    }

private slots:
    void hexConverter() { checkPlainWindow<HexConverterFrame>(); }
    void visualDifference() { checkPlainWindow<VisualDiffFrame>(); }

    void windows_data() {
        QTest::addColumn<Maker>("make");
        // The rows hold factories, not frames, so a window is built only when its own row runs.
        QTest::newRow("text editor") << Maker([] { return new TextEditorFrame(); });
        QTest::newRow("tail file") << Maker([] { return new TailFileFrame(); });
        QTest::newRow("XML editor") << Maker([] { return new XMLEditorFrame(); });
        QTest::newRow("hex editor") << Maker([] { return new HexEditorFrame(); });
    }

    void windows() {
        QFETCH(Maker, make);
        QPointer<FileToolFrame> frame = make();
        const CommandTable& table = frame->commandTable();
        QVERIFY2(table.absentFromLayouts().isEmpty(), qPrintable(table.absentFromLayouts().join(u' ')));

        QSet<QString> shown;
        auto checkEntry = [&](QObject* entry, const QString& command, bool enabled, const char* where) {
            const ToolCommand* row = table.find(command);
            QVERIFY2(row, qPrintable(QString::fromLatin1(where) + ": " + command));
            QCOMPARE(entry->objectName(), command);
            // With no document open, an entry is enabled only if its row needs neither a document
            // nor a selection; a row with needsDocument set must therefore be disabled. Popup
            // entries are exempt from this check.
            if (enabled != (!row->needsDocument && !row->bySelection) && qstrcmp(where, "popup") != 0)
                QFAIL(qPrintable(QString::fromLatin1(where) + ": wrong enabled state of " + command));
            shown << command;
        };

        const QList<QAction*> entries = menuEntries(frame, frame->getLabels());
        QVERIFY(!entries.isEmpty());
        for (QAction* item : entries) {
            checkEntry(item, ActionCommand::get(item), item->isEnabled(), "menu");
            if (QTest::currentTestFailed())
                return;
        }

        QStringList buttons;
        for (MyCButton* button : frame->findChildren<MyCButton*>()) {
            checkEntry(button, button->getActionCommand(), button->isEnabled(), "toolbar");
            if (QTest::currentTestFailed())
                return;
            buttons << button->getActionCommand();
        }
        // Comparing whole lists catches a missing, an extra and a misplaced button, which the
        // lookups one by one would not.
        QCOMPARE(buttons, withoutSeparators(frame->toolBarLayout()));

        // Only menus directly under the frame count as popups, so menus nested deeper, for
        // instance below the menu bar, are not taken for them.
        const QList<QMenu*> popups = frame->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        for (QMenu* popup : popups) {
            QStringList names;
            for (QAction* item : popup->actions()) {
                if (item->isSeparator())
                    continue;
                checkEntry(item, ActionCommand::get(item), item->isEnabled(), "popup");
                if (QTest::currentTestFailed())
                    return;
                names << ActionCommand::get(item);
            }
            // A window with an empty popup layout has no order to compare; its popup entries have
            // still been checked against the table above.
            if (!frame->popupLayout().isEmpty())
                QCOMPARE(names, withoutSeparators(frame->popupLayout()));
        }

        for (const ToolCommand& row : table.rows()) {
            QVERIFY2(row.handler, qPrintable(row.name));
            // Here a row without text is not excused as in checkPlainWindow: each row must turn up
            // in a menu, on the toolbar or in a popup.
            QVERIFY2(shown.contains(row.name), qPrintable(row.name + " is in no menu, toolbar or popup"));
        }
        frame->close();
        // Deletion may wait for the event loop, so the check keeps it turning until the pointer is
        // null.
        QTRY_VERIFY(!frame);
    }
};

TOLVEX_TEST_MAIN_GUI(FileToolCommandsGuiTest)
#include "FileToolCommandsGuiTest.moc"
