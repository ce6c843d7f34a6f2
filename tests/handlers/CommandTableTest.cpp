/*
 * Tests lookup, dispatch and layout checks on a small command table that table() builds afresh for
 * each test. Two of its handlers append their own name and the event's command to calls_, so a
 * test can tell which handler ran and what it was given; init() empties that list before each
 * test.
 */
#include "handlers/CommandTable.h"
#include "support/TestMain.h"

#include <QObject>

// The command table behind a window's menus, toolbar and popup: a name reaches its own handler, and a
// layout name without a row is found, not silently dropped.
class CommandTableTest : public QObject {
    Q_OBJECT

    QStringList calls_;

    CommandTable table() {
        CommandTable commands;
        commands.add({"Copy", "menu.copy", nullptr, nullptr, 0, true, false,
                      [this](const ActionEvent& e) { calls_ << "Copy:" + e.getActionCommand(); }});
        commands.add({"Find", "menu.find", nullptr, nullptr, 0, true, true,
                      [this](const ActionEvent& e) { calls_ << "Find:" + e.getActionCommand(); }});
        // A row with no handler: known to the layout checks, yet dispatch returns false for it.
        commands.add({"Help", "menu.help", nullptr, nullptr, 0, false, true, {}});
        return commands;
    }

private slots:
    void init() { calls_.clear(); }

    void dispatchCallsOnlyTheNamedHandler() {
        const CommandTable commands = table();
        QVERIFY(commands.dispatch("Find", ActionEvent(nullptr, "Find")));
        QCOMPARE(calls_, QStringList{"Find:Find"});
        QVERIFY(commands.dispatch("Copy", ActionEvent(nullptr, "Copy")));
        QCOMPARE(calls_, (QStringList{"Find:Find", "Copy:Copy"}));
    }

    void dispatchRefusesUnknownNamesAndRowsWithoutHandler() {
        const CommandTable commands = table();
        QVERIFY(!commands.dispatch("find", ActionEvent(nullptr, "find"))); // names compare exactly
        QVERIFY(!commands.dispatch("Paste", ActionEvent(nullptr, "Paste")));
        QVERIFY(!commands.dispatch("Help", ActionEvent(nullptr, "Help")));
        QVERIFY(calls_.isEmpty());
    }

    void aSecondRowOfTheSameNameIsRefused() {
        CommandTable commands = table();
        const qsizetype before = commands.rows().size();
        // The different text key shows which of the two rows survived.
        commands.add({"Copy", "menu.other", nullptr, nullptr, 0, false, false, {}});
        QCOMPARE(commands.rows().size(), before);
        QCOMPARE(QLatin1String(commands.find("Copy")->textKey), QLatin1String("menu.copy"));
    }

    void layoutNamesWithoutRowAreFoundAndKept() {
        const CommandTable commands = table();
        const char* const sep = CommandTable::SEPARATOR;
        QCOMPARE(commands.missing({"Copy", sep, "Find", sep, "Help"}), QStringList());
        // Separators are skipped and the absent names come back in layout order.
        QCOMPARE(commands.missing({"Copy", sep, "Fnid", "Paste"}), (QStringList{"Fnid", "Paste"}));

        QVERIFY(commands.require({"Copy", sep, "Find"}, "test"));
        // missing() above already met Fnid and Paste, yet nothing is noted here: names are
        // recorded by require() alone, and a later call adds to those before it.
        QVERIFY(commands.absentFromLayouts().isEmpty());
        QVERIFY(!commands.require({"Copy", "Fnid"}, "test"));
        QVERIFY(!commands.require({"SaveFlie"}, "test"));
        QCOMPARE(commands.absentFromLayouts(), (QStringList{"Fnid", "SaveFlie"}));
    }

    // Copy and Find have true as their sixth value; Help has false there and is left out.
    void namesNeedingDocumentInTableOrder() { QCOMPARE(table().namesNeedingDocument(), (QStringList{"Copy", "Find"})); }
};

TOLVEX_TEST_MAIN_CORE(CommandTableTest)
#include "CommandTableTest.moc"
