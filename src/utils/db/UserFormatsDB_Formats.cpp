/*
 * Stores, changes, deletes and reads the user's formats and their columns, kept as pairs of a
 * format table and a column table. CSV and FIX share one set of methods, steered by a
 * DelimitedKind that names the two tables, while fixed-width formats have their own statements
 * because their fields differ. Each public call ends up in runOperation, which opens the database,
 * runs the work as a lambda and turns an exception into a false result. Names are checked before
 * anything is written, so a clash is reported with a readable text and the stored rows stay as
 * they were.
 */
#include "utils/db/UserFormatsDB.h"

#include "db/SqlError.h"
#include "db/SqlTransaction.h"
#include "utils/handlers/Logger.h"
#include "utils/lang/LanguageBundle.h"

#include <QSet>
#include <QSqlQuery>

// The format table comes first, the column table second. Both go into the SQL text as they stand,
// so they must match the names in UserFormatsSchema.
const UserFormatsDB::DelimitedKind UserFormatsDB::CSV_KIND = {"CSV_Format", "CSV_Column"};
const UserFormatsDB::DelimitedKind UserFormatsDB::FIX_KIND = {"FIX_Format", "FIX_Column"};

namespace {

// Some fixed-width statements below spell these table names out in their SQL, so a renamed table
// has to be changed there as well.
constexpr const char* FIXED_WIDTH_FORMAT = "FixedWidth_Format";
constexpr const char* FIXED_WIDTH_COLUMN = "FixedWidth_Column";

void log(const char* method, const QString& text = QString()) {
    Logger::log(QLatin1String(UserFormatsDB::MY_NAME), QLatin1String(method), text);
}

// Puts a table name in place of %1. SQL cannot bind a table name to a question mark, so it becomes
// part of the text, while values go through the bound list given to run.
QString sql(const char* pattern, const char* table) {
    return QString::fromLatin1(pattern).arg(QLatin1String(table));
}

QString label(const char* key, const QStringList& args) {
    return LanguageBundle::load(QLatin1String(LanguageBundle::UTILS))->format(QLatin1String(key), args);
}

// Separators and delimiters are stored as the byte's value; a value some other writer left as a one-byte
// blob reads the same.
qint8 byteOf(const QVariant& value) {
    // A one-byte blob is the character itself: a blob holding a comma gives 44. A blob of another
    // length is read as decimal text, so the two bytes "44" give 44 too, and an empty blob or one
    // that is not a number gives 0.
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return bytes.size() == 1 ? qint8(bytes.at(0)) : qint8(bytes.toInt());
    }
    // An integer is cut to a signed byte: 200 becomes -56, and is written back as -56, which reads
    // the same next time. NULL gives 0.
    return qint8(value.toInt());
}

// Fields are fetched by column name, so the order of columns in the table does not matter. That
// helps with older files, where a column added later stands last. A NULL RemoveFirstRow reads as
// false.
CSVFIXFormatObject readDelimitedFormat(const QSqlQuery& row) {
    return CSVFIXFormatObject(row.value("Id").toInt(), row.value("FormatName").toString(),
                              byteOf(row.value("RecordSeparator")), byteOf(row.value("Delimiter")),
                              row.value("TargetObjects").toString(), row.value("RemoveFirstRow").toInt() != 0);
}

FixedWidthFormatObject readFixedWidthFormat(const QSqlQuery& row) {
    return FixedWidthFormatObject(row.value("Id").toInt(), row.value("FormatName").toString(),
                                  byteOf(row.value("RecordSeparator")), row.value("TargetObjects").toString(),
                                  row.value("RemoveFirstRow").toInt() != 0);
}

// The order must match the column list of the insert and the set list of the update in the
// delimited methods, since the values are bound by position. An update appends the Id behind them
// for its where clause.
QVariantList delimitedFormatValues(const CSVFIXFormatObject& f) {
    return {f.getFormatName(), int(f.getRecordSeparator()), int(f.getFieldDelimiter()), f.getTargetObjects(),
            f.isRemoveFirstRow() ? 1 : 0};
}

// Same positional rule as for the delimited formats, but without a delimiter, as FixedWidth_Format
// has no such column.
QVariantList fixedWidthFormatValues(const FixedWidthFormatObject& f) {
    return {f.getFormatName(), int(f.getRecordSeparator()), f.getTargetObjects(), f.isRemoveFirstRow() ? 1 : 0};
}

} // namespace

// Frame around each database operation: log the method, make sure the database is open, do the
// work, then record success. Anything derived from std::exception that is thrown on the way,
// including a refused name, goes to fail and gives false; a lambda therefore reports an error by
// throwing.
bool UserFormatsDB::runOperation(const char* method, bool compact, const std::function<void()>& work) {
    log(method);
    try {
        requireOpen();
        work();
        succeed();
    } catch (const std::exception& e) {
        fail(method, e);
        return false;
    }
    // Reached after success alone, and after the lambda has returned, so a transaction inside the
    // work is over by then. The updates, deletes and column saves ask for this step, the adds and
    // reads do not. The result is true whatever this step achieves.
    if (compact)
        handleOptimizeDB();
    return true;
}

// ---- adding and updating formats

void UserFormatsDB::refuseTakenFormatName(const char* formatTable, const QString& name, int ownId) {
    // The format's own row is left out by its Id, so an update that keeps its name passes: format
    // 5 named "Orders" may be saved as "Orders", while format 6 may not take that name. The
    // comparison is case-sensitive, as is SQLite's default. FormatName is also UNIQUE in the
    // table; asking first gives the user a clear message instead of a constraint error.
    QSqlQuery query = run(sql("select Id from %1 where FormatName=? and Id<>?; ", formatTable), {name, ownId});
    if (query.next())
        throw SqlError(label("popup.formatnameinuse", {name}));
}

// The id goes both ways: on entry it is the row the name check leaves out, on return the Id the
// database gave the new row. The check must therefore come before the id is overwritten.
void UserFormatsDB::insertFormat(const char* formatTable, const QString& insert, const QVariantList& values,
                                 const QString& name, int& id, const char* method) {
    refuseTakenFormatName(formatTable, name, id);
    run(insert, values);
    // The new Id is found through the name, which is UNIQUE, so the loop meets at most one row.
    QSqlQuery query = run(sql("select * from %1 where FormatName=?; ", formatTable), {name});
    while (query.next()) {
        id = query.value("Id").toInt();
        log(method, QStringLiteral("Id = %1 : FormatName = %2").arg(id).arg(query.value("FormatName").toString()));
    }
}

bool UserFormatsDB::addFixedWidthFormat(FixedWidthFormatObject& format) {
    // The lambda works on a copy of the id, and the format receives it once the whole operation
    // has succeeded. After a failure the caller's object still has its former id.
    int id = format.getId();
    const bool ok = runOperation("addFixedWidthFormat", false, [&] {
        insertFormat(FIXED_WIDTH_FORMAT,
                     QStringLiteral("insert into FixedWidth_Format (FormatName, RecordSeparator, TargetObjects, "
                                    "RemoveFirstRow) values (?,?,?,?); "),
                     fixedWidthFormatValues(format), format.getFormatName(), id, "addFixedWidthFormat");
    });
    if (ok)
        format.setId(id);
    return ok;
}

bool UserFormatsDB::addDelimitedFormat(const DelimitedKind& kind, CSVFIXFormatObject& format, const char* method) {
    // As with fixed-width formats, the caller's object is changed on success and not before.
    int id = format.getId();
    const bool ok = runOperation(method, false, [&] {
        insertFormat(kind.formatTable,
                     sql("insert into %1 (FormatName, RecordSeparator, Delimiter, TargetObjects, RemoveFirstRow) "
                         "values (?,?,?,?,?); ",
                         kind.formatTable),
                     delimitedFormatValues(format), format.getFormatName(), id, method);
    });
    if (ok)
        format.setId(id);
    return ok;
}

bool UserFormatsDB::addCSVFormat(CSVFIXFormatObject& format) {
    return addDelimitedFormat(CSV_KIND, format, "addCSVFormat");
}

bool UserFormatsDB::addFIXFormat(CSVFIXFormatObject& format) {
    return addDelimitedFormat(FIX_KIND, format, "addFIXFormat");
}

bool UserFormatsDB::updateFixedWidthFormat(const FixedWidthFormatObject& format) {
    return runOperation("updateFixedWidthFormat", true, [&] {
        // The format's own Id is passed, so changing just the separator or the target objects is
        // not refused because of the unchanged name.
        refuseTakenFormatName(FIXED_WIDTH_FORMAT, format.getFormatName(), format.getId());
        // The values fill the first four marks and the appended Id the fifth. An Id that is not in
        // the table matches no row, which SQL does not treat as an error.
        run(QStringLiteral("update FixedWidth_Format set FormatName=?, RecordSeparator=?, TargetObjects=?, "
                           "RemoveFirstRow=? where Id=?; "),
            fixedWidthFormatValues(format) << format.getId());
    });
}

bool UserFormatsDB::updateDelimitedFormat(const DelimitedKind& kind, const CSVFIXFormatObject& format,
                                          const char* method) {
    return runOperation(method, true, [&] {
        refuseTakenFormatName(kind.formatTable, format.getFormatName(), format.getId());
        // Five values and then the Id, one more than for fixed width because of the delimiter.
        run(sql("update %1 set FormatName=?, RecordSeparator=?, Delimiter=?, TargetObjects=?, RemoveFirstRow=? "
                "where Id=?; ",
                kind.formatTable),
            delimitedFormatValues(format) << format.getId());
    });
}

bool UserFormatsDB::updateCSVFormat(const CSVFIXFormatObject& format) {
    return updateDelimitedFormat(CSV_KIND, format, "updateCSVFormat");
}

bool UserFormatsDB::updateFIXFormat(const CSVFIXFormatObject& format) {
    return updateDelimitedFormat(FIX_KIND, format, "updateFIXFormat");
}

// ---- deleting formats

bool UserFormatsDB::deleteFormat(const char* formatTable, const char* columnTable, int id, const char* method) {
    return runOperation(method, true, [&] {
        // Both deletes belong to one transaction, so a format is not removed without its columns
        // or the other way round. The tables declare no foreign key, hence the columns have to be
        // deleted explicitly; left behind, their names would stay taken for other CSV or FIX
        // formats.
        SqlTransaction transaction(conn);
        run(sql("delete from %1 where FormatId=?; ", columnTable), {id});
        run(sql("delete from %1 where Id=?; ", formatTable), {id});
        transaction.commit();
    });
}

// The Id alone decides what is deleted; the other fields of the object are not looked at.
bool UserFormatsDB::deleteCSVFormat(const CSVFIXFormatObject& format) {
    return deleteFormat(CSV_KIND.formatTable, CSV_KIND.columnTable, format.getId(), "deleteCSVFormat");
}

bool UserFormatsDB::deleteFIXFormat(const CSVFIXFormatObject& format) {
    return deleteFormat(FIX_KIND.formatTable, FIX_KIND.columnTable, format.getId(), "deleteFIXFormat");
}

bool UserFormatsDB::deleteFixedWidthFormat(const FixedWidthFormatObject& format) {
    return deleteFormat(FIXED_WIDTH_FORMAT, FIXED_WIDTH_COLUMN, format.getId(), "deleteFixedWidthFormat");
}

// ---- saving columns

void UserFormatsDB::refuseRepeatedColumnNames(const DelimitedKind& kind, int formatId,
                                              const QList<CSVFIXColumnObject>& columns) {
    // ColumnName is UNIQUE over the whole column table, not per format, so a name can clash in two
    // ways: twice in the new list, or with a column of another format. The set finds the first,
    // the query the second. With "Price", "Qty", "Price" the third entry is refused.
    QSet<QString> seen;
    // Rows of the format being saved are left out because replaceColumns deletes them anyway. The
    // left join still finds a column whose format row is gone; an inner join would miss it and the
    // insert would then fail on the UNIQUE rule.
    const QString holderOf =
        QStringLiteral("select c.FormatId, f.FormatName from %1 c left join %2 f on f.Id=c.FormatId "
                       "where c.ColumnName=? and c.FormatId<>?; ")
            .arg(QLatin1String(kind.columnTable), QLatin1String(kind.formatTable));
    for (const CSVFIXColumnObject& column : columns) {
        const QString& name = column.getColumnName();
        if (seen.contains(name))
            throw SqlError(label("popup.columnnamerepeated", {name}));
        seen.insert(name);
        QSqlQuery holder = run(holderOf, {name, formatId});
        if (holder.next()) {
            // Without a format row the joined name is NULL, so the message shows the FormatId,
            // such as "12", in its place.
            const QString owner =
                holder.value(1).isNull() ? QString::number(holder.value(0).toInt()) : holder.value(1).toString();
            throw SqlError(label("popup.columnnameinuse", {name, owner}));
        }
    }
}

// Saves by deleting the format's columns and inserting the given list, so an empty list leaves the
// format without columns, and columns get new Ids with each save. The rows must hold their values
// in the order of the insert's column list.
void UserFormatsDB::replaceColumns(const char* columnTable, const char* nameColumn, int formatId, const QString& insert,
                                   const QList<QVariantList>& rows, const char* method) {
    SqlTransaction transaction(conn);
    // The old rows must go first, or a CSV or FIX column that keeps its name would collide with
    // its own former row. An insert that throws skips the commit below.
    run(sql("delete from %1 where FormatId=?; ", columnTable), {formatId});
    for (const QVariantList& values : rows)
        run(insert, values);
    transaction.commit();
    // Reads the rows back for the log, which then shows the Ids the database assigned. The name
    // column is passed in because it is called FieldName for fixed width and ColumnName otherwise.
    QSqlQuery stored = run(sql("select * from %1 where FormatId=? order by Id; ", columnTable), {formatId});
    while (stored.next())
        log(method, QStringLiteral("FormatId = %1 : Id = %2 : %3 = %4")
                        .arg(formatId)
                        .arg(stored.value("Id").toInt())
                        .arg(QLatin1String(nameColumn), stored.value(nameColumn).toString()));
}

bool UserFormatsDB::saveDelimitedColumns(const DelimitedKind& kind, int formatId,
                                         const QList<CSVFIXColumnObject>& columns, const char* method) {
    return runOperation(method, true, [&] {
        // Runs before replaceColumns, so a refused name leaves the stored columns untouched.
        refuseRepeatedColumnNames(kind, formatId, columns);
        QList<QVariantList> rows;
        // The column's own Id is not used, as the database assigns a new one. List order turns
        // into Id order, which getDelimitedColumns relies on to return the columns as they were
        // saved.
        for (const CSVFIXColumnObject& column : columns)
            rows.append({formatId, column.getColumnName(), column.getDisplayType()});
        replaceColumns(kind.columnTable, "ColumnName", formatId,
                       sql("insert into %1 (FormatId, ColumnName, DisplayType) values (?,?,?); ", kind.columnTable),
                       rows, method);
    });
}

bool UserFormatsDB::saveCSVColumnsForAFormat(int formatId, const QList<CSVFIXColumnObject>& columns) {
    return saveDelimitedColumns(CSV_KIND, formatId, columns, "saveCSVColumnsForAFormat");
}

bool UserFormatsDB::saveFIXColumnsForAFormat(int formatId, const QList<CSVFIXColumnObject>& columns) {
    return saveDelimitedColumns(FIX_KIND, formatId, columns, "saveFIXColumnsForAFormat");
}

bool UserFormatsDB::saveFixedWidthColumnsForAFormat(int formatId, const QList<FixedWidthColumnObject>& columns) {
    const char* method = "saveFixedWidthColumnsForAFormat";
    // No check for repeated names here: FieldName is not UNIQUE, so fields may share a name,
    // within one format or across several.
    return runOperation(method, true, [&] {
        QList<QVariantList> rows;
        for (const FixedWidthColumnObject& c : columns)
            rows.append({formatId, c.getColumnName(), c.getType(), c.getEndianness(), c.getStartPos(), c.getLength(),
                         c.getDisplayType()});
        replaceColumns(FIXED_WIDTH_COLUMN, "FieldName", formatId,
                       QStringLiteral("insert into FixedWidth_Column (FormatId, FieldName, Type, Endianness, Start, "
                                      "Length, DisplayType) values (?,?,?,?,?,?,?); "),
                       rows, method);
    });
}

// ---- reading: a failing read gives what it read so far

int UserFormatsDB::countRows(const char* table, const char* method) {
    // Stays 0 when the operation fails, so a caller cannot tell a failed count from an empty table
    // by the result.
    int count = 0;
    runOperation(method, false, [&] {
        QSqlQuery query = run(sql("select count(*) from %1", table));
        count = query.next() ? query.value(0).toInt() : 0;
        log(method, QStringLiteral("%1 Count = %2").arg(QLatin1String(table)).arg(count));
    });
    return count;
}

int UserFormatsDB::getCSVFormatCount() {
    return countRows(CSV_KIND.formatTable, "getCSVFormatCount");
}

int UserFormatsDB::getFIXFormatCount() {
    return countRows(FIX_KIND.formatTable, "getFIXFormatCount");
}

int UserFormatsDB::getFixedWidthFormatCount() {
    return countRows(FIXED_WIDTH_FORMAT, "getFixedWidthFormatCount");
}

QList<CSVFIXFormatObject> UserFormatsDB::getDelimitedFormats(const DelimitedKind& kind, const char* method) {
    // Declared outside the lambda, so rows appended before an exception are still returned. The
    // sort is by SQLite's default byte order, which puts "Zeta" before "alpha".
    QList<CSVFIXFormatObject> formats;
    runOperation(method, false, [&] {
        QSqlQuery rows = run(sql("select * from %1 ORDER BY FormatName ASC, Id ASC; ", kind.formatTable));
        while (rows.next())
            formats.append(readDelimitedFormat(rows));
    });
    return formats;
}

QList<CSVFIXFormatObject> UserFormatsDB::getCSVFormats() {
    return getDelimitedFormats(CSV_KIND, "getCSVFormats");
}

QList<CSVFIXFormatObject> UserFormatsDB::getFIXFormats() {
    return getDelimitedFormats(FIX_KIND, "getFIXFormats");
}

QList<FixedWidthFormatObject> UserFormatsDB::getFixedWidthFormats() {
    QList<FixedWidthFormatObject> formats;
    runOperation("getFixedWidthFormats", false, [&] {
        QSqlQuery rows = run(QStringLiteral("select * from FixedWidth_Format ORDER BY FormatName ASC, Id ASC; "));
        while (rows.next())
            formats.append(readFixedWidthFormat(rows));
    });
    return formats;
}

QList<CSVFIXColumnObject> UserFormatsDB::getDelimitedColumns(const DelimitedKind& kind, int formatId,
                                                             const char* method) {
    QList<CSVFIXColumnObject> columns;
    runOperation(method, false, [&] {
        // Id order is the order in which the columns were saved. A format without columns, or an
        // unknown formatId, gives an empty list.
        QSqlQuery rows = run(sql("select * from %1 where FormatId=? ORDER BY Id ASC; ", kind.columnTable), {formatId});
        while (rows.next())
            columns.append(CSVFIXColumnObject(rows.value("Id").toInt(), formatId, rows.value("ColumnName").toString(),
                                              rows.value("DisplayType").toInt()));
    });
    return columns;
}

QList<CSVFIXColumnObject> UserFormatsDB::getCSVColumns(int formatId) {
    return getDelimitedColumns(CSV_KIND, formatId, "getCSVColumns");
}

QList<CSVFIXColumnObject> UserFormatsDB::getFIXColumns(int formatId) {
    return getDelimitedColumns(FIX_KIND, formatId, "getFIXColumns");
}

QList<FixedWidthColumnObject> UserFormatsDB::getFixedWidthColumns(int formatId) {
    QList<FixedWidthColumnObject> columns;
    runOperation("getFixedWidthColumns", false, [&] {
        // Sorted by position in the record and not by the order of saving: fields saved with Start
        // 10 and then 0 come back as 0, 10. Equal starts fall back to Id order. A NULL Start sorts
        // first in SQLite and reads as 0.
        QSqlQuery rows =
            run(QStringLiteral("select * from FixedWidth_Column where FormatId=? ORDER BY Start ASC, Id ASC; "),
                {formatId});
        while (rows.next())
            columns.append(FixedWidthColumnObject(rows.value("Id").toInt(), formatId,
                                                  rows.value("FieldName").toString(), rows.value("Type").toInt(),
                                                  rows.value("Endianness").toInt(), rows.value("Start").toInt(),
                                                  rows.value("Length").toInt(), rows.value("DisplayType").toInt()));
    });
    return columns;
}
