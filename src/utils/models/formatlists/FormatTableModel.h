#pragma once

#include "utils/models/formatlists/RecordListModel.h"

// The list of one kind of user format: the format name and the object names it is meant for. Rows keep
// the store's order (by name); a renamed row stays where it is until the list is read again.
template <class Format> class FormatTableModel : public RecordListModel<Format> {
public:
    FormatTableModel(QStringList columnNames, QList<Format> tableData, QObject* parent = nullptr)
        : RecordListModel<Format>(std::move(columnNames), std::move(tableData), parent) {}

    QVariant data(const QModelIndex& index, int role) const override {
        const Format* f = this->recordAt(index);
        if (!f)
            return {};
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        return index.column() == 0 ? f->getFormatName() : f->getTargetObjects();
    }

    // The whole name, letter case significant.
    bool existsInTable(const QString& name) const {
        for (const Format& f : this->rows())
            if (f.getFormatName() == name)
                return true;
        return false;
    }
};
