#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/lang/MyLangLocale.h"
#include "utils/objects/ActionListener.h"

#include <QList>
#include <QString>

#include <optional>

class QAction;
class QObject;

// The fixed choices of the languages menu: 59 locales in five regional groups, each group in the
// alphabetical order of the languages' English names.
class MenuLanguage {
public:
    static constexpr const char* MY_NAME = "MenuLanguage";

    // windowClass keys the window's settings, which hold the chosen language.
    explicit MenuLanguage(const QString& windowClass);

    QList<MyLangLocale> getAfricanLanguages() const;
    QList<MyLangLocale> getEasternLanguages() const;
    QList<MyLangLocale> getEastAsiaLanguages() const;
    QList<MyLangLocale> getMiddleEastLanguages() const;
    QList<MyLangLocale> getWesternLanguages() const;
    // The group's entries in the order of the constants of MyLangLocale.
    QList<MyLangLocale> getLanguages(int group) const;

    // One checkable item per entry, labelled and commanded with its display name; checked for the
    // language in use. The items belong to parent.
    QList<QAction*> getMenuAfricanLanguageItems(ActionListener* listener, QObject* parent = nullptr) const;
    QList<QAction*> getMenuEasternLanguageItems(ActionListener* listener, QObject* parent = nullptr) const;
    QList<QAction*> getMenuEastAsiaLanguageItems(ActionListener* listener, QObject* parent = nullptr) const;
    QList<QAction*> getMenuMiddleEastLanguageItems(ActionListener* listener, QObject* parent = nullptr) const;
    QList<QAction*> getMenuWesternLanguageItems(ActionListener* listener, QObject* parent = nullptr) const;
    QList<QAction*> getMenuLanguageItems(int group, ActionListener* listener, QObject* parent = nullptr) const;

    // Nothing when the process's default locale is one of the choices; else an entry for it, in no
    // group and marked as the language in use.
    std::optional<MyLangLocale> getCurrentLanguage() const;

private:
    const QList<LocaleName>& localesOf(int group) const;
    QList<MyLangLocale> groupEntries(int group) const;

    GuiPreferences guiDB;
    QList<LocaleName> africaLocales;
    QList<LocaleName> eastLocales;
    QList<LocaleName> eastAsiaLocales;
    QList<LocaleName> midEastLocales;
    QList<LocaleName> westLocales;
};
