#pragma once

#include "utils/gui/panels/viewers/PayloadTableViewerPanel.h"
#include "utils/handlers/DelimitedTextReader.h"
#include "utils/objects/format/CSVFIXColumnObject.h"
#include "utils/objects/format/CSVFIXFormatObject.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Shows delimited payload text as a table: one row per record, one column per field position. Column
// names come from the first record, a user format's columns, or are made up (A, B ... AA ...); a user
// format's typed columns show and sort as numbers. The FIX viewer is the same with its own name, and
// reads the delimiter as the end of each field (FIX ends the last field with it too).
class CSVViewerPanel : public PayloadTableViewerPanel {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "CSVViewerPanel";

    CSVViewerPanel(const QString& dataStr, QWidget* parent, ActionListener* parentAL);

    // The viewer defaults, without a user format.
    void parse(bool useFirstRowAsHeader, qint8 fieldDelimiter, qint8 recordSeparator);
    // A user format and its columns, in the store's order.
    void parse(bool removeFirstRow, const CSVFIXFormatObject& cffo, const QList<CSVFIXColumnObject>& cfco);
    // "UseFirstRow" and "RemoveFirstRow" flip their flag and build again; other commands are ignored.
    void actionPerformed(const ActionEvent& event) override;
    void createTable();
    static QStringList createColumnHeader(int count);

    bool isUseFirstRowAsHeader() const { return useFirstRowAsHeader; }
    bool isRemoveFirstRow() const { return removeFirstRow; }

protected:
    CSVViewerPanel(const char* myName, const QString& dataStr, QWidget* parent, ActionListener* parentAL,
                   DelimitedTextReader::Delimiter kind = DelimitedTextReader::Delimiter::Separating);
    void tableFinished() override;

private:
    QString dataStr;
    DelimitedTextReader::Delimiter kind_;
    bool useFirstRowAsHeader = false;
    bool removeFirstRow = false;
    qint8 fieldDelimiter = 0x2C;
    qint8 recordSeparator = 0x0A;
    std::optional<QStringList> colNames;
    QList<int> columnType;
};
