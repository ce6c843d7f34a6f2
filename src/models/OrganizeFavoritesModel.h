#pragma once

#include "models/CellTableModel.h"

// Rows of the organise-favourites dialog, reordered and deleted before the list is written back. A cell
// may hold an OpenTopicAttributes, which shows as its topic string.
class OrganizeFavoritesModel : public CellTableModel {
    Q_OBJECT

public:
    OrganizeFavoritesModel(const QStringList& columnNames, const Cells& cells, QObject* parent = nullptr);
    OrganizeFavoritesModel(const Cells& cells, const QStringList& columnNames, QObject* parent = nullptr);
};
