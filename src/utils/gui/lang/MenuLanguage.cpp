/*
 * Turns fixed lists of locale codes into language entries and checkable menu items. The
 * constructor fills one list per region, localesOf picks the list for a group number, and
 * groupEntries builds the entries and sets the mark of the stored language. The getters and item
 * builders named after a region only log and pass their group on. The default locale and the
 * stored one are asked for on each call, so entries fetched before a change of language keep their
 * old marks.
 */
#include "utils/gui/lang/MenuLanguage.h"

#include "utils/gui/components/ActionCommand.h"
#include "utils/handlers/Logger.h"

#include <QAction>

namespace {

// Keeps the order of the codes, which becomes the order of the entries and of the menu items.
QList<LocaleName> parse(std::initializer_list<const char*> codes) {
    QList<LocaleName> out;
    for (const char* code : codes)
        out << LocaleName::fromString(QString::fromLatin1(code));
    return out;
}

} // namespace

MenuLanguage::MenuLanguage(const QString& windowClass) : guiDB(windowClass) {
    Logger::log(MY_NAME, "MenuLanguage", QString());
    africaLocales = parse({"am_ET", "ha_NG", "ig_NG", "sn_ZW", "sw_TZ", "xh_ZA", "yo_NG", "zu_ZA"});
    eastLocales = parse({"gu_IN", "hi_IN", "hu_HU", "kn_IN", "ml_IN", "mr_IN", "ps_AF", "pa_IN", "ru_RU", "sd_PK",
                         "ta_IN", "te_IN", "uk_UA", "ur_PK", "uz_UZ"});
    eastAsiaLocales =
        parse({"bn_BD", "ceb_PH", "zh_CN", "zh_TW", "in_ID", "ja", "jv_ID", "ko", "ms_MY", "su_ID", "th_TH", "vi_VN"});
    midEastLocales = parse({"ar_SA", "az_AZ", "iw_IL", "fa_IR", "tr_TR"});
    westLocales = parse({"cs_CZ", "da_DK", "nl_NL", "en", "en_CA", "en_GB", "en_US", "fi_FI", "fr", "fr_CA", "de",
                         "el_GR", "it", "no_NO", "pl_PL", "pt_PT", "ro_RO", "es_ES", "sv_SE"});
}

// The western list also answers for a number that is none of the other four groups, so no call
// fails on an unknown group.
const QList<LocaleName>& MenuLanguage::localesOf(int group) const {
    switch (group) {
    case MyLangLocale::AFRICAN_GROUP:
        return africaLocales;
    case MyLangLocale::EASTERN_GROUP:
        return eastLocales;
    case MyLangLocale::EAST_ASIA_GROUP:
        return eastAsiaLocales;
    case MyLangLocale::MIDDLE_EAST_GROUP:
        return midEastLocales;
    default:
        return westLocales;
    }
}

// Two locales decide the mark: the process's default must be in this group, and the entry that
// gets the mark is the one equal to the locale stored for the window. With fr as both, the western
// group marks fr, while the African group, which lacks fr, never asks for the stored locale.
QList<MyLangLocale> MenuLanguage::groupEntries(int group) const {
    const QList<LocaleName>& locales = localesOf(group);
    const bool holdsDefault = locales.contains(LocaleName::getDefault());
    QList<MyLangLocale> out;
    for (const LocaleName& locale : locales)
        out << MyLangLocale(locale, group);
    if (holdsDefault) {
        const LocaleName stored = guiDB.getMyLocale();
        for (MyLangLocale& entry : out)
            if (entry.getLocale() == stored)
                entry.setDefault(true);
    }
    return out;
}

QList<MyLangLocale> MenuLanguage::getAfricanLanguages() const {
    Logger::log(MY_NAME, "getAfricanLanguages", QString());
    return groupEntries(MyLangLocale::AFRICAN_GROUP);
}
QList<MyLangLocale> MenuLanguage::getEasternLanguages() const {
    Logger::log(MY_NAME, "getEasternLanguages", QString());
    return groupEntries(MyLangLocale::EASTERN_GROUP);
}
QList<MyLangLocale> MenuLanguage::getEastAsiaLanguages() const {
    Logger::log(MY_NAME, "getEastAsiaLanguages", QString());
    return groupEntries(MyLangLocale::EAST_ASIA_GROUP);
}
QList<MyLangLocale> MenuLanguage::getMiddleEastLanguages() const {
    Logger::log(MY_NAME, "getMiddleEastLanguages", QString());
    return groupEntries(MyLangLocale::MIDDLE_EAST_GROUP);
}
QList<MyLangLocale> MenuLanguage::getWesternLanguages() const {
    Logger::log(MY_NAME, "getWesternLanguages", QString());
    return groupEntries(MyLangLocale::WESTERN_GROUP);
}
// Writes no log line, unlike the getters named after a region.
QList<MyLangLocale> MenuLanguage::getLanguages(int group) const {
    return groupEntries(group);
}

// Item i stands for entry i of the same group. MyJMenuLanguage pairs the two by position when an
// item is chosen, so no entry may be skipped or reordered here. With a null parent the caller has
// to delete the items.
QList<QAction*> MenuLanguage::getMenuLanguageItems(int group, ActionListener* listener, QObject* parent) const {
    QList<QAction*> items;
    for (const MyLangLocale& entry : groupEntries(group)) {
        // Qt reads an ampersand in an action's text as a shortcut marker, so the label is escaped.
        auto* item = new QAction(ActionCommand::escapeMnemonics(entry.toString()), parent);
        item->setCheckable(true);
        item->setChecked(entry.isDefault());
        // The command stays the unescaped name, since a choice is later found by comparing
        // commands.
        ActionCommand::set(item, entry.toString());
        ActionCommand::connect(item, listener);
        items << item;
    }
    return items;
}

QList<QAction*> MenuLanguage::getMenuAfricanLanguageItems(ActionListener* listener, QObject* parent) const {
    Logger::log(MY_NAME, "getMenuAfricanLanguageItems", QString());
    return getMenuLanguageItems(MyLangLocale::AFRICAN_GROUP, listener, parent);
}
QList<QAction*> MenuLanguage::getMenuEasternLanguageItems(ActionListener* listener, QObject* parent) const {
    Logger::log(MY_NAME, "getMenuEasternLanguageItems", QString());
    return getMenuLanguageItems(MyLangLocale::EASTERN_GROUP, listener, parent);
}
QList<QAction*> MenuLanguage::getMenuEastAsiaLanguageItems(ActionListener* listener, QObject* parent) const {
    Logger::log(MY_NAME, "getMenuEastAsiaLanguageItems", QString());
    return getMenuLanguageItems(MyLangLocale::EAST_ASIA_GROUP, listener, parent);
}
QList<QAction*> MenuLanguage::getMenuMiddleEastLanguageItems(ActionListener* listener, QObject* parent) const {
    Logger::log(MY_NAME, "getMenuMiddleEastLanguageItems", QString());
    return getMenuLanguageItems(MyLangLocale::MIDDLE_EAST_GROUP, listener, parent);
}
QList<QAction*> MenuLanguage::getMenuWesternLanguageItems(ActionListener* listener, QObject* parent) const {
    Logger::log(MY_NAME, "getMenuWesternLanguageItems", QString());
    return getMenuLanguageItems(MyLangLocale::WESTERN_GROUP, listener, parent);
}

// Covers a process started under a locale that the menu does not offer: the caller gets an entry
// to show for it. An empty result means that one of the groups already holds the locale.
std::optional<MyLangLocale> MenuLanguage::getCurrentLanguage() const {
    Logger::log(MY_NAME, "getCurrentLanguage", QString());
    const LocaleName current = LocaleName::getDefault();
    // Counts through the group constants, so they must be consecutive, with the African group
    // lowest and the western one highest.
    for (int group = MyLangLocale::AFRICAN_GROUP; group <= MyLangLocale::WESTERN_GROUP; ++group)
        if (localesOf(group).contains(current))
            return std::nullopt;
    return MyLangLocale(current, MyLangLocale::NO_GROUP, true);
}
