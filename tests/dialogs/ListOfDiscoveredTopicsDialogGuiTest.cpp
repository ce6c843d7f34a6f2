/*
 * Checks the list of discovered topics: its sorting and first selection, type-ahead search, and
 * the two ways in which topics leave it. Select sends one fixed command to one listener, closes
 * the list and leaves the topic to be fetched from the dialog. Open goes to a second listener,
 * sends each selected topic as the command itself and keeps the list open. The dialogs here have
 * no parent and live on the stack, and message boxes are recorded where a test expects them.
 */
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include "dialogs/ListOfDiscoveredTopicsDialog.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QMenu>
#include <QTableView>

using tolvex::test::namedChild;
using tolvex::test::RecordingBoxes;

namespace {
struct Listener : ActionListener {
    QStringList commands;
    void actionPerformed(const ActionEvent& e) override { commands << e.getActionCommand(); }
};

// The selection model promises no order for its rows, so the indexes are sorted first to give the
// texts from top to bottom. The texts come back untrimmed.
QStringList selectedTexts(QTableView* table) {
    QStringList texts;
    QModelIndexList rows = table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& i : rows)
        texts << i.data().toString();
    return texts;
}
} // namespace

class ListOfDiscoveredTopicsDialogGuiTest : public QObject {
    Q_OBJECT

    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN);

private slots:
    void sortedWithFirstRowSelected() {
        ListOfDiscoveredTopicsDialog d(labels, nullptr);
        d.setTopicStrings({"b", "A", "a"});
        // The tester checks the model's consistency at once and again on its later signals. It is
        // declared after the dialog, so it is destroyed before the model.
        QAbstractItemModelTester tester(namedChild<QTableView>(&d, "dialog.topics")->model());
        QTableView* t = namedChild<QTableView>(&d, "dialog.topics");
        QCOMPARE(t->model()->rowCount(), 3);
        QCOMPARE(t->model()->index(0, 0).data().toString(), QString("A"));
        QCOMPARE(t->model()->index(1, 0).data().toString(), QString("a"));
        // Filling the list selects its first row, so Select and Open work without a click.
        QCOMPARE(selectedTexts(t), QStringList{"A"});
    }

    // The toolbar's Open reports the selection like the menu; Help says why the guide cannot open.
    void toolbarOpenAndHelp() {
        RecordingBoxes boxes;
        Listener open;
        ListOfDiscoveredTopicsDialog d(labels, nullptr);
        d.setCallBackListenerForMFT_OQ(&open);
        d.setTopicStrings({"b", "a"});
        d.show();
        namedChild<MyCButton>(&d, "OpenQ")->click();
        // The topics were given as b, a; sorting puts "a" first, where the initial selection lies.
        QCOMPARE(open.commands, QStringList{"a"});
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_USER_GUIDE, "/nonexistent/guide.pdf");
        namedChild<MyCButton>(&d, "Help")->click();
        QCOMPARE(boxes.texts(), QStringList{labels->format("popup.userguidemissing", {"/nonexistent/guide.pdf"})});
        // The button and the action share the name Help, and the type in the lookup tells them
        // apart.
        QCOMPARE(namedChild<QAction>(&d, "Help")->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(d.isVisible());
    }

    void typeAheadFoldsCaseAndRestartsAfterAPause() {
        ListOfDiscoveredTopicsDialog d(labels, nullptr);
        d.setTopicStrings({"alpha", "ABC/x", "abd", "city", "zeta"});
        // The times are passed in, so the test does not depend on the clock. After 500 ms the
        // letters still join to "ab", which fits both "ABC/x" and "abd", and the upper one is
        // selected.
        d.typeAhead('a', 10000);
        d.typeAhead('b', 10500);
        QCOMPARE(selectedTexts(namedChild<QTableView>(&d, "dialog.topics")), QStringList{"ABC/x"});
        d.typeAhead('c', 12000); // a new search after the pause
        QCOMPARE(selectedTexts(namedChild<QTableView>(&d, "dialog.topics")), QStringList{"city"});
        // Only 100 ms have passed, so the search is now for "cq". No topic fits, and the selection
        // is cleared instead of staying on "city".
        d.typeAhead('q', 12100);
        QVERIFY(selectedTexts(namedChild<QTableView>(&d, "dialog.topics")).isEmpty());
    }

    // Enter is Select: one event for the first selected row, the list closes. Open reports every
    // selected row, trimmed, and the list stays.
    void selectAndOpen_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("enter") << true;
        QTest::newRow("open") << false;
    }
    void selectAndOpen() {
        QFETCH(bool, enter);
        Listener select, open;
        ListOfDiscoveredTopicsDialog d(labels, nullptr);
        d.setCallBackListener(&select);
        d.setCallBackListenerForMFT_OQ(&open);
        d.setTopicStrings({"t1", " t2 ", "t3"});
        d.show();
        namedChild<QTableView>(&d, "dialog.topics")->selectAll();
        if (!enter) {
            d.handleOpenButton();
            // The blank in front of " t2 " sorts before the letter t, so this topic is the top
            // row; trimming happens when it is reported, not when it is sorted.
            QCOMPARE(open.commands, (QStringList{"t2", "t1", "t3"}));
            QVERIFY(d.isVisible());
            QVERIFY(select.commands.isEmpty());
            return;
        }
        QTest::keyClick(namedChild<QTableView>(&d, "dialog.topics"), Qt::Key_Return);
        QCOMPARE(select.commands, QStringList{ListOfDiscoveredTopicsDialog::COMMAND});
        QVERIFY(open.commands.isEmpty());
        QVERIFY(!d.isVisible());
        // Select leaves the topic untrimmed, unlike Open, so whoever fetches it must trim it.
        QCOMPARE(d.getTopicString(), QString(" t2 "));
    }

    void withoutOpenListenerOpenIsOfferedNowhere() {
        ListOfDiscoveredTopicsDialog d(labels, nullptr);
        d.setTopicStrings({"t"});
        QStringList entries;
        for (QAction* a : namedChild<QMenu>(&d, ListOfDiscoveredTopicsDialog::POPUP_NAME)->actions())
            entries << a->text();
        QCOMPARE(entries, (QStringList{"Select", "Close"}));
    }

    void nothingSelectedWarns() {
        // The recorder takes the message boxes, so the two warnings below return without anybody
        // answering them.
        RecordingBoxes boxes;
        Listener select;
        ListOfDiscoveredTopicsDialog d(labels, nullptr);
        d.setCallBackListener(&select);
        // An empty list has no first row to select, which is the only way to reach the warning
        // without clearing a selection.
        d.setTopicStrings({});
        d.handleSelectButton();
        d.warnTableIsEmpty();
        QCOMPARE(boxes.texts().size(), 2);
        QCOMPARE(boxes.texts().first(), QString("Warning: Please select an item from the list."));
        QVERIFY(select.commands.isEmpty());
    }

    void keepsItsMinimumSize() {
        ListOfDiscoveredTopicsDialog d(labels, nullptr);
        d.show();
        d.resize(400, 300);
        QTRY_COMPARE(d.size(), QSize(750, 720));
    }
};

TOLVEX_TEST_MAIN_GUI(ListOfDiscoveredTopicsDialogGuiTest)
#include "ListOfDiscoveredTopicsDialogGuiTest.moc"
