/*
 * Turns delimited text into a table by gathering settings and handing them, with the full text, to
 * a DelimitedTableLoader. Both parse() overloads fill the same fields and end in createTable(),
 * and the two commands flip a flag and take the same path, so a rebuild starts from the whole
 * payload again. startTable() in the base class drives the loading and has tableFinished() called
 * at its end, which feeds the column names back into colNames for the next build.
 */
#include "utils/gui/panels/viewers/CSVViewerPanel.h"

#include "utils/handlers/Logger.h"
#include "utils/models/payloadtables/DelimitedTableLoader.h"
#include "utils/models/payloadtables/UserFormatTableModel.h"
#include "utils/objects/constants/CmdsConstants.h"

CSVViewerPanel::CSVViewerPanel(const QString& dataStr, QWidget* parent, ActionListener* parentAL)
    : CSVViewerPanel(MY_NAME, dataStr, parent, parentAL) {}

CSVViewerPanel::CSVViewerPanel(const char* myName, const QString& dataStr, QWidget* parent, ActionListener* parentAL,
                               DelimitedTextReader::Delimiter kind)
    : PayloadTableViewerPanel(myName, parent, parentAL), dataStr(dataStr), kind_(kind) {}

void CSVViewerPanel::parse(bool useFirstRow, qint8 delimiter, qint8 separator) {
    Logger::log(QLatin1String(myName()), QStringLiteral("parse"),
                QStringLiteral("(boolean useFirstRowAsHeader, byte fieldDelimiter, byte recordSeparator)"));
    useFirstRowAsHeader = useFirstRow;
    fieldDelimiter = delimiter;
    recordSeparator = separator;
    removeFirstRow = false;
    // An empty colNames leaves the naming to the loader; names kept from an earlier build would
    // otherwise be passed along.
    colNames.reset();
    createTable();
}

void CSVViewerPanel::parse(bool remove, const CSVFIXFormatObject& cffo, const QList<CSVFIXColumnObject>& cfco) {
    Logger::log(QLatin1String(myName()), QStringLiteral("parse"),
                QStringLiteral("(boolean removeFirstRow, CSVFIXFormatObject cffo, ArrayList cfco) format=") +
                    cffo.getFormatName());
    fieldDelimiter = cffo.getFieldDelimiter();
    recordSeparator = cffo.getRecordSeparator();
    useFirstRowAsHeader = false;
    removeFirstRow = remove;
    // Names and types are collected in one loop, so entry i of both lists belongs to column i.
    QStringList names;
    columnType.clear();
    for (const CSVFIXColumnObject& column : cfco) {
        names << column.getColumnName();
        columnType << column.getDisplayType();
    }
    colNames = names;
    createTable();
}

void CSVViewerPanel::actionPerformed(const ActionEvent& event) {
    const QString command = commandOf(event);
    if (command == QLatin1String(CmdsConstants::UseFirstRow)) {
        useFirstRowAsHeader = !useFirstRowAsHeader;
        // Names saved by tableFinished() belong to the old setting, so they are dropped before the
        // rebuild.
        colNames.reset();
        createTable();
    } else if (command == QLatin1String(CmdsConstants::RemoveFirstRow)) {
        removeFirstRow = !removeFirstRow;
        createTable();
    }
}

void CSVViewerPanel::createTable() {
    // The same character for both would make every record one field, or every field a record.
    if (fieldDelimiter == recordSeparator) {
        // showNotice() also removes the table shown before, so no rows of other settings stay
        // visible.
        showNotice(labels->getString(QStringLiteral("viewer.delimiterisseparator")));
        return;
    }
    DelimitedTableLoader::Settings settings = DelimitedTableLoader::settingsFor(fieldDelimiter, recordSeparator);
    Logger::log(QLatin1String(myName()), QStringLiteral("createTable"),
                QStringLiteral("Field Delimiter='%1' : Record Separater=%2")
                    .arg(settings.delimiter)
                    .arg(settings.recordDelimiter ? QString(*settings.recordDelimiter) : QStringLiteral("\\n")));
    settings.kind = kind_;
    settings.firstRowAsNames = useFirstRowAsHeader;
    settings.dropFirstRow = removeFirstRow;
    settings.names = colNames;
    settings.displayTypes = columnType;
    startTable(std::make_unique<DelimitedTableLoader>(dataStr, std::move(settings)));
}

void CSVViewerPanel::tableFinished() {
    // The names worked out by this build stay for the next one (a flip of "RemoveFirstRow" keeps them).
    QStringList names;
    for (int c = 0; c < getTableModel()->columnCount(); ++c)
        names << getTableModel()->headerData(c, Qt::Horizontal).toString();
    // Names are replaced just when there are too few: 3 names from a format give way to 5 when the
    // table got 5 columns, while 5 names over a table of 4 columns stay, so the fifth is not lost.
    if (!colNames || colNames->size() < names.size())
        colNames = names;
}

// Gives the names for count columns without building a table; zero or less gives an empty list.
QStringList CSVViewerPanel::createColumnHeader(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << DelimitedTableLoader::madeUpName(i);
    return names;
}
