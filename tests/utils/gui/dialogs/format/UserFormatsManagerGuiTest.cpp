/*
 * Drives the user formats manager with clicks, keys and prompt answers, then checks the result in
 * the SQLite file as well as in the tables on screen. The database in a shared temporary directory
 * is rebuilt before a test, and boxes still open are answered after it. A command opens its prompt
 * or box without blocking the test and finishes in the event loop, so the steps after an answer
 * often wait for their effect. Kinds 0, 1 and 2 are fixed width, CSV and FIX, both as page numbers
 * and in the table names. The last tests give the window a store that refuses writes or does not
 * open.
 */
#include "support/DescriptorsNearlyGone.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingListener.h"
#include "support/ShownChild.h"
#include "support/SqliteCli.h"
#include "support/TestMain.h"
#include "utils/db/UserFormatsDB.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowInputDialog.h"
#include "utils/gui/dialogs/format/CSVFIXColumnDialog.h"
#include "utils/gui/dialogs/format/CSVFormatPanel.h"
#include "utils/gui/dialogs/format/FIXFormatPanel.h"
#include "utils/gui/dialogs/format/FixedWidthColumnDialog.h"
#include "utils/gui/dialogs/format/FixedWidthFormatPanel.h"
#include "utils/gui/dialogs/format/LayoutEditorDialog.h"
#include "utils/gui/dialogs/format/UserFormatsDialog.h"
#include "utils/models/formatlists/CSVFIXFormatModel.h"
#include "utils/models/formatlists/FixedWidthFormatModel.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

using tolvex::test::OpenBoxes;
using tolvex::test::sqliteCli;

namespace {
// The whole database as SQL text, so that schema and rows of two moments can be compared as one
// string.
QString dump(const QString& file) {
    return sqliteCli(file, QStringLiteral(".dump"));
}

// A failed QVERIFY leaves only this helper: the failure is recorded, but the calling test goes on
// with its next line. The enabled check is needed because Qt's click() does nothing on a disabled
// button, and the test would then fail later, at a wait for a box that never opens.
void click(MyJButtonWithImage* button) {
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    button->click();
}

// Types into the newest prompt and presses OK.
void answerPrompt(const QString& text) {
    // The prompt may open only after the click has returned, hence the wait and the null check
    // before the box is used.
    OptionPaneDialog* box = OpenBoxes::waitFor();
    QVERIFY(box);
    // setText replaces what the prompt was filled with, so a rename starts from the given text and
    // not from the old name.
    tolvex::test::namedChild<QLineEdit>(box, OptionPaneDialog::TEXT_NAME)->setText(text);
    box->answer(OptionPaneDialog::OK_OPTION);
    // Runs the event loop for a moment so that the command waiting for this answer can act before
    // the caller looks at the file or at the next box.
    QTest::qWait(20);
}
} // namespace

// The temporary directory lives as long as the test object, so the tests share one file path. They
// stay independent because init() rebuilds the file before each test function and before each row
// of a data-driven one.
class UserFormatsManagerGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString file() const { return dir_.filePath(QStringLiteral("UserFormats.db")); }

    // Three formats of each kind: Alpha, Beta (fixed width with one field), CSV and FIX with a column each.
    void seed() {
        // The previous test's file has to go first, otherwise its renamed or added formats would
        // still be there and the counts expected below would be off.
        QFile::remove(file());
        UserFormatsDB store(dir_.path());
        QVERIFY(store.createNewDB());
        store.openDB();
        // Each kind ends up with two rows, Alpha and Beta, so row 0 is Alpha and row 1 is Beta in
        // the lists the tests select from.
        for (const char* name : {"Alpha", "Beta"}) {
            FixedWidthFormatObject f;
            f.setFormatName(QString::fromLatin1(name));
            QVERIFY(store.addFixedWidthFormat(f));
            // The column is built with the format's id, so the format must have been added first;
            // the id is read from the object after that call.
            QVERIFY(store.saveFixedWidthColumnsForAFormat(
                f.getId(), {FixedWidthColumnObject(-1, f.getId(), QStringLiteral("F1"), 8, 0, 1, 4, 8)}));
            CSVFIXFormatObject c;
            c.setFormatName(QString::fromLatin1(name));
            QVERIFY(store.addCSVFormat(c));
            QVERIFY(store.saveCSVColumnsForAFormat(
                c.getId(), {CSVFIXColumnObject(-1, c.getId(), QStringLiteral("C-") + QString::fromLatin1(name), 8)}));
            // FIX formats are stored without columns here, which is why the later column count
            // leaves that kind out.
            CSVFIXFormatObject x;
            x.setFormatName(QString::fromLatin1(name));
            // FIX messages separate their fields with the SOH control character, 0x01.
            x.setFieldDelimiter(0x01);
            QVERIFY(store.addFIXFormat(x));
        }
        // Closed here so that the manager under test opens the file through a connection of its
        // own.
        store.closeDB();
    }

    // Switches the window to the page of this kind and returns it. The cast gives null if the page
    // shown is not a format list, so a caller can check the result.
    FormatListPanel* page(UserFormatsDialog& m, int kind) {
        m.showPage(kind);
        return qobject_cast<FormatListPanel*>(m.currentPage());
    }
    // The layout editor a page opened, while it is shown; it belongs to the manager window.
    static LayoutEditorDialog* shownEditor(FormatListPanel* p) {
        return tolvex::test::shownChild<LayoutEditorDialog>(p->window());
    }
    // Table name prefix for a kind: 1 gives CSV, which names() turns into CSV_Format. Every value
    // other than 0 and 1 counts as FIX.
    static QString table(int kind) { return QString::fromLatin1(kind == 0 ? "FixedWidth" : kind == 1 ? "CSV" : "FIX"); }
    // Reads the names from the file and not from the window's models, so it shows what was really
    // stored. The inner select sorts them, which makes the seeded state read "Alpha,Beta" whatever
    // the order of insertion.
    QString names(int kind) {
        return sqliteCli(file(),
                         QStringLiteral("select group_concat(FormatName, ',') from (select FormatName from %1_Format "
                                        "order by FormatName)")
                             .arg(table(kind)));
    }

private slots:
    void init() { seed(); }
    // A test that fails halfway leaves its prompt or box open; answering it here keeps it from
    // being taken for the newest box of the next test.
    void cleanup() { OpenBoxes::answerAll(OptionPaneDialog::CLOSED_OPTION); }

    // Checks the state right after construction: the fixed width page in front, its button
    // checked, the lists loaded and a row selected.
    void opensOnFixedWidthPageWithModels() {
        GuiPreferences gP(QStringLiteral("Tolvex"));
        UserFormatsDialog m(dir_.path(), gP, nullptr);
        QVERIFY(m.isUsable());
        auto* fixedWidth = tolvex::test::namedChild<FixedWidthFormatPanel>(&m, "dialog.fixedwidth");
        QCOMPARE(m.currentPage(), static_cast<QWidget*>(fixedWidth));
        QVERIFY(m.getPageButton(0)->isChecked());
        // In QtTest mode the tester reports a broken model rule as a test failure. Both testers
        // are declared after the window and so are destroyed before the models they watch.
        QAbstractItemModelTester t1(fixedWidth->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(tolvex::test::namedChild<DelimitedFormatPanel>(&m, "dialog.csv")->getModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(fixedWidth->getModel()->rowCount(), 2);
        QCOMPARE(
            tolvex::test::namedChild<DelimitedFormatPanel>(&m, "dialog.fix")->getModel()->getRowData(0).getFormatName(),
            QStringLiteral("Alpha"));
        // Edit needs a selected row, so an enabled button shows that the page selected one by
        // itself.
        QVERIFY(fixedWidth->getButton(QStringLiteral("EditRow"))->isEnabled());
        // A right click leaves the selection where it was.
        m.show();
        QTableView* table = tolvex::test::namedChild<QTableView>(fixedWidth, FormatListPanel::TABLE_NAME);
        // Row 1 is clicked while row 0 is selected; if a right click selected rows, the next check
        // would find 1 in place of 0.
        QTest::mouseClick(table->viewport(), Qt::RightButton, {},
                          table->visualRect(table->model()->index(1, 0)).center());
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 0);
        // The right click opened the popup menu, which would otherwise stay open over the window
        // when the test ends.
        tolvex::test::namedChild<QMenu>(fixedWidth, FormatListPanel::POPUP_NAME)->hide();
    }

    // Escape closes the manager like its Close buttons: the store is closed and the window goes away.
    void escapeClosesAndJapaneseWidensTheMinimum() {
        GuiPreferences gP(QStringLiteral("Tolvex"));
        gP.setMyLocale(QStringLiteral("ja_JP"));
        // The pointer turns null when the window deletes itself, which is how the test notices
        // further down that it is gone.
        QPointer<UserFormatsDialog> m = new UserFormatsDialog(dir_.path(), gP, nullptr);
        // The preference is put back as soon as the window exists, so it does not reach other
        // tests. The width checked next must therefore have been fixed during construction.
        gP.setMyLocale(QString());
        QCOMPARE(m->minimumWidth(), 675);
        m->show();
        m->showPage(2);
        m->showPage(0);
        QCOMPARE(m->currentPage(),
                 static_cast<QWidget*>(tolvex::test::namedChild<FixedWidthFormatPanel>(m, "dialog.fixedwidth")));
        // The name is copied now because the store can no longer be asked once the window has
        // deleted itself.
        const QString connection = m->getStore()->getConnectionName();
        // The key goes to a page button and not to the window, so Escape has to work from a child
        // that holds the focus.
        QTest::keyClick(m->getPageButton(1), Qt::Key_Escape);
        QTRY_VERIFY(!m);
        // The false keeps the lookup from opening the connection. A connection that has already
        // been removed gives an invalid database, which also counts as not open.
        QVERIFY(!QSqlDatabase::database(connection, false).isOpen());
    }

    void barStandsAtTheRightInARightToLeftLocale() {
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        GuiPreferences gP(QStringLiteral("Tolvex"));
        UserFormatsDialog m(dir_.path(), gP, nullptr);
        // The default locale is Arabic only while the window is built, so the side of the bar must
        // be settled in the constructor and not when the window is shown.
        QLocale::setDefault(QLocale::c());
        m.show();
        QTRY_VERIFY(m.isVisible());
        const QWidget* bar = m.findChild<QWidget*>(QStringLiteral("userFormatsButtonBar"));
        QVERIFY(bar);
        QVERIFY(bar->geometry().left() > m.currentPage()->parentWidget()->geometry().left()); // the page stack
    }

    // The rows are the page numbers; addCreatesOnlyOnSave uses the same ones.
    void renameAndDeleteEachKind_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("fixed width") << 0;
        QTest::newRow("csv") << 1;
        QTest::newRow("fix") << 2;
    }

    // Follows one format through a refused rename, a good rename, a refused delete and a confirmed
    // delete. Each stage starts from the names the previous one left, so their order matters: Beta
    // becomes Gamma, and Gamma is the one deleted.
    void renameAndDeleteEachKind() {
        QFETCH(int, kind);
        GuiPreferences gP(QStringLiteral("Tolvex"));
        UserFormatsDialog m(dir_.path(), gP, nullptr);
        m.show();
        FormatListPanel* p = page(m, kind);
        QVERIFY(p);

        // Rename Beta (row 1) to a taken name: refused, the prompt comes back, nothing stored.
        FormatDialogKitSelect(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME), 1);
        click(p->getButton(QStringLiteral("RenameRow")));
        answerPrompt(QStringLiteral("  Alpha "));
        QTRY_COMPARE(OpenBoxes::texts().value(0), QStringLiteral("Format name already exist."));
        OpenBoxes::newest()->answer(0);
        // Between the message and the repeated prompt there may be no box at all, or still the
        // message, so this waits for a box that has a text field.
        QTRY_VERIFY(OpenBoxes::newest() && OpenBoxes::newest()->findChild<QLineEdit*>(OptionPaneDialog::TEXT_NAME));
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(OpenBoxes::newest(), OptionPaneDialog::TEXT_NAME)->text(),
                 QStringLiteral("Alpha"));

        // Cancelling the repeated prompt must end the rename without a write.
        OpenBoxes::newest()->answer(OptionPaneDialog::CANCEL_OPTION);
        QCOMPARE(names(kind), QStringLiteral("Alpha,Beta"));

        // Rename to a free name, trimmed.
        FormatDialogKitSelect(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME), 1);
        click(p->getButton(QStringLiteral("RenameRow")));
        answerPrompt(QStringLiteral(" Gamma "));
        QCOMPARE(names(kind), QStringLiteral("Alpha,Gamma"));
        QCOMPARE(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME)
                     ->model()
                     ->index(1, 0)
                     .data()
                     .toString(),
                 QStringLiteral("Gamma"));

        // Delete asks; No keeps it, Yes removes the format and its columns.
        FormatDialogKitSelect(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME), 1);
        click(p->getButton(QStringLiteral("DeleteRow")));
        QTRY_COMPARE(OpenBoxes::texts().value(0), QStringLiteral("Delete: 'Gamma'"));
        OpenBoxes::newest()->answer(OptionPaneDialog::NO_OPTION);
        QCOMPARE(names(kind), QStringLiteral("Alpha,Gamma"));
        FormatDialogKitSelect(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME), 1);
        click(p->getButton(QStringLiteral("DeleteRow")));
        OpenBoxes::waitFor()->answer(OptionPaneDialog::YES_OPTION);
        // The delete runs after the answer has been handled, so the file is read again until the
        // row is gone.
        QTRY_COMPARE(names(kind), QStringLiteral("Alpha"));
        QCOMPARE(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME)->model()->rowCount(), 1);
        // seed() gave Alpha and Beta one column each, two rows in all. After the delete one must
        // be left, which shows that the columns went with their format.
        if (kind < 2) {
            const QString columns = kind == 0 ? QStringLiteral("FixedWidth_Column") : QStringLiteral("CSV_Column");
            QCOMPARE(sqliteCli(file(), QStringLiteral("select count(*) from %1").arg(columns)), QStringLiteral("1"));
        }
    }

    void addCreatesOnlyOnSave_data() { renameAndDeleteEachKind_data(); }

    // Add asks for a name first and then opens the layout editor, and the format is written only
    // by the editor's Save. The name is checked at the prompt, before an editor opens.
    void addCreatesOnlyOnSave() {
        QFETCH(int, kind);
        GuiPreferences gP(QStringLiteral("Tolvex"));
        UserFormatsDialog m(dir_.path(), gP, nullptr);
        m.show();
        FormatListPanel* p = page(m, kind);
        click(p->getButton(QStringLiteral("AddRow")));
        answerPrompt(QStringLiteral("Alpha"));
        QTRY_COMPARE(OpenBoxes::texts().value(0), QStringLiteral("Format name already exist."));
        OpenBoxes::newest()->answer(0);
        answerPrompt(QStringLiteral("Delta"));
        QTRY_VERIFY(shownEditor(p));
        QCOMPARE(names(kind), QStringLiteral("Alpha,Beta")); // nothing stored before Save
        QDialog* editor = shownEditor(p);
        // Fixed width has an editor class of its own, while CSV and FIX share one; the steps are
        // the same in both branches.
        if (kind == 0) {
            auto* e = qobject_cast<FixedWidthColumnDialog*>(editor);
            // The ticked box is a mark that can be found again: the query below must return 1 for
            // Delta, so the editor's state was stored and not just the name.
            tolvex::test::namedChild<QCheckBox>(e, "lbl.removefirstrowfromdata")->setChecked(true);
            click(e->getButton(QStringLiteral("SaveFile")));
            click(e->getButton(QStringLiteral("CloseCmd")));
        } else {
            auto* e = qobject_cast<CSVFIXColumnDialog*>(editor);
            tolvex::test::namedChild<QCheckBox>(e, "lbl.removefirstrowfromdata")->setChecked(true);
            click(e->getButton(QStringLiteral("SaveFile")));
            click(e->getButton(QStringLiteral("CloseCmd")));
        }
        QCOMPARE(names(kind), QStringLiteral("Alpha,Beta,Delta"));
        QCOMPARE(
            sqliteCli(file(),
                      QStringLiteral("select RemoveFirstRow from %1_Format where FormatName='Delta'").arg(table(kind))),
            QStringLiteral("1"));
        QTRY_COMPARE(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME)->model()->rowCount(),
                     3); // reloaded after the save
        // Close directly after Save must not ask about unsaved changes, so no box may be open
        // here.
        QVERIFY(OpenBoxes::all().isEmpty());
    }

    // Every write refused by the store: an error box each time and the file unchanged.
    void readOnlyStoreRefusesEveryCommand() {
        GuiPreferences gP(QStringLiteral("Tolvex"));
        UserFormatsDialog m(dir_.path(), gP, nullptr);
        m.show();
        // query_only makes SQLite refuse writes on this connection while reads still work, so the
        // lists fill as usual and the commands fail only when they store. It is set on the
        // manager's own connection, since the setting belongs to a connection and not to the file.
        QSqlQuery(QSqlDatabase::database(m.getStore()->getConnectionName()))
            .exec(QStringLiteral("PRAGMA query_only=1"));
        const QString before = dump(file());

        for (int kind = 0; kind < 3; ++kind) {
            FormatListPanel* p = page(m, kind);
            FormatDialogKitSelect(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME), 1);
            click(p->getButton(QStringLiteral("RenameRow")));
            answerPrompt(QStringLiteral("Omega"));
            QTRY_VERIFY(OpenBoxes::texts().value(0).startsWith(QStringLiteral("The changes could not be stored")));
            OpenBoxes::answerAll(0);
            // The refused name must not stay in the table on screen either.
            QCOMPARE(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME)
                         ->model()
                         ->index(1, 0)
                         .data()
                         .toString(),
                     QStringLiteral("Beta"));

            FormatDialogKitSelect(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME), 1);
            click(p->getButton(QStringLiteral("DeleteRow")));
            OpenBoxes::waitFor()->answer(OptionPaneDialog::YES_OPTION);
            QTRY_VERIFY(OpenBoxes::texts().value(0).startsWith(QStringLiteral("The changes could not be stored")));
            OpenBoxes::answerAll(0);
            QCOMPARE(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME)->model()->rowCount(), 2);

            // An editor's refused save keeps its edits unsaved: Close asks, No closes.
            FormatDialogKitSelect(tolvex::test::namedChild<QTableView>(p, FormatListPanel::TABLE_NAME), 0);
            click(p->getButton(QStringLiteral("EditRow")));
            QTRY_VERIFY(shownEditor(p));
            // Closing may hide the editor or delete it; the guarded pointer lets the last check of
            // the loop accept both.
            QPointer<QDialog> editor = shownEditor(p);
            auto* check = editor->findChild<QCheckBox*>();
            // Flipping the box makes a change whatever its first state was, so the editor has
            // something to save.
            check->setChecked(!check->isChecked());
            auto* save = editor->findChild<MyJButtonWithImage*>(QString(), Qt::FindChildrenRecursively);
            Q_UNUSED(save);
            // Buttons are found by their text, so the same code serves both editor classes without
            // a cast.
            for (auto* b : editor->findChildren<MyJButtonWithImage*>())
                if (b->text() == QStringLiteral("Save"))
                    b->click();
            QTRY_VERIFY(OpenBoxes::texts().value(0).startsWith(QStringLiteral("The changes could not be stored")));
            OpenBoxes::answerAll(0);
            for (auto* b : editor->findChildren<MyJButtonWithImage*>())
                if (b->text() == QStringLiteral("Close"))
                    b->click();
            QTRY_COMPARE(
                OpenBoxes::texts().value(0),
                QStringLiteral("Warning: You have not saved your changes.\nDo you wish to save your changes?"));
            OpenBoxes::newest()->answer(OptionPaneDialog::YES_OPTION); // tries again, is refused, stays open
            QTRY_VERIFY(OpenBoxes::texts().value(0).startsWith(QStringLiteral("The changes could not be stored")));
            OpenBoxes::answerAll(0);
            // Gives the editor time to close if it were going to; without the wait the next check
            // could pass too early.
            QTest::qWait(20);
            QVERIFY(editor && editor->isVisible());
            for (auto* b : editor->findChildren<MyJButtonWithImage*>())
                if (b->text() == QStringLiteral("Close"))
                    b->click();
            OpenBoxes::waitFor()->answer(OptionPaneDialog::NO_OPTION);
            QTRY_VERIFY(!editor || !editor->isVisible());
        }
        // Covers all three kinds at once: one row changed by any refused command would make the
        // two dumps differ.
        QCOMPARE(dump(file()), before);
    }

    void storeThatCannotOpenIsReported() {
        GuiPreferences gP(QStringLiteral("Tolvex"));
        // The directory does not exist inside the temporary one, so there is no place where the
        // store could open its file.
        UserFormatsDialog m(dir_.filePath(QStringLiteral("no/such/dir")), gP, nullptr);
        QVERIFY(!m.isUsable());
        QTRY_VERIFY(OpenBoxes::texts().value(0).startsWith(QStringLiteral("The user formats file cannot be opened")));
    }

    // Without a free descriptor the store is left shut and one box says why, not a database error.
    void storeWithoutDescriptorsSaysSo() {
        GuiPreferences gP(QStringLiteral("Tolvex"));
        // Has to exist before the window is built, because the message comes from the constructor.
        // The text is recorded here, and the final check shows that no box opened on the screen.
        tolvex::test::RecordingBoxes boxes;
        // Declared outside the block so that the window outlives the limit and is examined with
        // descriptors available again.
        std::unique_ptr<UserFormatsDialog> m;
        {
            tolvex::test::DescriptorsNearlyGone limit(2);
            // If the limit could not be lowered, the store would open normally and the test would
            // show nothing.
            QVERIFY(limit.lowered());
            m = std::make_unique<UserFormatsDialog>(dir_.path(), gP, nullptr);
        }
        QVERIFY(!m->isUsable());
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("The system allows this program no more open files or "
                                            "connections. Close some tabs or windows, then try again.")});
        QVERIFY(OpenBoxes::texts().isEmpty());
    }

private:
    // The commands work on the selected row, and the tests select again before each one because
    // the list may have been reloaded in between.
    static void FormatDialogKitSelect(QTableView* t, int row) { t->selectRow(row); }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a source
// file and not in a header.
TOLVEX_TEST_MAIN_GUI(UserFormatsManagerGuiTest)
#include "UserFormatsManagerGuiTest.moc"
