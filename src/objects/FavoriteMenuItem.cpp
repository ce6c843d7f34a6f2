#include "objects/FavoriteMenuItem.h"

#include "images/Anchor.h"

FavoriteMenuItem::FavoriteMenuItem(const OpenTopicAttributes& ota, const QString& brkrProfileName, QObject* parent)
    : QAction(parent), ota(ota), brkrProfileName(brkrProfileName) {
    // "&" would otherwise be taken for a mnemonic marker and vanish from the topic shown.
    setText(toString().replace(QLatin1Char('&'), QStringLiteral("&&")));
    setIcon(Anchor::getIcon(QLatin1String(ICON)));
}

QString FavoriteMenuItem::toString() const {
    return ota.getTopicString() + QStringLiteral(" @ ") + brkrProfileName;
}
