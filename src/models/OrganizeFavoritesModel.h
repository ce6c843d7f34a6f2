#pragma once

#include "models/CellTableModel.h"

// Rows of the organise-favourites dialog, reordered and deleted before the list is written back.
class OrganizeFavoritesModel : public CellTableModel {
    Q_OBJECT

public:
    OrganizeFavoritesModel(const QStringList& columnNames, const Cells& cells, QObject* parent = nullptr)
        : CellTableModel(columnNames, cells, parent) {}
    OrganizeFavoritesModel(const Cells& cells, const QStringList& columnNames, QObject* parent = nullptr)
        : CellTableModel(columnNames, cells, parent) {}
};
