/*
 * Tests the dialog that lists topics and collects those marked for deletion, without a broker.
 * make builds and shows a dialog from a list of topics, and the static helpers find its table and
 * buttons by type or object name. The tests mark rows through the selection model, click the
 * delete button and read back the collected topics, or close the dialog in different ways and look
 * at what the listener received.
 */
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingListener.h"
#include "support/TestMain.h"

#include "tools/dialogs/ListTopicsWithRetainedMessagesDialog.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace tolvex::test;

// The finder's list: marking rows, and which ways of closing tell the window.
class ListTopicsWithRetainedMessagesDialogGuiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ListTopicsWithRetainedMessagesDialog> make(const QStringList& topics) {
        auto d = std::make_unique<ListTopicsWithRetainedMessagesDialog>(LanguageBundle::load(LanguageBundle::MAIN),
                                                                        nullptr, "Topics");
        d->createMainPanel(topics);
        d->show();
        return d;
    }
    static QTableView* tableView(ListTopicsWithRetainedMessagesDialog* d) {
        return onlyChild<QTableView>(d); // the dialog's one table
    }
    static QPushButton* deleteButton(ListTopicsWithRetainedMessagesDialog* d) {
        return namedChild<QPushButton>(d, "button.delete");
    }
    static QPushButton* closeButton(ListTopicsWithRetainedMessagesDialog* d) {
        return namedChild<QPushButton>(d, "button.close");
    }
    static QStringList rows(ListTopicsWithRetainedMessagesDialog* d) {
        QStringList shown;
        for (int r = 0; r < tableView(d)->model()->rowCount(); ++r)
            shown << tableView(d)->model()->index(r, 0).data().toString();
        return shown;
    }
    // Drops the present selection first, then adds the rows one by one; the Rows flag extends the
    // mark from column 0 over the whole row.
    static void select(ListTopicsWithRetainedMessagesDialog* d, const QList<int>& rowsToMark) {
        QTableView* t = tableView(d);
        t->clearSelection();
        for (int r : rowsToMark)
            t->selectionModel()->select(t->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

private slots:
    // By character code, capitals come before small letters and ü (U+00FC) after x, hence Z, a,
    // a/x y, a/über, b.
    void sortedByCharacterCodeAndTwoAdjacentRowsMarkedLaterFirst() {
        auto d = make({"b", "a/\u00fcber", "Z", "a/x y", "a"});
        // Attached before any row is removed, so that it fails the test if the model announces a
        // removal wrongly.
        QAbstractItemModelTester tester(tableView(d.get())->model());
        QCOMPARE(rows(d.get()), (QStringList{"Z", "a", "a/x y", "a/\u00fcber", "b"}));
        // Rows 2 and 3 go with one click. The higher row is collected first; taking it out first
        // does not shift the lower one.
        select(d.get(), {2, 3});
        deleteButton(d.get())->click();
        QCOMPARE(d->getRetainedMsgsToBeDeleted(), (QStringList{"a/\u00fcber", "a/x y"}));
        QCOMPARE(rows(d.get()), (QStringList{"Z", "a", "b"}));
        QCOMPARE(tableView(d.get())->selectionModel()->selectedRows().first().row(), 1); // the row above them
        // Removing the last rows must switch the button off.
        select(d.get(), {0, 1, 2});
        deleteButton(d.get())->click();
        QVERIFY(!deleteButton(d.get())->isEnabled());
    }

    // Without topics the button is disabled from the start. With a topic but no mark it can still
    // be clicked, and the answer is a warning with nothing collected.
    void emptyListAndNoSelection() {
        RecordingBoxes boxes;
        auto empty = make({});
        QVERIFY(!deleteButton(empty.get())->isEnabled());
        auto d = make({"a"});
        tableView(d.get())->clearSelection();
        deleteButton(d.get())->click();
        QCOMPARE(boxes.messages().size(), 1);
        QCOMPARE(boxes.messages().first().title, QString("Warning"));
        QVERIFY(d->getRetainedMsgsToBeDeleted().isEmpty());
    }

    void closeAndEscapeTellTheWindowTheCloseControlDoesNot_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("told");
        QTest::newRow("Close") << "close" << true;
        QTest::newRow("Escape") << "escape" << true;
        QTest::newRow("close control") << "control" << false;
    }
    // The listener is declared before the dialog and so outlives it. Escape is sent to the table,
    // so it has to work from a child widget as well.
    void closeAndEscapeTellTheWindowTheCloseControlDoesNot() {
        QFETCH(QString, how);
        QFETCH(bool, told);
        RecordingListener listener;
        auto d = make({"a", "b"});
        d->setCallBackListener(&listener);
        deleteButton(d.get())->click();
        if (how == "close")
            closeButton(d.get())->click();
        else if (how == "escape")
            QTest::keyClick(tableView(d.get()), Qt::Key_Escape);
        else
            d->close();
        QVERIFY(!d->isVisible());
        QCOMPARE(listener.commands.size(), told ? 1 : 0);
        if (told)
            QCOMPARE(listener.commands.first(), QString("CompletedDeletedRetainedMsgs"));
    }
};

// The class has Q_OBJECT in a .cpp file, so the .moc include below is needed for it to link.
TOLVEX_TEST_MAIN_GUI(ListTopicsWithRetainedMessagesDialogGuiTest)
#include "ListTopicsWithRetainedMessagesDialogGuiTest.moc"
