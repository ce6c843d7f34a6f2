#pragma once

#include "models/CellTableModel.h"

// Rows of one profile's discovered topics (and of the topic lists of the MQTT tools).
class OrganizeTopicsModel : public CellTableModel {
    Q_OBJECT

public:
    OrganizeTopicsModel(const QStringList& columnNames, const Cells& cells, QObject* parent = nullptr)
        : CellTableModel(columnNames, cells, parent) {}

    // Replaces every row; the column names stay.
    void setAllData(const Cells& rows) { replaceCells(rows); }
};
