/*
 * Checks the SQLite store of user-defined message formats: creating and upgrading its file,
 * storing formats with their columns, and refusing or rolling back writes. The usual path is
 * createNewDB() for the tables, openDB() for a connection, adding a format, which then receives
 * its id, and saving columns under that id. Besides reading through the store, the tests look into
 * the file with the sqlite3 shell, so a reading error cannot mask a writing error. Where nothing
 * may be written, they compare hashes of the whole file.
 */
#include "support/TestMain.h"

#include "support/SqliteShell.h"
#include "utils/db/UserFormatsDB.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

using tolvex::test::SqliteShell;

namespace {

// An unreadable file gives an empty array instead of a hash.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// sqlite3 prints one line per column: name|type|notnull|default|pk.
QString shell(const QString& path, const QString& script) {
    // A failed script is only logged here; its output is still returned and then fails the
    // caller's comparison.
    bool ok = false;
    const QString out = SqliteShell::run(path, script, &ok);
    if (!ok)
        qWarning().noquote() << "sqlite3 failed:" << out;
    return out.trimmed();
}

// Puts a table's layout on one line. "Id INTEGER 1 - 1" reads as name, type, NOT NULL, no default,
// primary key. ifnull() is needed because joining with NULL would blank the whole entry, and
// notnull is quoted because it is also an SQL keyword.
QString columnsOf(const QString& path, const QString& table) {
    return shell(path, QStringLiteral("SELECT name||' '||type||' '||\"notnull\"||' '||ifnull(dflt_value,'-')||' '||pk "
                                      "FROM pragma_table_info('%1');")
                           .arg(table))
        .replace(QLatin1Char('\n'), QLatin1String("; "));
}

// The tables as an older version wrote them: no Convert2ASCII, DisplayType or RemoveFirstRow.
const char* const OLD_SCHEMA = R"(
CREATE TABLE 'FixedWidth_Format' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
  'FormatName' TEXT NOT NULL UNIQUE, 'RecordSeparator' BLOB, 'TargetObjects' TEXT);
CREATE TABLE 'FixedWidth_Column' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
  'FormatId' INTEGER NOT NULL, 'FieldName' TEXT NOT NULL, 'Type' INTEGER NOT NULL, 'Endianness' INTEGER NOT NULL,
  'Start' INTEGER, 'Length' INTEGER);
CREATE TABLE 'FIX_Format' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
  'FormatName' TEXT NOT NULL UNIQUE, 'RecordSeparator' BLOB, 'Delimiter' BLOB, 'TargetObjects' TEXT);
CREATE TABLE 'FIX_Column' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
  'FormatId' INTEGER NOT NULL, 'ColumnName' TEXT NOT NULL UNIQUE);
CREATE TABLE 'CSV_Format' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
  'FormatName' TEXT NOT NULL UNIQUE, 'RecordSeparator' BLOB, 'Delimiter' BLOB, 'TargetObjects' TEXT);
CREATE TABLE 'CSV_Column' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
  'FormatId' INTEGER NOT NULL, 'ColumnName' TEXT NOT NULL UNIQUE);
INSERT INTO FixedWidth_Format (FormatName, RecordSeparator, TargetObjects) VALUES ('orders', 10, 'orders/#');
INSERT INTO FixedWidth_Column (FormatId, FieldName, Type, Endianness, Start, Length) VALUES
  (1, 'qty', 0, 1, 1, 4), (1, 'total', 1, 0, 5, 8), (1, 'code', 2, 0, 13, 2), (1, 'name', 3, 0, 15, 10),
  (1, 'ratio', 4, 0, 25, 4);
INSERT INTO CSV_Format (FormatName, RecordSeparator, Delimiter, TargetObjects) VALUES ('prices', 10, 44, '*');
INSERT INTO CSV_Column (FormatId, ColumnName) VALUES (1, 'sku'), (1, 'price');
)";

} // namespace

class UserFormatsDBTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // The file the store uses inside dir_, so that shell scripts and the store work on the same
    // database.
    QString path;

    // Expects createNewDB() to have made the file already. openDB() may throw, which then ends the
    // test.
    std::unique_ptr<UserFormatsDB> openStore() {
        auto db = std::make_unique<UserFormatsDB>(dir_->path());
        db->openDB();
        return db;
    }

private slots:
    // Runs before each test and each data row. Replacing dir_ deletes the previous folder, so no
    // test sees another's file.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        path = dir_->filePath(QStringLiteral("UserFormats.db"));
    }

    void freshFileHasEveryTableAndColumn() {
        // Neither folder exists yet, so createNewDB() has to make the whole path.
        UserFormatsDB db(dir_->filePath(QStringLiteral("sub/folder")));
        QVERIFY(db.createNewDB());
        const QString file = db.getDBPathAndName();
        // The shell sorts the names down the columns and pads them, so the spaces are part of the
        // expected text.
        QCOMPARE(shell(file, ".tables"), QStringLiteral("CSV_Column         FIX_Column         FixedWidth_Column\n"
                                                        "CSV_Format         FIX_Format         FixedWidth_Format"));
        QCOMPARE(columnsOf(file, "FixedWidth_Format"),
                 QStringLiteral("Id INTEGER 1 - 1; FormatName TEXT 1 - 0; RecordSeparator BLOB 0 - 0; "
                                "TargetObjects TEXT 0 - 0; Convert2ASCII BOOLEAN 0 0 0; RemoveFirstRow BOOLEAN 0 0 0"));
        QCOMPARE(columnsOf(file, "FixedWidth_Column"),
                 QStringLiteral("Id INTEGER 1 - 1; FormatId INTEGER 1 - 0; FieldName TEXT 1 - 0; Type INTEGER 1 - 0; "
                                "Endianness INTEGER 1 - 0; Start INTEGER 0 - 0; Length INTEGER 0 - 0; "
                                "DisplayType INTEGER 0 8 0"));
        for (const char* table : {"CSV_Format", "FIX_Format"})
            QCOMPARE(columnsOf(file, table),
                     QStringLiteral("Id INTEGER 1 - 1; FormatName TEXT 1 - 0; RecordSeparator BLOB 0 - 0; "
                                    "Delimiter BLOB 0 - 0; TargetObjects TEXT 0 - 0; Convert2ASCII BOOLEAN 0 0 0; "
                                    "RemoveFirstRow BOOLEAN 0 0 0"));
        for (const char* table : {"CSV_Column", "FIX_Column"})
            QCOMPARE(columnsOf(file, table), QStringLiteral("Id INTEGER 1 - 1; FormatId INTEGER 1 - 0; "
                                                            "ColumnName TEXT 1 - 0; DisplayType INTEGER 0 8 0"));
        QVERIFY(shell(file, ".schema CSV_Column").contains(QLatin1String("'ColumnName'     TEXT NOT NULL UNIQUE")));

        // On a complete file the check must not write at all, not even the same content.
        const QByteArray before = fileHash(file);
        QVERIFY(db.checkForMissingColumns());
        QCOMPARE(fileHash(file), before);
    }

    void oldFileIsUpgradedOnceAndThenLeftAlone() {
        bool ok = false;
        // The shell creates the file before any store object has touched it.
        SqliteShell::run(path, QLatin1String(OLD_SCHEMA), &ok);
        QVERIFY(ok);
        UserFormatsDB db(dir_->path());
        QVERIFY(db.checkForMissingColumns());

        // Old type codes 0 to 3 move up by 5 and 4 stays: qty 0 becomes 5, name 3 becomes 8, ratio
        // keeps 4. The new DisplayType takes its default 8. The ordered subquery gives
        // group_concat a fixed order.
        QCOMPARE(shell(path, "SELECT group_concat(FieldName||'='||Type||'/'||DisplayType, ' ') FROM "
                             "(SELECT * FROM FixedWidth_Column ORDER BY Id);"),
                 QStringLiteral("qty=5/8 total=6/8 code=7/8 name=8/8 ratio=4/8"));
        QCOMPARE(shell(path, "SELECT group_concat(ColumnName||'/'||DisplayType, ' ') FROM CSV_Column;"),
                 QStringLiteral("sku/8 price/8"));
        for (const char* table : {"FixedWidth_Format", "CSV_Format", "FIX_Format"}) {
            // Columns added to an existing table come last, so the end of the layout is enough to
            // check.
            QVERIFY2(columnsOf(path, table).endsWith("Convert2ASCII BOOLEAN 0 0 0; RemoveFirstRow BOOLEAN 0 0 0"),
                     table);
        }
        QVERIFY(columnsOf(path, "FIX_Column").endsWith("DisplayType INTEGER 0 8 0"));

        // Reference for the second run, which uses a new object so that nothing remembered from
        // the first can be the reason it writes nothing.
        const QByteArray upgraded = fileHash(path);
        UserFormatsDB again(dir_->path());
        QVERIFY(again.checkForMissingColumns());
        QCOMPARE(fileHash(path), upgraded);

        // Read through the store, an upgraded file gives the records of today's codes.
        again.openDB();
        const QList<FixedWidthFormatObject> formats = again.getFixedWidthFormats();
        QCOMPARE(formats.size(), 1);
        QCOMPARE(formats[0].isRemoveFirstRow(), false);
        // The first field is qty, stored as 0 in the old file and read as 5 after the upgrade.
        QCOMPARE(again.getFixedWidthColumns(formats[0].getId()).first().getType(), 5);
    }

    void halfUpgradedFileIsNotRenumberedAgain() {
        // An earlier run added DisplayType to the fixed-width fields and renumbered them, then stopped
        // before the CSV and FIX columns; a Double field (3) was added afterwards.
        bool ok = false;
        // Code 3 has two meanings here. In the old numbering it becomes 8, but the row 'rate',
        // added after the renumbering, means today's Double. A decision based on codes below 4
        // would turn it into 8, so an existing DisplayType column must count as the sign that the
        // renumbering is done.
        SqliteShell::run(path,
                         QLatin1String(OLD_SCHEMA) +
                             QStringLiteral("ALTER TABLE FixedWidth_Column ADD DisplayType INTEGER DEFAULT 8;"
                                            "UPDATE FixedWidth_Column SET Type=Type+5 WHERE Type<4;"
                                            "INSERT INTO FixedWidth_Column (FormatId, FieldName, Type, Endianness, "
                                            "Start, Length, DisplayType) VALUES (1, 'rate', 3, 0, 29, 8, 3);"),
                         &ok);
        QVERIFY(ok);
        UserFormatsDB db(dir_->path());
        QVERIFY(db.checkForMissingColumns());
        QCOMPARE(shell(path, "SELECT group_concat(Type||'/'||DisplayType, ' ') FROM "
                             "(SELECT * FROM FixedWidth_Column ORDER BY Id);"),
                 QStringLiteral("5/8 6/8 7/8 8/8 4/8 3/3"));
        // The remaining tables must still be completed, although the fixed-width one was already
        // done.
        QVERIFY(columnsOf(path, "CSV_Column").endsWith("DisplayType INTEGER 0 8 0"));
    }

    void formatsRoundTripWithTheirBytesAndFlags() {
        // The temporary store is destroyed at the end of this statement, before openStore() opens
        // its own connection to the file.
        UserFormatsDB(dir_->path()).createNewDB();
        auto db = openStore();
        // An id of -1 marks a format not stored yet; adding it writes the new row's id into the
        // object. The separator 0x00 checks that a zero byte is kept as a value and not taken for
        // a missing one.
        FixedWidthFormatObject fixedWidth(-1, "records", 0x00, "plant/+/line", true);
        QVERIFY(db->addFixedWidthFormat(fixedWidth));
        QVERIFY(fixedWidth.getId() > 0);
        CSVFIXFormatObject fix(-1, "orders", 0x0A, 0x01, "fix/#", false);
        QVERIFY(db->addFIXFormat(fix));
        CSVFIXFormatObject csv(-1, "orders", 0x3B, 0x7C, "csv/#", true);
        QVERIFY2(db->addCSVFormat(csv), "the same name in another kind's table is accepted");

        // A second "orders" among the CSV formats breaks the table's UNIQUE name. The refused
        // object keeps -1, the error names the format, and the count stays at 1.
        CSVFIXFormatObject twin(-1, "orders", 0x0A, 0x2C, "", false);
        QVERIFY(!db->addCSVFormat(twin));
        QCOMPARE(twin.getId(), -1);
        QVERIFY(db->getLastError().contains(QLatin1String("orders")));
        QCOMPARE(db->getCSVFormatCount(), 1);

        // The bytes are stored as integers, never as blobs, so older files and other readers agree.
        QCOMPARE(shell(path, "SELECT typeof(RecordSeparator)||' '||RecordSeparator||' '||typeof(Delimiter)||' '||"
                             "Delimiter||' '||RemoveFirstRow FROM FIX_Format;"),
                 QStringLiteral("integer 10 integer 1 0"));

        const QList<FixedWidthFormatObject> fw = db->getFixedWidthFormats();
        QCOMPARE(fw.size(), 1);
        QCOMPARE(fw[0].getRecordSeparator(), qint8(0x00));
        QCOMPARE(fw[0].getTargetObjects(), QStringLiteral("plant/+/line"));
        QVERIFY(fw[0].isRemoveFirstRow());
        const QList<CSVFIXFormatObject> fixes = db->getFIXFormats();
        QCOMPARE(fixes[0].getFieldDelimiter(), qint8(0x01));
        const QList<CSVFIXFormatObject> csvs = db->getCSVFormats();
        QCOMPARE(csvs[0].getRecordSeparator(), qint8(0x3B));
        QCOMPARE(csvs[0].getFieldDelimiter(), qint8(0x7C));

        // The row is found by the id that adding put into csv, so the name itself can change.
        csv.setFormatName("prices");
        csv.setRemoveFirstRow(false);
        QVERIFY(db->updateCSVFormat(csv));
        QCOMPARE(db->getCSVFormats()[0].getFormatName(), QStringLiteral("prices"));
        QVERIFY(!db->getCSVFormats()[0].isRemoveFirstRow());

        // Renaming onto another format's name is refused and changes nothing.
        CSVFIXFormatObject second(-1, "zeta", 0x0A, 0x2C, "", false);
        QVERIFY(db->addCSVFormat(second));
        second.setFormatName("prices");
        QVERIFY(!db->updateCSVFormat(second));
        // Index 1 because formats come sorted by name: prices, then zeta.
        QCOMPARE(db->getCSVFormats()[1].getFormatName(), QStringLiteral("zeta"));
    }

    void formatsAndColumnsComeInAStableOrder() {
        UserFormatsDB(dir_->path()).createNewDB();
        auto db = openStore();
        // Inserted out of order on purpose: beta goes in first and must come out last.
        for (const char* name : {"beta", "Alpha", "alpha"}) {
            CSVFIXFormatObject format(-1, name, 0x0A, 0x2C, "", false);
            QVERIFY(db->addCSVFormat(format));
        }
        QStringList names;
        for (const CSVFIXFormatObject& f : db->getCSVFormats())
            names << f.toString();
        QCOMPARE(names, QStringList({"Alpha", "alpha", "beta"}));

        const int id = db->getCSVFormats()[0].getId();
        // The column objects carry -1 as format id; saving assigns the id given as argument, as
        // getFormatId() shows below. CSV columns keep the order of the list, so "B" stays ahead of
        // "A".
        QVERIFY(
            db->saveCSVColumnsForAFormat(id, {CSVFIXColumnObject(-1, -1, "B", 5), CSVFIXColumnObject(-1, -1, "A", 3)}));
        const QList<CSVFIXColumnObject> columns = db->getCSVColumns(id);
        QCOMPARE(columns.size(), 2);
        QCOMPARE(columns[0].getColumnName(), QStringLiteral("B"));
        QCOMPARE(columns[0].getDisplayType(), 5);
        QCOMPARE(columns[0].getFormatId(), id);
        QCOMPARE(columns[1].getColumnName(), QStringLiteral("A"));

        FixedWidthFormatObject fw(-1, "rec", 0x0A, "", false);
        QVERIFY(db->addFixedWidthFormat(fw));
        // Unlike CSV columns, fixed-width fields come back by start position: saved as 9, 1, 5 and
        // read as 1, 5, 9.
        QVERIFY(
            db->saveFixedWidthColumnsForAFormat(fw.getId(), {FixedWidthColumnObject(-1, -1, "third", 8, 0, 9, 3, 8),
                                                             FixedWidthColumnObject(-1, -1, "first", 5, 1, 1, 4, 5),
                                                             FixedWidthColumnObject(-1, -1, "second", 7, 0, 5, 2, 7)}));
        QStringList fields;
        for (const FixedWidthColumnObject& c : db->getFixedWidthColumns(fw.getId()))
            fields << QStringLiteral("%1@%2+%3 %4/%5/%6")
                          .arg(c.getColumnName())
                          .arg(c.getStartPos())
                          .arg(c.getLength())
                          .arg(c.getType())
                          .arg(c.getEndianness())
                          .arg(c.getDisplayType());
        QCOMPARE(fields, QStringList({"first@1+4 5/1/5", "second@5+2 7/0/7", "third@9+3 8/0/8"}));
    }

    // CSV and FIX columns live in separate tables under the same naming rule, so one test body
    // runs for both.
    void columnNameOfAnotherFormatIsRefusedBeforeAnythingChanges_data() {
        QTest::addColumn<bool>("fix");
        QTest::newRow("CSV") << false;
        QTest::newRow("FIX") << true;
    }
    void columnNameOfAnotherFormatIsRefusedBeforeAnythingChanges() {
        QFETCH(bool, fix);
        UserFormatsDB(dir_->path()).createNewDB();
        auto db = openStore();
        // These three lambdas pick the CSV or FIX method by the row's flag; the rest of the test
        // does not need to know the kind.
        const auto add = [&](CSVFIXFormatObject& f) { return fix ? db->addFIXFormat(f) : db->addCSVFormat(f); };
        const auto save = [&](int id, const QList<CSVFIXColumnObject>& c) {
            return fix ? db->saveFIXColumnsForAFormat(id, c) : db->saveCSVColumnsForAFormat(id, c);
        };
        const auto names = [&](int id) {
            QStringList out;
            for (const CSVFIXColumnObject& c : fix ? db->getFIXColumns(id) : db->getCSVColumns(id))
                out << c.getColumnName();
            return out;
        };
        CSVFIXFormatObject first(-1, "first", 0x0A, 0x2C, "", false);
        CSVFIXFormatObject second(-1, "second", 0x0A, 0x2C, "", false);
        QVERIFY(add(first) && add(second));
        QVERIFY(save(first.getId(), {CSVFIXColumnObject(-1, -1, "id", 5), CSVFIXColumnObject(-1, -1, "price", 3)}));
        QVERIFY(save(second.getId(), {CSVFIXColumnObject(-1, -1, "sku", 8)}));
        // Taken once both formats have their columns, as the state that the two refused saves must
        // leave untouched.
        const QByteArray before = fileHash(path);

        // "qty" is free but "price" belongs to the first format. The list is refused as a whole,
        // so "qty" must not be inserted and "sku" must not be lost. The error names both the
        // column and the format that owns it.
        QVERIFY(!save(second.getId(), {CSVFIXColumnObject(-1, -1, "qty", 5), CSVFIXColumnObject(-1, -1, "price", 3)}));
        QVERIFY2(db->getLastError().contains(QLatin1String("\"price\"")) &&
                     db->getLastError().contains(QLatin1String("\"first\"")),
                 qPrintable(db->getLastError()));
        // A name repeated within one list is refused too, although no other format uses it.
        QVERIFY(!save(second.getId(), {CSVFIXColumnObject(-1, -1, "qty", 5), CSVFIXColumnObject(-1, -1, "qty", 3)}));
        QVERIFY(db->getLastError().contains(QLatin1String("\"qty\"")));

        QCOMPARE(names(first.getId()), QStringList({"id", "price"}));
        QCOMPARE(names(second.getId()), QStringList({"sku"}));
        QCOMPARE(fileHash(path), before);

        // Saving a format's own names again is no repetition.
        QVERIFY(save(first.getId(), {CSVFIXColumnObject(-1, -1, "price", 3), CSVFIXColumnObject(-1, -1, "id", 5)}));
        // The new list replaces the old rows, so its order counts: price now comes before id.
        QCOMPARE(names(first.getId()), QStringList({"price", "id"}));
    }

    // The uniqueness rule for CSV and FIX column names does not apply here: FieldName has no
    // UNIQUE constraint, so two formats can both have an "id" field.
    void fixedWidthFormatsMayShareFieldNames() {
        UserFormatsDB(dir_->path()).createNewDB();
        auto db = openStore();
        FixedWidthFormatObject a(-1, "a", 0x0A, "", false), b(-1, "b", 0x0A, "", false);
        QVERIFY(db->addFixedWidthFormat(a) && db->addFixedWidthFormat(b));
        QVERIFY(db->saveFixedWidthColumnsForAFormat(a.getId(), {FixedWidthColumnObject(-1, -1, "id", 5, 0, 1, 4, 5)}));
        QVERIFY(db->saveFixedWidthColumnsForAFormat(b.getId(), {FixedWidthColumnObject(-1, -1, "id", 5, 0, 1, 4, 5)}));
        QCOMPARE(db->getFixedWidthColumns(b.getId()).size(), 1);
    }

    void failingWritesLeaveTheFileAsItWas() {
        UserFormatsDB(dir_->path()).createNewDB();
        auto db = openStore();
        CSVFIXFormatObject csv(-1, "csv", 0x0A, 0x2C, "", false);
        FixedWidthFormatObject fw(-1, "fw", 0x0A, "", false);
        QVERIFY(db->addCSVFormat(csv) && db->addFixedWidthFormat(fw));
        // Both formats get a column before the failures, so that a lost row can be noticed
        // afterwards.
        QVERIFY(db->saveCSVColumnsForAFormat(csv.getId(), {CSVFIXColumnObject(-1, -1, "a", 8)}));
        QVERIFY(db->saveFixedWidthColumnsForAFormat(fw.getId(), {FixedWidthColumnObject(-1, -1, "f", 8, 0, 1, 2, 8)}));
        bool ok = false;
        // Triggers are stored in the database file, so they also act on the store's own connection
        // and make its statements fail in the middle of an operation. The WHEN clause limits the
        // insert failures to the name 'boom'; the deletes of a format row fail in every case.
        SqliteShell::run(path,
                         "CREATE TRIGGER failInsert BEFORE INSERT ON CSV_Column WHEN NEW.ColumnName='boom' "
                         "BEGIN SELECT RAISE(ABORT, 'injected insert failure'); END;"
                         "CREATE TRIGGER failFieldInsert BEFORE INSERT ON FixedWidth_Column WHEN NEW.FieldName='boom' "
                         "BEGIN SELECT RAISE(ABORT, 'injected insert failure'); END;"
                         "CREATE TRIGGER failDelete BEFORE DELETE ON CSV_Format "
                         "BEGIN SELECT RAISE(ABORT, 'injected delete failure'); END;"
                         "CREATE TRIGGER failFieldDelete BEFORE DELETE ON FixedWidth_Format "
                         "BEGIN SELECT RAISE(ABORT, 'injected delete failure'); END;",
                         &ok);
        QVERIFY(ok);
        // Must follow the triggers, since creating them changes the file.
        const QByteArray before = fileHash(path);

        // "b" passes its insert before "boom" fails. The save therefore has to be undone as a
        // whole, and the earlier column "a" must still be there at the end.
        QVERIFY(!db->saveCSVColumnsForAFormat(
            csv.getId(), {CSVFIXColumnObject(-1, -1, "b", 8), CSVFIXColumnObject(-1, -1, "boom", 8)}));
        QVERIFY(db->getLastError().contains(QLatin1String("injected insert failure")));
        QVERIFY(
            !db->saveFixedWidthColumnsForAFormat(fw.getId(), {FixedWidthColumnObject(-1, -1, "boom", 8, 0, 1, 2, 8)}));
        // The format row cannot be deleted, so its columns must survive as well; a format stripped
        // of its columns would be a half-done delete.
        QVERIFY(!db->deleteCSVFormat(csv));
        QVERIFY(db->getLastError().contains(QLatin1String("injected delete failure")));
        QVERIFY(!db->deleteFixedWidthFormat(fw));

        QCOMPARE(fileHash(path), before);
        QCOMPARE(db->getCSVColumns(csv.getId()).first().getColumnName(), QStringLiteral("a"));
        QCOMPARE(db->getFixedWidthColumns(fw.getId()).size(), 1);
    }

    void deleteRemovesColumnsAndIdsAreNotReused() {
        UserFormatsDB(dir_->path()).createNewDB();
        auto db = openStore();
        CSVFIXFormatObject first(-1, "first", 0x0A, 0x2C, "", false);
        QVERIFY(db->addCSVFormat(first));
        QVERIFY(db->saveCSVColumnsForAFormat(first.getId(), {CSVFIXColumnObject(-1, -1, "x", 8)}));
        QVERIFY(db->deleteCSVFormat(first));
        QCOMPARE(db->getCSVFormatCount(), 0);
        // The columns must go with their format. Left behind, "x" would stay taken through the
        // UNIQUE column name.
        QCOMPARE(shell(path, "SELECT count(*) FROM CSV_Column;"), QStringLiteral("0"));
        CSVFIXFormatObject next(-1, "next", 0x0A, 0x2C, "", false);
        QVERIFY(db->addCSVFormat(next));
        // The table is empty at this point, and an ordinary integer key would start again at 1.
        // AUTOINCREMENT keeps counting, so an old id cannot come to mean a new format.
        QVERIFY(next.getId() > first.getId());
        // The deleted format's column name is free again.
        QVERIFY(db->saveCSVColumnsForAFormat(next.getId(), {CSVFIXColumnObject(-1, -1, "x", 8)}));
    }

    void withoutAConnectionOperationsFailQuietly() {
        UserFormatsDB db(dir_->path());
        // Closing a store that was never opened must do no harm; the calls below then run without
        // a connection.
        db.closeDB();
        QVERIFY(db.getCSVFormats().isEmpty());
        QCOMPARE(db.getFIXFormatCount(), 0);
        CSVFIXFormatObject format;
        QVERIFY(!db.addCSVFormat(format));
        // A format created without arguments has id -1, and a failed add must leave it so.
        QCOMPARE(format.getId(), -1);
        // Even an empty list must report failure here, or the caller would take it for saved.
        QVERIFY(!db.saveCSVColumnsForAFormat(1, {}));
        QVERIFY(!db.getLastError().isEmpty());
        db.createNewDB();
        db.openDB();
        // Closed twice in a row: the second call must find nothing to do, and reading afterwards
        // gives an empty list.
        db.closeDB();
        db.closeDB();
        QVERIFY(db.getFixedWidthFormats().isEmpty());

        // Folders cannot be created under /proc, so this path fails whatever the user's rights.
        // openDB() reports that with an exception, while createNewDB() and
        // checkForMissingColumns() return false.
        UserFormatsDB nowhere(QStringLiteral("/proc/no-such-folder"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, nowhere.openDB());
        QVERIFY(!nowhere.createNewDB());
        QVERIFY(!nowhere.checkForMissingColumns());
    }

    void fieldTypesAreTheChoiceListInOrder() {
        UserFormatsDB db(dir_->path());
        const QList<StringIntObject>& types = db.getAllFieldTypes();
        // Compares addresses, not contents: both calls must return a reference to the same list
        // object.
        QCOMPARE(&types, &db.getAllFieldTypes());
        QStringList shown;
        for (const StringIntObject& t : types)
            shown << QStringLiteral("%1=%2").arg(t.getName()).arg(t.getValue());
        // The order is alphabetical and also ascending by code. These are the codes that the
        // upgrade test expects in the file, where an old 0 became 5, shown here as Integer.
        QCOMPARE(shown, QStringList({"Double=3", "Float=4", "Integer=5", "Long=6", "Short=7", "String=8"}));
    }
};

TOLVEX_TEST_MAIN_CORE(UserFormatsDBTest)
#include "UserFormatsDBTest.moc"
