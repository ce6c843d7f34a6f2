#pragma once

#include <QIcon>
#include <QString>

// The 16-pixel icon of a file's tab, chosen by the file name's extension.
class TabIcon {
public:
    static constexpr const char* MY_NAME = "TabIcon";

    static QIcon getIcon(const QString& path);
    // The image path getIcon loads.
    static QString iconPath(const QString& path);
};
