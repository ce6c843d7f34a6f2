#pragma once

#include "utils/models/formatlists/RecordListModel.h"
#include "utils/objects/StringIntObject.h"
#include "utils/objects/constants/FormatColumnConstants.h"

// The rows of a layout editor: the fields or columns of one format, in the order Save hands them to the
// store. Cells are read-only; rows change through the editor's boxes only.
template <class Column> class ColumnTableModel : public RecordListModel<Column> {
public:
    ColumnTableModel(QStringList columnNames, QList<Column> tableData, QList<StringIntObject> formatTypes,
                     QObject* parent = nullptr)
        : RecordListModel<Column>(std::move(columnNames), std::move(tableData), parent),
          formatTypes_(std::move(formatTypes)) {}

    bool existsInTable(const QString& name) const {
        for (const Column& c : this->rows())
            if (c.getColumnName() == name)
                return true;
        return false;
    }
    void addRow(const Column& column) {
        const int at = this->rowCount();
        this->beginInsertRows({}, at, at);
        this->records().append(column);
        this->endInsertRows();
    }
    void moveUp(int row) {
        if (row >= 1 && row < this->rowCount())
            swap(row - 1);
    }
    void moveDown(int row) {
        if (row >= 0 && row < this->rowCount() - 1)
            swap(row);
    }
    void updateFormatId(int formatId) {
        for (Column& c : this->records())
            c.setFormatId(formatId);
    }

protected:
    // The label of a type code: old codes 0 to 2 and unknown codes show as String.
    QString typeLabel(int code) const {
        const int position = FormatColumnConstants::typeComboBoxSelection(code);
        return position < formatTypes_.size() ? formatTypes_[position].getName() : QString::number(code);
    }

private:
    void swap(int upper) {
        this->beginMoveRows({}, upper + 1, upper + 1, {}, upper);
        this->records().swapItemsAt(upper, upper + 1);
        this->endMoveRows();
    }

    QList<StringIntObject> formatTypes_;
};
