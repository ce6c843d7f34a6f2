/*
 * Tests the fixed-width layout editor together with its field dialog and its copybook import, from
 * the first click to the rows in the database. Editors come from a factory that also remembers
 * them, fields are entered through the dialog of Add, and stored rows are read back by a separate
 * sqlite call. The import is measured against a COBOL program built from the same copybook, which
 * supplies the offsets, the lengths and a filled record to decode. Cleanup has a fixed order: open
 * boxes, then editors, then the store that the editors point to.
 */
#include "support/CobolProbe.h"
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
#include "utils/gui/dialogs/format/FixedWidthColumnDialog.h"
#include "utils/gui/dialogs/format/FixedWidthFieldDialog.h"
#include "utils/gui/dialogs/format/ImportCobolCopybookDialog.h"
#include "utils/models/formatlists/FixedWidthColumnModel.h"
#include "utils/models/payloadtables/FixedWidthTableLoader.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

using tolvex::test::CobolProbe;
using tolvex::test::OpenBoxes;
using tolvex::test::sqliteCli;
using FC = FormatColumnConstants;

namespace {
// A fixed-form copybook line: sequence number, blank indicator, the text from column 8.
QString fixedLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += QStringLiteral("000000 ") + line + u'\n';
    return text;
}
} // namespace

class FixedWidthColumnDialogGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Made anew for each test and passed to the editors as a raw pointer, so it must be released
    // after them.
    std::unique_ptr<UserFormatsDB> store_;
    LanguageBundle::Ptr labels_ = LanguageBundle::load(LanguageBundle::UTILS);
    GuiPreferences gP_{QStringLiteral("Tolvex")};
    // Editors opened by the current test. An editor that deletes itself on closing turns its entry
    // null, so cleanup can go through the whole list without deleting anything twice.
    QList<QPointer<FixedWidthColumnDialog>> editors_;

    QString file() const { return dir_.filePath(QStringLiteral("UserFormats.db")); }

    // Tests should open editors through here: one made directly would be missing from editors_ and
    // outlive the store.
    FixedWidthColumnDialog* editor(bool newFormat, const FixedWidthFormatObject& f) {
        auto* e = new FixedWidthColumnDialog(newFormat, f, store_.get(), gP_, nullptr, QString(), labels_);
        e->show();
        editors_ << e;
        return e;
    }
    FixedWidthFormatObject newFormat(const QString& name) {
        FixedWidthFormatObject f;
        f.setFormatName(name);
        return f;
    }
    // The field dialog of Add or Edit, while it is open.
    static FixedWidthFieldDialog* fieldDialog(FixedWidthColumnDialog* e) {
        return tolvex::test::shownChild<FixedWidthFieldDialog>(e);
    }
    // Adds a field through the field dialog.
    void addField(FixedWidthColumnDialog* e, const QString& name, int typePosition, int length) {
        e->getButton(QStringLiteral("AddRow"))->click();
        FixedWidthFieldDialog* d = fieldDialog(e);
        QVERIFY(d);
        tolvex::test::namedChild<QLineEdit>(d, "dialog.fieldname")->setText(name);
        tolvex::test::namedChild<QComboBox>(d, "dialog.type")->setCurrentIndex(typePosition);
        // Setting the index from code does not send activated(), and the dialog adjusts the length
        // and the byte order on that signal.
        emit tolvex::test::namedChild<QComboBox>(d, "dialog.type")->activated(typePosition);
        // A type of fixed size disables the length and fills it in, so the length argument counts
        // only for types such as String.
        if (tolvex::test::namedChild<QLineEdit>(d, "dialog.length")->isEnabled())
            tolvex::test::namedChild<QLineEdit>(d, "dialog.length")->setText(QString::number(length));
        tolvex::test::namedChild<MyJButtonWithImage>(d, "Ok")->click();
        // Lets the event loop finish the dialog's work before the caller reads the model or the
        // message box.
        QTest::qWait(10);
    }
    // Returns name:start:length:DisplayType for each field, joined by blanks. Sorting by Id shows
    // the order in which the rows were saved, which can differ from the order of their start
    // positions.
    QString storedFields(int id) {
        return sqliteCli(file(),
                         QStringLiteral("select group_concat(FieldName || ':' || Start || ':' || Length || ':' || "
                                        "DisplayType, ' ') from (select * from FixedWidth_Column where FormatId=%1 "
                                        "order by Id)")
                             .arg(id));
    }

private slots:
    void init() {
        store_ = tolvex::test::freshUserFormatsStore(dir_.path());
        QVERIFY(store_);
    }
    void cleanup() {
        // Boxes go first, because they may belong to an editor that is about to be deleted.
        OpenBoxes::answerAll(OptionPaneDialog::CLOSED_OPTION);
        // The program's manager window owns its editors; here the test does.
        for (const QPointer<FixedWidthColumnDialog>& e : std::as_const(editors_))
            delete e.data();
        editors_.clear();
        store_.reset();
    }

    void newFormatOpensEmpty() {
        QPointer<FixedWidthColumnDialog> e = editor(true, newFormat(QStringLiteral("N")));
        QAbstractItemModelTester tester(e->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The button name is passed as the message, so a failure inside the loop tells which
        // button was wrong.
        for (const char* on : {"Import", "AddRow", "CloseCmd", "Update"})
            QVERIFY2(e->getButton(QString::fromLatin1(on))->isEnabled(), on);
        for (const char* off : {"EditRow", "DeleteRow", "MoveUp", "MoveDown", "SaveFile"})
            QVERIFY2(!e->getButton(QString::fromLatin1(off))->isEnabled(), off);
        e->getButton(QStringLiteral("CloseCmd"))->click();
        QTRY_VERIFY(!e);
        // A format that was opened and closed without Save leaves no row behind.
        QCOMPARE(sqliteCli(file(), QStringLiteral("select count(*) from FixedWidth_Format")), QStringLiteral("0"));
    }

    void fieldDialogRules() {
        FixedWidthColumnDialog* e = editor(true, newFormat(QStringLiteral("N")));
        e->getButton(QStringLiteral("AddRow"))->click();
        FixedWidthFieldDialog* d = fieldDialog(e);
        QVERIFY(d);
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(d, "dialog.fieldname")->text(), QString());
        QCOMPARE(tolvex::test::namedChild<QComboBox>(d, "dialog.type")->currentText(), QStringLiteral("String"));
        QVERIFY(!tolvex::test::namedChild<QComboBox>(d, "dialog.endianness")->isEnabled());
        // An empty table proposes 1, as start positions count from 1.
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(d, "dialog.startposition")->text(), QStringLiteral("1"));
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(d, "dialog.length")->text(), QString());
        QVERIFY(tolvex::test::namedChild<QLineEdit>(d, "dialog.length")->isEnabled());
        // Double fixes the length and enables the byte order; String frees the length and keeps the 8.
        tolvex::test::namedChild<QComboBox>(d, "dialog.type")->setCurrentIndex(0);
        emit tolvex::test::namedChild<QComboBox>(d, "dialog.type")->activated(0);
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(d, "dialog.length")->text(), QStringLiteral("8"));
        QVERIFY(!tolvex::test::namedChild<QLineEdit>(d, "dialog.length")->isEnabled());
        QVERIFY(tolvex::test::namedChild<QComboBox>(d, "dialog.endianness")->isEnabled());
        tolvex::test::namedChild<QComboBox>(d, "dialog.type")->setCurrentIndex(5);
        emit tolvex::test::namedChild<QComboBox>(d, "dialog.type")->activated(5);
        QVERIFY(tolvex::test::namedChild<QLineEdit>(d, "dialog.length")->isEnabled());
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(d, "dialog.length")->text(), QStringLiteral("8"));
        // Blank name, letters for a start: refused with their message, the dialog stays.
        tolvex::test::namedChild<QLineEdit>(d, "dialog.fieldname")->setText(QStringLiteral("   "));
        // Only the name is wrong at this point: the start is still 1 and the length still 8.
        tolvex::test::namedChild<MyJButtonWithImage>(d, "Ok")->click();
        QCOMPARE(OpenBoxes::texts(), QStringList{QStringLiteral("Missing field name.")});
        OpenBoxes::answerAll(0);
        tolvex::test::namedChild<QLineEdit>(d, "dialog.fieldname")->setText(QStringLiteral(" ID "));
        tolvex::test::namedChild<QLineEdit>(d, "dialog.startposition")->setText(QStringLiteral("abc"));
        tolvex::test::namedChild<MyJButtonWithImage>(d, "Ok")->click();
        QCOMPARE(OpenBoxes::texts(), QStringList{QStringLiteral("Error: Invalid number. : Start Position")});
        OpenBoxes::answerAll(0);
        // Zero is a valid number but not a valid start. It is refused without a message, and the
        // open dialog is the only sign of it.
        tolvex::test::namedChild<QLineEdit>(d, "dialog.startposition")->setText(QStringLiteral("0"));
        tolvex::test::namedChild<MyJButtonWithImage>(d, "Ok")->click();
        QVERIFY(OpenBoxes::all().isEmpty());
        QVERIFY(d->isVisible());
        // The blanks are trimmed here as they are for the name: the row ends up with "ID" and 3.
        tolvex::test::namedChild<QLineEdit>(d, "dialog.startposition")->setText(QStringLiteral(" 3 "));
        tolvex::test::namedChild<MyJButtonWithImage>(d, "Ok")->click();
        QTRY_COMPARE(e->getModel()->rowCount(), 1);
        const FixedWidthColumnObject& row = e->getModel()->getRowData(0);
        QCOMPARE(row.getColumnName(), QStringLiteral("ID"));
        QCOMPARE(row.getStartPos(), 3);
        QCOMPARE(row.getLength(), 8);
        // Import is offered while the table is empty, as newFormatOpensEmpty shows, and goes off
        // once a field exists.
        QVERIFY(!e->getButton(QStringLiteral("Import"))->isEnabled());
    }

    // A stored field opens with its type, its fixed length and its byte order; old and unknown codes as String.
    void fieldDialogOpensAStoredField_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("lengthEditable");
        QTest::newRow("short") << 7 << "Short" << false;
        QTest::newRow("old long code") << 1 << "String" << true;
        QTest::newRow("unknown code") << 42 << "String" << true;
    }
    void fieldDialogOpensAStoredField() {
        QFETCH(int, type);
        QFETCH(QString, shown);
        QFETCH(bool, lengthEditable);
        // The field starts at 5 and is 2 long, and both type arguments get the code under test, so
        // both type lists must show the same entry.
        const FixedWidthColumnObject stored(3, 1, QStringLiteral("F"), type, FC::BIG_ENDIAN_ORDER, 5, 2, type);
        // The dialog is used alone here, without an editor and without being shown; the checks
        // need only the state that its constructor sets up.
        FixedWidthFieldDialog d(newFormat(QStringLiteral("N")), stored, 0, nullptr, store_->getAllFieldTypes(), nullptr,
                                QString(), labels_);
        QCOMPARE(tolvex::test::namedChild<QComboBox>(&d, "dialog.type")->currentText(), shown);
        QCOMPARE(tolvex::test::namedChild<QComboBox>(&d, "dialog.typefortablesorting")->currentText(), shown);
        // The stored length is shown even when the code falls back to String; it is not replaced
        // by a default.
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(&d, "dialog.length")->text(), QStringLiteral("2"));
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(&d, "dialog.length")->isEnabled(), lengthEditable);
        // In these rows the byte order is open just where the length is fixed: enabled for Short,
        // disabled for both codes shown as String.
        QCOMPARE(tolvex::test::namedChild<QComboBox>(&d, "dialog.endianness")->isEnabled(), !lengthEditable);
        // The list positions match the byte order constants, and the stored order stays selected
        // even while the list is disabled.
        QCOMPARE(tolvex::test::namedChild<QComboBox>(&d, "dialog.endianness")->currentIndex(), FC::BIG_ENDIAN_ORDER);
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(&d, "dialog.startposition")->text(), QStringLiteral("5"));
    }

    void duplicateNamesAndFiller() {
        FixedWidthColumnDialog* e = editor(true, newFormat(QStringLiteral("N")));
        addField(e, QStringLiteral("A"), 5, 2);
        addField(e, QStringLiteral("FILLER"), 5, 1);
        addField(e, QStringLiteral("FILLER"), 5, 1); // a copybook may repeat FILLER
        QCOMPARE(e->getModel()->rowCount(), 3);
        // Unlike FILLER, an ordinary name may occur once; the row count above was three and this
        // fourth field is refused.
        addField(e, QStringLiteral("A"), 5, 1);
        QCOMPARE(OpenBoxes::texts(), QStringList{QStringLiteral("Field name already exist in table.")});
        OpenBoxes::answerAll(0);
        // The refused field dialog stays open and has to be closed before another one can be
        // reached through fieldDialog().
        tolvex::test::namedChild<MyJButtonWithImage>(fieldDialog(e), "CloseCmd")->click();
        // Editing a FILLER row keeps its name although another row has it too.
        tolvex::test::namedChild<QTableView>(e, LayoutEditorDialog::TABLE_NAME)->selectRow(2);
        e->getButton(QStringLiteral("EditRow"))->click();
        FixedWidthFieldDialog* d = fieldDialog(e);
        tolvex::test::namedChild<QLineEdit>(d, "dialog.length")->setText(QStringLiteral("5"));
        tolvex::test::namedChild<MyJButtonWithImage>(d, "Ok")->click();
        QVERIFY(OpenBoxes::all().isEmpty());
        QTRY_COMPARE(e->getModel()->getRowData(2).getLength(), 5);
    }

    void addMoveDeleteSaveAndReopen() {
        tolvex::test::RecordingListener counter;
        FixedWidthColumnDialog* e = editor(true, newFormat(QStringLiteral("Layout")));
        e->setCallBackListener(&counter);
        addField(e, QStringLiteral("ID"), 2, 4);     // Integer, 4 bytes
        addField(e, QStringLiteral("NAME"), 5, 8);   // String
        addField(e, QStringLiteral("AMOUNT"), 0, 8); // Double
        // The proposed start follows from the fields before it: ID takes 1 to 4, NAME takes 5 to
        // 12, so AMOUNT begins at 13.
        QCOMPARE(e->getModel()->getRowData(2).getStartPos(), 13);
        tolvex::test::namedChild<QTableView>(e, LayoutEditorDialog::TABLE_NAME)->selectRow(2);
        // Moving changes the order of the rows but not their positions, so AMOUNT stands before
        // NAME and still starts at 13.
        e->getButton(QStringLiteral("MoveUp"))->click();
        QCOMPARE(e->getModel()->getRowData(1).getColumnName(), QStringLiteral("AMOUNT"));
        tolvex::test::namedChild<QTableView>(e, LayoutEditorDialog::TABLE_NAME)->selectRow(0);
        e->getButton(QStringLiteral("DeleteRow"))->click();
        QCOMPARE(e->getModel()->rowCount(), 2);
        e->getButton(QStringLiteral("SaveFile"))->click();
        QVERIFY(OpenBoxes::all().isEmpty()); // no overlap: AMOUNT 13..20, NAME 5..12
        QCOMPARE(counter.commands, QStringList{QStringLiteral("FixedWidthLayoutDialog")});
        // The first save turns the new format into a stored one, and from here on its id can be
        // used to find its rows.
        QVERIFY(!e->isNewFormat());
        const int id = e->getFormat().getId();
        // Deleting ID does not close the gap at 1 to 4, and the rows are stored in the order of
        // the editor, AMOUNT first.
        QCOMPARE(storedFields(id), QStringLiteral("AMOUNT:13:8:8 NAME:5:8:8"));
        // A second save updates, it does not add again.
        tolvex::test::namedChild<QCheckBox>(e, "lbl.removefirstrowfromdata")->setChecked(true);
        // The count must stay 1 while the flag changes to 1; a second insert would make the count
        // 2.
        e->getButton(QStringLiteral("SaveFile"))->click();
        QCOMPARE(
            sqliteCli(file(), QStringLiteral("select count(*) || ':' || max(RemoveFirstRow) from FixedWidth_Format")),
            QStringLiteral("1:1"));
        e->getButton(QStringLiteral("CloseCmd"))->click();
        // One command came from each of the two saves; closing adds none.
        QCOMPARE(counter.commands.size(), 2);

        // Opened again, the fields come back by start position.
        FixedWidthColumnDialog* again = editor(false, store_->getFixedWidthFormats().value(0));
        QCOMPARE(again->getModel()->getRowData(0).getColumnName(), QStringLiteral("NAME"));
        QVERIFY(tolvex::test::namedChild<QCheckBox>(again, "lbl.removefirstrowfromdata")->isChecked());
        again->getButton(QStringLiteral("CloseCmd"))->click();
    }

    void overlapWarnsAndStillSaves() {
        FixedWidthColumnDialog* e = editor(true, newFormat(QStringLiteral("Overlap")));
        // A covers 1 to 10, so the dialog would propose 11 for the next field; the lines below put
        // 5 there instead.
        addField(e, QStringLiteral("A"), 5, 10);
        e->getButton(QStringLiteral("AddRow"))->click();
        tolvex::test::namedChild<QLineEdit>(fieldDialog(e), "dialog.fieldname")->setText(QStringLiteral("B"));
        tolvex::test::namedChild<QLineEdit>(fieldDialog(e), "dialog.startposition")->setText(QStringLiteral("5"));
        tolvex::test::namedChild<QLineEdit>(fieldDialog(e), "dialog.length")->setText(QStringLiteral("4"));
        tolvex::test::namedChild<MyJButtonWithImage>(fieldDialog(e), "Ok")->click();
        QTRY_COMPARE(e->getModel()->rowCount(), 2);
        // A's start plus its length is 1 + 10 = 11, and B's start of 5 is less than that, which
        // brings the warning.
        e->getButton(QStringLiteral("SaveFile"))->click();
        QCOMPARE(OpenBoxes::texts(),
                 QStringList{QStringLiteral(
                     "Field Name 'B' has a start position less than preivous row's start plus length values.")});
        OpenBoxes::answerAll(0);
        // The overlap does not stop the save: both rows are stored with the positions that were
        // typed.
        QCOMPARE(storedFields(e->getFormat().getId()), QStringLiteral("A:1:10:8 B:5:4:8"));
    }

    void closeWithUnsavedEditsAsks() {
        QPointer<FixedWidthColumnDialog> e = editor(true, newFormat(QStringLiteral("Ask")));
        addField(e, QStringLiteral("A"), 5, 3);
        e->getButton(QStringLiteral("CloseCmd"))->click();
        QCOMPARE(OpenBoxes::texts(),
                 QStringList{
                     QStringLiteral("Warning: You have not saved your changes.\nDo you wish to save your changes?")});
        // No drops the edits and still closes, so the format must not appear in the database.
        OpenBoxes::newest()->answer(OptionPaneDialog::NO_OPTION);
        QTRY_VERIFY(!e);
        QCOMPARE(sqliteCli(file(), QStringLiteral("select count(*) from FixedWidth_Format")), QStringLiteral("0"));

        QPointer<FixedWidthColumnDialog> y = editor(true, newFormat(QStringLiteral("Yes")));
        addField(y, QStringLiteral("A"), 5, 3);
        // Escape in the table takes the same way out as Close and must ask the same question.
        QTest::keyClick(tolvex::test::namedChild<QTableView>(y, LayoutEditorDialog::TABLE_NAME), Qt::Key_Escape);
        // The box may not be up yet when the key event returns, so this waits for it, while the
        // button click above is checked at once.
        OpenBoxes::waitFor()->answer(OptionPaneDialog::YES_OPTION);
        QTRY_VERIFY(!y);
        QCOMPARE(sqliteCli(file(), QStringLiteral("select FormatName from FixedWidth_Format")), QStringLiteral("Yes"));
    }

    void importedCopybookMatchesGnuCobol() {
        // The items take 6, 20, 5, 2, 4, twice 5, 2 and 8 bytes, 57 in all. SALARY packs nine
        // digits and a sign into 5 bytes, and RATE needs 5 because its sign has a byte of its own.
        const QString copybook =
            fixedLines({"01  PAY-REC.", "    05  EMP-ID        PIC 9(6).", "    05  EMP-NAME      PIC X(20).",
                        "    05  SALARY        PIC S9(7)V99 COMP-3.", "    05  HOURS         PIC S9(4) COMP.",
                        "    05  BONUS         PIC S9(9) BINARY.", "    05  RATES OCCURS 2.",
                        "        10  RATE      PIC S9(3)V9 SIGN LEADING SEPARATE.", "    05  FILLER        PIC X(2).",
                        "    05  SCORE         COMP-2."});
        const QString path = dir_.filePath(QStringLiteral("pay.cpy"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(copybook.toUtf8());
        f.close();

        FixedWidthColumnDialog* e = editor(true, newFormat(QStringLiteral("Pay")));
        // The last argument joins the group name to the field name, so EMP-ID comes in as
        // PAY-REC-EMP-ID.
        QVERIFY(e->importCopybook(path, QStringLiteral("6"), QStringLiteral("72"), QStringLiteral("-")));
        QVERIFY(e->getButton(QStringLiteral("SaveFile"))->isEnabled());
        QVERIFY(!e->getButton(QStringLiteral("Import"))->isEnabled());
        // The names to ask the COBOL program about, in record order. FILLER is left out because
        // COBOL cannot refer to it by name, and RATE needs a subscript as it occurs twice.
        const QStringList refs{"EMP-ID", "EMP-NAME", "SALARY", "HOURS", "BONUS", "RATE(1)", "RATE(2)", "SCORE"};
        CobolProbe probe(copybook, false, QStringLiteral("PAY-REC"));
        const auto places = probe.places(refs);
        QVERIFY2(probe.error().isEmpty(), qPrintable(probe.error()));
        FixedWidthColumnModel* m = e->getModel();
        // Eight referenced items and the FILLER; the table of two rates is spread over two rows.
        QCOMPARE(m->rowCount(), 9);
        // r counts the referenced items and row the model rows. They part at the FILLER in row 7,
        // so SCORE is row 8 but refs[7].
        int r = 0;
        for (int row = 0; row < m->rowCount(); ++row) {
            const FixedWidthColumnObject& c = m->getRowData(row);
            if (c.getColumnName().endsWith(QLatin1String("FILLER")))
                continue;
            // The prefix is the nearest group, with its subscript when it repeats: items 5 and 6
            // are the rates, the others sit directly in the record.
            const QString parent = r == 5   ? QStringLiteral("RATES(1)")
                                   : r == 6 ? QStringLiteral("RATES(2)")
                                            : QStringLiteral("PAY-REC");
            QCOMPARE(c.getColumnName(), parent + u'-' + refs[r]);
            // The probe counts offsets from 0 and the layout counts from 1, so EMP-NAME at offset
            // 6 starts at 7.
            QCOMPARE(c.getStartPos(), places[r].offset + 1);
            QCOMPARE(c.getLength(), places[r].length);
            ++r;
        }
        // Binary items decode as big-endian integers of their size, floats by their size, the rest as text.
        QCOMPARE(m->getRowData(3).getDisplayType(), FC::DISPLAY_TYPE_SHORT);
        QCOMPARE(m->getRowData(3).getEndianness(), FC::BIG_ENDIAN_ORDER);
        QCOMPARE(m->getRowData(4).getDisplayType(), FC::DISPLAY_TYPE_INTEGER);
        QCOMPARE(m->getRowData(8).getDisplayType(), FC::DISPLAY_TYPE_DOUBLE);
        QCOMPARE(m->getRowData(1).getDisplayType(), FC::DISPLAY_TYPE_STRING);

        // A record the COBOL program filled decodes through the imported layout to the values it moved.
        const QByteArray record = probe.record({"MOVE 123456 TO EMP-ID", "MOVE \"SMITH\" TO EMP-NAME",
                                                "MOVE -321 TO HOURS", "MOVE 7654321 TO BONUS", "MOVE 2.5 TO SCORE"});
        QVERIFY2(probe.error().isEmpty(), qPrintable(probe.error()));
        // The sum of all item lengths, FILLER included; another size would mean that the program's
        // record and the copybook differ.
        QCOMPARE(record.size(), 57);
        const auto cell = [&](int row) { return FixedWidthTableLoader::decodeField(record, m->getRowData(row)); };
        QCOMPARE(cell(0).toString(), QStringLiteral("123456"));
        // COBOL pads the name with blanks to its 20 bytes, so it is trimmed before comparing.
        QCOMPARE(cell(1).toString().trimmed(), QStringLiteral("SMITH"));
        // A negative number in two bytes shows that the sign is kept as well as the byte order.
        QCOMPARE(cell(3).toInt(), -321);
        QCOMPARE(cell(4).toInt(), 7654321);
        QCOMPARE(cell(8).toDouble(), 2.5);
        e->getButton(QStringLiteral("SaveFile"))->click();
        // Answers any message that Save brings up, so the row count is read with no box left open.
        OpenBoxes::answerAll(0);
        // The FILLER is stored like the other fields, which makes nine rows.
        QCOMPARE(sqliteCli(file(), QStringLiteral("select count(*) from FixedWidth_Column")), QStringLiteral("9"));
    }

    void unreadableCopybookIsRefused() {
        const QString path = dir_.filePath(QStringLiteral("bad.cpy"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fixedLines({"01  R.", "    05  A PIC X(0)."}).toUtf8());
        f.close();
        FixedWidthColumnDialog* e = editor(true, newFormat(QStringLiteral("Bad")));
        QVERIFY(!e->importCopybook(path, QStringLiteral("6"), QStringLiteral("72"), QString()));
        QCOMPARE(OpenBoxes::texts(), QStringList{QStringLiteral("Line 2: The picture string \"X(0)\" is not valid.")});
        OpenBoxes::answerAll(0);
        // A failed import adds nothing, not even what stood before the bad line, and so there is
        // nothing to save.
        QCOMPARE(e->getModel()->rowCount(), 0);
        QVERIFY(!e->getButton(QStringLiteral("SaveFile"))->isEnabled());
    }

    void importDialogOptions() {
        FixedWidthColumnDialog* e = editor(true, newFormat(QStringLiteral("Opt")));
        e->getButton(QStringLiteral("Import"))->click();
        ImportCobolCopybookDialog* d = tolvex::test::shownChild<ImportCobolCopybookDialog>(e);
        QVERIFY(d);
        // The opening choices are 6 and 71, handed out as text, the form that importCopybook takes
        // them in.
        QCOMPARE(d->getStartColumn(), QStringLiteral("6"));
        QCOMPARE(d->getEndColumn(), QStringLiteral("71"));
        QVERIFY(!d->isPrefixGroup());
        QVERIFY(!tolvex::test::namedChild<QComboBox>(d, "lbl.concatenationcharactertobeused")->isEnabled());
        tolvex::test::namedChild<QCheckBox>(d, "lbl.prefixgroupnametothefieldname")->setChecked(true);
        // The joining characters matter only with a prefix, so their list follows the check box.
        QVERIFY(tolvex::test::namedChild<QComboBox>(d, "lbl.concatenationcharactertobeused")->isEnabled());
        tolvex::test::namedChild<QComboBox>(d, "lbl.concatenationcharactertobeused")->setCurrentIndex(1);
        QCOMPARE(d->getPrefixConcatinationChar(), QStringLiteral("-->"));
        tolvex::test::namedChild<QComboBox>(d, "lbl.endposition")->setCurrentIndex(3);
        // The value handed out is not the position in the list: entry 3 stands for 999999.
        QCOMPARE(d->getEndColumn(), QStringLiteral("999999"));
        // The blanks are trimmed for the check and for the message but stay in the field, as the
        // last comparison shows.
        tolvex::test::namedChild<QLineEdit>(d, "dialog.filename")->setText(QStringLiteral(" notes.txt "));
        for (auto* b : d->findChildren<MyJButtonWithImage*>())
            if (b->text() == QStringLiteral("Load"))
                b->click();
        QCOMPARE(OpenBoxes::texts(), QStringList{QStringLiteral("Invalid file extension: notes.txt\nIt must end with "
                                                                "either '.cob', '.cbl', '.cpy', or '.ccp'.")});
        OpenBoxes::answerAll(0);
        QVERIFY(d->isVisible());
        // Return in the file-name field runs Load, the default action.
        QTest::keyClick(tolvex::test::namedChild<QLineEdit>(d, "dialog.filename"), Qt::Key_Return);
        QCOMPARE(OpenBoxes::texts(), QStringList{QStringLiteral("Invalid file extension: notes.txt\nIt must end with "
                                                                "either '.cob', '.cbl', '.cpy', or '.ccp'.")});
        OpenBoxes::answerAll(0);
        // One message comes up for this chosen path and the field keeps its earlier text, so a
        // refused choice does not overwrite what was typed.
        d->chooserApproved(QStringLiteral("/tmp/BOOK.CPY"), QStringLiteral("/tmp"));
        QCOMPARE(OpenBoxes::all().size(), 1);
        OpenBoxes::answerAll(0);
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(d, "dialog.filename")->text(), QStringLiteral(" notes.txt "));
    }
};

TOLVEX_TEST_MAIN_GUI(FixedWidthColumnDialogGuiTest)
#include "FixedWidthColumnDialogGuiTest.moc"
