/*
 * Runs the CSV and the FIX column editors through the same steps and checks both what they show
 * and what they store. An editor comes from one factory that picks the dialog by kind, columns are
 * added through its box, and results are read either from its model or from the database file by a
 * separate sqlite call. A new store is made before each test and released after it, once open
 * boxes have been answered. Refusals are followed to their end: the message is dismissed, and the
 * column box then returns with the typed name.
 */
#include "support/FreshUserFormatsStore.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingListener.h"
#include "support/ShownChild.h"
#include "support/SqliteCli.h"
#include "support/TestMain.h"
#include "utils/db/UserFormatsDB.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowOptionDialog.h"
#include "utils/gui/dialogs/format/CSVColumnDialog.h"
#include "utils/gui/dialogs/format/CSVFIXColumnDialog.h"
#include "utils/gui/dialogs/format/FIXColumnDialog.h"
#include "utils/models/formatlists/CSVFIXColumnModel.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

using tolvex::test::OpenBoxes;
using tolvex::test::sqliteCli;
using Kind = CSVFIXColumnDialog::Kind;

class CSVFIXColumnDialogGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Editors get this as a raw pointer, so it has to exist before an editor is built.
    std::unique_ptr<UserFormatsDB> store_;
    LanguageBundle::Ptr labels_ = LanguageBundle::load(LanguageBundle::UTILS);
    GuiPreferences gP_{QStringLiteral("Tolvex")};

    // The database is read here from outside the program, so the checks see what was written and
    // not what the editor remembers.
    QString file() const { return dir_.filePath(QStringLiteral("UserFormats.db")); }

    CSVFIXColumnDialog* editor(Kind kind, bool isNew, const CSVFIXFormatObject& f) {
        CSVFIXColumnDialog* e = kind == Kind::CSV
                                    ? static_cast<CSVFIXColumnDialog*>(
                                          new CSVColumnDialog(isNew, f, store_.get(), gP_, nullptr, {}, labels_))
                                    : new FIXColumnDialog(isNew, f, store_.get(), gP_, nullptr, {}, labels_);
        e->show();
        return e;
    }
    static CSVFIXFormatObject named(const QString& name) {
        CSVFIXFormatObject f;
        f.setFormatName(name);
        return f;
    }
    // The add or edit box of a column, while it is open.
    static ShowOptionDialog* columnBox(CSVFIXColumnDialog* e) { return tolvex::test::shownChild<ShowOptionDialog>(e); }
    // Types a name into the add box and presses OK.
    static void addColumn(CSVFIXColumnDialog* e, const QString& name, int typePosition = 5) {
        e->getButton(QStringLiteral("AddRow"))->click();
        QVERIFY(columnBox(e));
        tolvex::test::namedChild<QLineEdit>(columnBox(e), "dialog.columnname")->setText(name);
        tolvex::test::namedChild<QComboBox>(columnBox(e), "dialog.typefortablesorting")->setCurrentIndex(typePosition);
        columnBox(e)->answer(OptionPaneDialog::OK_OPTION);
        // Gives the event loop time to handle the answer before the caller looks at the model or
        // at a message.
        QTest::qWait(10);
    }
    // The stored tables are named by kind, for example CSV_Format and FIX_Column, so one query
    // text serves both.
    static QString table(Kind kind) { return kind == Kind::CSV ? QStringLiteral("CSV") : QStringLiteral("FIX"); }

private slots:
    void init() {
        store_ = tolvex::test::freshUserFormatsStore(dir_.path());
        QVERIFY(store_);
    }
    void cleanup() {
        // Boxes that a failed test left open are closed first, while the store they may still use
        // exists.
        OpenBoxes::answerAll(OptionPaneDialog::CLOSED_OPTION);
        store_.reset();
    }

    // The kind travels through the table as an int and is cast back in the tests that fetch it.
    void kinds_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("csv") << int(Kind::CSV);
        QTest::newRow("fix") << int(Kind::FIX);
    }

    void choicesFollowTheKind_data() { kinds_data(); }
    void choicesFollowTheKind() {
        QFETCH(int, kind);
        CSVFIXFormatObject f = named(QStringLiteral("F"));
        // 0x3B is the semicolon, which both kinds offer, so the same starting value fits either
        // editor.
        f.setFieldDelimiter(0x3B);
        f.setRecordSeparator(0x00); // not in the list: the first entry
        CSVFIXColumnDialog* e = editor(Kind(kind), true, f);
        QComboBox* delimiters = tolvex::test::namedChild<QComboBox>(e, "dialog.fielddelimiter");
        // The lists differ by kind: FIX has one entry more and begins with SOH where CSV begins
        // with the comma.
        QCOMPARE(delimiters->count(), kind == int(Kind::CSV) ? 5 : 6);
        QCOMPARE(delimiters->itemText(0),
                 kind == int(Kind::CSV) ? QStringLiteral("Comma") : QStringLiteral("SOH (x'01')"));
        QCOMPARE(delimiters->currentText(), QStringLiteral("Semi-colon"));
        QCOMPARE(tolvex::test::namedChild<QComboBox>(e, "dialog.recordseparator")->currentText(),
                 QStringLiteral("New Line"));
        // Falling back to the first record separator does not count as a change, so a newly opened
        // format has nothing to save yet.
        QVERIFY(!e->getButton(QStringLiteral("SaveFile"))->isEnabled());
        QVERIFY(!e->getButton(QStringLiteral("EditRow"))->isEnabled());
        // Choosing a delimiter is a change; Save stores its byte.
        delimiters->setCurrentIndex(0);
        // Qt sends activated() only for a choice made by the user; setCurrentIndex() does not send
        // it, so the test does.
        emit delimiters->activated(0);
        QVERIFY(e->getButton(QStringLiteral("SaveFile"))->isEnabled());
        e->getButton(QStringLiteral("SaveFile"))->click();
        // 44 is the comma and 1 is SOH. The separator was given as 0 but 10 is stored, the byte of
        // the New Line entry that the list fell back to.
        QCOMPARE(sqliteCli(file(), QStringLiteral("select Delimiter || ':' || RecordSeparator from %1_Format")
                                       .arg(table(Kind(kind)))),
                 kind == int(Kind::CSV) ? QStringLiteral("44:10") : QStringLiteral("1:10"));
        e->getButton(QStringLiteral("CloseCmd"))->click();
    }

    void columnsAddEditMoveSave_data() { kinds_data(); }
    void columnsAddEditMoveSave() {
        QFETCH(int, kind);
        tolvex::test::RecordingListener counter;
        CSVFIXColumnDialog* e = editor(Kind(kind), true, named(QStringLiteral("Orders")));
        // Checks the model's signals and indexes during the adds, edits and moves below, and
        // reports a broken rule as a test failure.
        QAbstractItemModelTester tester(e->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        e->setCallBackListener(&counter);
        // The blanks around the name are there to be trimmed; row 0 is checked for plain "ID"
        // below.
        addColumn(e, QStringLiteral(" ID "), 2);
        addColumn(e, QStringLiteral("Name"));
        addColumn(e, QStringLiteral("name")); // other letter case: another name
        QCOMPARE(e->getModel()->rowCount(), 3);
        QCOMPARE(e->getModel()->getRowData(0).getColumnName(), QStringLiteral("ID"));

        // A repeated name is refused; the box comes back with it once the message is dismissed.
        addColumn(e, QStringLiteral("Name"));
        QCOMPARE(OpenBoxes::texts(), QStringList{QStringLiteral("Column name already exist.")});
        OpenBoxes::answerAll(0);
        QTRY_VERIFY(columnBox(e));
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(columnBox(e), "dialog.columnname")->text(),
                 QStringLiteral("Name"));
        // Cancelling drops the refused name, so the table still has three rows for the next part.
        columnBox(e)->answer(OptionPaneDialog::CANCEL_OPTION);
        QTest::qWait(10);

        // Edit to another row's name is refused too: the store would refuse it.
        tolvex::test::namedChild<QTableView>(e, LayoutEditorDialog::TABLE_NAME)->selectRow(2);
        e->getButton(QStringLiteral("EditRow"))->click();
        tolvex::test::namedChild<QLineEdit>(columnBox(e), "dialog.columnname")->setText(QStringLiteral("ID"));
        columnBox(e)->answer(OptionPaneDialog::OK_OPTION);
        QTRY_COMPARE(OpenBoxes::texts(), QStringList{QStringLiteral("Column name already exist.")});
        OpenBoxes::answerAll(0);
        QTRY_VERIFY(columnBox(e));
        // The returned box still edits row 2, so the corrected name replaces "name" and no fourth
        // row appears.
        tolvex::test::namedChild<QLineEdit>(columnBox(e), "dialog.columnname")->setText(QStringLiteral("Total"));
        columnBox(e)->answer(OptionPaneDialog::OK_OPTION);
        QTRY_COMPARE(e->getModel()->getRowData(2).getColumnName(), QStringLiteral("Total"));

        tolvex::test::namedChild<QTableView>(e, LayoutEditorDialog::TABLE_NAME)->selectRow(2);
        // The order goes from ID, Name, Total to ID, Total, Name, which is the order the query
        // must find.
        e->getButton(QStringLiteral("MoveUp"))->click();
        e->getButton(QStringLiteral("SaveFile"))->click();
        QCOMPARE(counter.commands, QStringList{QString::fromLatin1(e->command())});
        // The inner query sorts by Id because group_concat joins rows in the order it receives
        // them; without it the saved order would not be tested.
        const QString sql = QStringLiteral("select group_concat(ColumnName || ':' || DisplayType, ' ') from (select * "
                                           "from %1_Column order by Id)")
                                .arg(table(Kind(kind)));
        QCOMPARE(sqliteCli(file(), sql), QStringLiteral("ID:5 Total:8 Name:8"));
        addColumn(e, QStringLiteral("Extra"));
        // The second save must update the format that the first one added: one format row remains,
        // and the earlier columns are neither lost nor repeated.
        e->getButton(QStringLiteral("SaveFile"))->click();
        QCOMPARE(sqliteCli(file(), QStringLiteral("select count(*) from %1_Format").arg(table(Kind(kind)))),
                 QStringLiteral("1"));
        QCOMPARE(sqliteCli(file(), sql), QStringLiteral("ID:5 Total:8 Name:8 Extra:8"));
    }

    // Column names belong to one format of a kind: a name another format holds is refused before Save.
    void nameOfAnotherFormatIsRefused() {
        CSVFIXFormatObject other = named(QStringLiteral("Other"));
        // The format goes in first because its column below needs its id.
        QVERIFY(store_->addCSVFormat(other));
        QVERIFY(store_->saveCSVColumnsForAFormat(other.getId(),
                                                 {CSVFIXColumnObject(-1, other.getId(), QStringLiteral("Key"), 8)}));
        // "Mine" has no columns of its own, so a refusal of "Key" can come only from what the
        // store holds for "Other".
        CSVFIXColumnDialog* e = editor(Kind::CSV, true, named(QStringLiteral("Mine")));
        addColumn(e, QStringLiteral("Key"));
        QCOMPARE(
            OpenBoxes::texts(),
            QStringList{QStringLiteral("The column name \"Key\" is already used by the format \"Other\". A column name "
                                       "can belong to one format only.")});
        OpenBoxes::answerAll(0);
        QTRY_VERIFY(columnBox(e));
        columnBox(e)->answer(OptionPaneDialog::CANCEL_OPTION);
        QTest::qWait(10);
        QCOMPARE(e->getModel()->rowCount(), 0);
        // The FIX kind keeps its own names.
        CSVFIXColumnDialog* fix = editor(Kind::FIX, true, named(QStringLiteral("Mine")));
        addColumn(fix, QStringLiteral("Key"));
        QVERIFY(OpenBoxes::all().isEmpty());
        QCOMPARE(fix->getModel()->rowCount(), 1);
    }

    void closeWithUnsavedEditsAsks() {
        // QPointer turns null when the dialog is deleted, which is how the test sees that the
        // close went through.
        QPointer<CSVFIXColumnDialog> e = editor(Kind::CSV, true, named(QStringLiteral("Ask")));
        addColumn(e, QStringLiteral("A"));
        e->getButton(QStringLiteral("CloseCmd"))->click();
        QCOMPARE(OpenBoxes::texts(),
                 QStringList{
                     QStringLiteral("Warning: You have not saved your changes.\nDo you wish to save your changes?")});
        OpenBoxes::newest()->answer(OptionPaneDialog::YES_OPTION);
        // The deletion may come after the click has returned, so the check keeps the event loop
        // running until it happens.
        QTRY_VERIFY(!e);
        QCOMPARE(sqliteCli(file(), QStringLiteral("select ColumnName from CSV_Column")), QStringLiteral("A"));
    }
};

TOLVEX_TEST_MAIN_GUI(CSVFIXColumnDialogGuiTest)
#include "CSVFIXColumnDialogGuiTest.moc"
