/*
 * Puts a proposed name through three tests, for emptiness, for a semicolon and for being taken,
 * and stops at the first that fails, so a refused name raises one warning box.
 */
#include "dock/DockNameCheck.h"

#include "db/BrokerInfoDB.h"
#include "dock/DockPrompts.h"

bool DockNameCheck::accepted(BrokerInfoDB& store, const LanguageBundle& labels, QWidget* boxParent, const QString& name,
                             const char* emptyKey, const char* takenKey, Kind kind) {
    const QString title = labels.getString(QStringLiteral("popup.warning"));
    if (name.isEmpty()) {
        DockPrompts::warn(boxParent, labels.getString(QLatin1String(emptyKey)), title);
        return false;
    }
    if (name.contains(QLatin1Char(';'))) {
        DockPrompts::warn(boxParent, QStringLiteral("NO semi-colons \";\" "), title);
        return false;
    }
    // Only -1 means the name is free; any other lookup result refuses it. The store is asked last,
    // once the name itself has passed.
    if ((kind == Kind::Group ? store.getGroupId(name) : store.getBrokerId(name)) != -1) {
        DockPrompts::warn(boxParent, labels.getString(QLatin1String(takenKey)), title);
        return false;
    }
    return true;
}

bool DockNameCheck::groupAccepted(BrokerInfoDB& store, const LanguageBundle& labels, QWidget* boxParent,
                                  const QString& name) {
    return accepted(store, labels, boxParent, name, "popup.specifynewcommprofilename", "popup.uniquegroupname",
                    Kind::Group);
}
