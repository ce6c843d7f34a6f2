#pragma once

#include <QString>
#include <QStringList>

// The icon file names a broker profile may choose from; each names a 16-pixel picture in
// "images/brkrs16/". The first is the icon of a new profile.
class BrokerIcons {
public:
    static constexpr const char* FOLDER = "images/brkrs16/";
    static constexpr const char* DEFAULT_ICON = "a1_aa_brkr.png";
    static const QStringList icons;

    BrokerIcons() = default;

    // The image path of an icon file name ("images/brkrs16/" + name).
    static QString imagePath(const QString& iconName) { return QLatin1String(FOLDER) + iconName; }
};
