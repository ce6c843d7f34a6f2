// The User Formats manager with each page, the fixed-width layout editor with an imported copybook, the
// field dialog, the copybook import options and the CSV column editor, over a store with sample formats.
#include "support/Screenshot.h"
#include "utils/db/UserFormatsDB.h"
#include "utils/gui/dialogs/format/CSVColumnDialog.h"
#include "utils/gui/dialogs/format/FixedWidthColumnDialog.h"
#include "utils/gui/dialogs/format/FixedWidthFieldDialog.h"
#include "utils/gui/dialogs/format/ImportCobolCopybookDialog.h"
#include "utils/gui/dialogs/format/UserFormatsDialog.h"
#include "utils/models/formatlists/FixedWidthColumnModel.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Saves pictures of the format manager and its editors over a store in a temporary directory.
// seed() creates the store, fills it with three formats of each kind and closes it; only then does
// shoot() build the manager on the same directory. The layout editor and the CSV editor work on
// the store that the manager holds, and the field dialog gets its row from the layout editor's
// model, so the copybook below must be imported first. The result is the number of pictures that
// could not be saved.
const char* COPYBOOK = "000100 01  PAYMENT-RECORD.\n"
                       "000200     05  PAY-ID           PIC 9(8).\n"
                       "000300     05  PAYEE-NAME       PIC X(30).\n"
                       "000400*    amounts are packed\n"
                       "000500     05  AMOUNT           PIC S9(9)V99 COMP-3.\n"
                       "000600     05  CURRENCY         PIC X(3).\n"
                       "000700     05  BRANCH           PIC S9(4) COMP.\n"
                       "000800     05  VALUE-DATE.\n"
                       "000900         10  VD-YEAR      PIC 9(4).\n"
                       "001000         10  VD-MONTH     PIC 99.\n"
                       "001100         10  VD-DAY       PIC 99.\n"
                       "001200     05  RATE             COMP-2.\n"
                       "001300     05  FILLER           PIC X(5).\n";

// The store must be created and opened before formats are added, and closed at the end because the
// manager is later given the same directory. New objects carry -1 as their id.
void seed(const QString& dir) {
    UserFormatsDB store(dir);
    store.createNewDB();
    store.openDB();
    const QStringList fixed{"Payments", "Mainframe accounts", "Sensor frames"};
    const QStringList targets{"bank/payments/*", "legacy/accounts;legacy/archive/*", "plant/+/frames"};
    // fixed and targets are read with the same index, so both lists need the same length. Only the
    // first CSV format gets true as its last argument.
    for (int i = 0; i < fixed.size(); ++i) {
        FixedWidthFormatObject f(-1, fixed[i], 0x0A, targets[i], false);
        store.addFixedWidthFormat(f);
        CSVFIXFormatObject c(-1, fixed[i] + QStringLiteral(" (CSV)"), 0x0A, 0x2C, targets[i], i == 0);
        store.addCSVFormat(c);
        // The number in the name is i + 2, which gives "FIX 4.2 orders", "FIX 4.3 orders" and "FIX
        // 4.4 orders".
        CSVFIXFormatObject x(-1, QStringLiteral("FIX 4.%1 orders").arg(i + 2), 0x0A, 0x01, QStringLiteral("fix/*"),
                             false);
        store.addFIXFormat(x);
    }
    // The format is read back from the store because the columns need its stored id, not the -1 it
    // was created with. value(0) returns a default object when the list is empty.
    CSVFIXFormatObject c = store.getCSVFormats().value(0);
    store.saveCSVColumnsForAFormat(c.getId(), {CSVFIXColumnObject(-1, c.getId(), QStringLiteral("Date"), 8),
                                               CSVFIXColumnObject(-1, c.getId(), QStringLiteral("Account"), 8),
                                               CSVFIXColumnObject(-1, c.getId(), QStringLiteral("Amount"), 3),
                                               CSVFIXColumnObject(-1, c.getId(), QStringLiteral("Count"), 5)});
    store.closeDB();
}
} // namespace

static int shoot() {
    int failures = 0;
    QTemporaryDir dir;
    seed(dir.path());
    GuiPreferences gP(QStringLiteral("Tolvex"));
    auto labels = LanguageBundle::load(LanguageBundle::UTILS);

    auto* manager = new UserFormatsDialog(dir.path(), gP, nullptr);
    const char* pages[] = {"user_formats_fixed_width", "user_formats_csv", "user_formats_fix"};
    // The position in pages is also the page number passed to showPage(), so the names must stay
    // in the order of the manager's pages.
    for (int i = 0; i < 3; ++i) {
        manager->showPage(i);
        failures += !tolvex::shot::save(manager, QString::fromLatin1(pages[i]));
    }

    const QString book = dir.filePath(QStringLiteral("payment.cpy"));
    QFile file(book);
    file.open(QIODevice::WriteOnly);
    file.write(COPYBOOK);
    // The file has to be closed before the import, so that the buffered text is on disk when it is
    // read by path.
    file.close();
    FixedWidthFormatObject format;
    format.setFormatName(QStringLiteral("Imported payments"));
    format.setTargetObjects(QStringLiteral("bank/payments/*"));
    // The editor works on the manager's store, so the manager has to exist for as long as the
    // editor does.
    auto* layout = new FixedWidthColumnDialog(
        true, format, manager->getStore(), gP, nullptr,
        labels->getString(QStringLiteral("dialog.fixedwidthlayout")) + QStringLiteral(" : Imported payments"), labels);
    // Fills the editor's model, which both the picture and the field dialog below depend on. Each
    // line of the sample begins with a six-digit sequence number, and the asterisk in column seven
    // makes the fourth line a COBOL comment.
    layout->importCopybook(book, QStringLiteral("6"), QStringLiteral("72"), QString());
    failures += !tolvex::shot::save(layout, QStringLiteral("fixed_width_layout_imported_copybook"));

    // Row 4 is the fifth row, counted from 0, so the import must have produced at least five rows.
    // The same index is passed along with the row data and has to match it.
    FixedWidthFieldDialog field(format, layout->getModel()->getRowData(4), 4, layout->getModel(),
                                manager->getStore()->getAllFieldTypes(), nullptr,
                                labels->getString(QStringLiteral("dialog.updatefielddefinition")), labels);
    failures += !tolvex::shot::save(&field, QStringLiteral("fixed_width_field_dialog"));

    ImportCobolCopybookDialog import(gP, labels, nullptr, labels->getString(QStringLiteral("lbl.importcobolcopybook")));
    failures += !tolvex::shot::save(&import, QStringLiteral("import_cobol_copybook"));

    // Takes the first CSV format in the list, the same position to which seed() attached four
    // sample columns.
    CSVColumnDialog csv(false, manager->getStore()->getCSVFormats().value(0), manager->getStore(), gP, nullptr,
                        QString(), labels);
    failures += !tolvex::shot::save(&csv, QStringLiteral("csv_column_editor"));
    // The editor goes first because it was given the store belonging to the manager.
    delete layout;
    delete manager;
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
