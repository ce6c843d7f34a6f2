/*
 * Builds the favourites table on CellTableModel and makes sure, at construction, that Qt can turn
 * an OpenTopicAttributes into text.
 */
#include "models/OrganizeFavoritesModel.h"

#include "objects/OpenTopicAttributes.h"

namespace {
void registerTopicText() {
    static const bool registered = [] {
        // Registering the same conversion twice fails with a warning in Qt, so an existing one is
        // accepted as it is.
        if (QMetaType::hasRegisteredConverterFunction<OpenTopicAttributes, QString>())
            return true;
        return QMetaType::registerConverter<OpenTopicAttributes, QString>(&OpenTopicAttributes::toString);
    }();
    Q_UNUSED(registered);
}
} // namespace

OrganizeFavoritesModel::OrganizeFavoritesModel(const QStringList& columnNames, const Cells& cells, QObject* parent)
    : CellTableModel(columnNames, cells, parent) {
    registerTopicText();
}

OrganizeFavoritesModel::OrganizeFavoritesModel(const Cells& cells, const QStringList& columnNames, QObject* parent)
    : CellTableModel(columnNames, cells, parent) {
    registerTopicText();
}
