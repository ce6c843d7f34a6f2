#pragma once

#include "utils/lang/LocaleName.h"

#include <QString>

// One choice of the languages menu: a locale, its regional group and whether it is the language in use.
class MyLangLocale {
public:
    static constexpr int NO_GROUP = -1; // a system locale that is in none of the groups
    static constexpr int AFRICAN_GROUP = 0;
    static constexpr int EASTERN_GROUP = 1;
    static constexpr int EAST_ASIA_GROUP = 2;
    static constexpr int MIDDLE_EAST_GROUP = 3;
    static constexpr int WESTERN_GROUP = 4;

    MyLangLocale(LocaleName locale, int group, bool isDefault = false)
        : _locale(std::move(locale)), _group(group), _default(isDefault) {}

    const LocaleName& getLocale() const { return _locale; }
    int getGroup() const { return _group; }
    bool isDefault() const { return _default; }
    void setDefault(bool value) { _default = value; }
    QString getLanguage() const { return _locale.getLanguage(); }
    // The menu label.
    QString toString() const { return _locale.getMenuName(); }

private:
    LocaleName _locale;
    int _group = WESTERN_GROUP;
    bool _default = false;
};
