/*
 * Builds the languages menu and carries out a choice made in it. The items report to the inner
 * listener, which clears the marks, finds the locale behind the item's command and, if a confirm
 * function is set, waits for its answer. On a yes, or without such a function, apply switches the
 * default locale, stores it and queues the message to the parent listener. The item lists are
 * filled when the menu is built, and they are what a choice is later searched in.
 */
#include "utils/gui/lang/MyJMenuLanguage.h"

#include "images/Anchor.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/lang/MenuLanguage.h"
#include "utils/handlers/Logger.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

MyJMenuLanguage::MyJMenuLanguage(ActionListener* parentListener, const QString& windowClass, QObject* parent)
    : QObject(parent), parent_AL(parentListener), cc(windowClass), guiDB(windowClass), choice_(*this) {
    Logger::log(MY_NAME, "MyJMenuLanguage", QString());
    labels = LanguageBundle::load(LanguageBundle::UTILS, guiDB.getMyLocale().toQLocale());
}

// Only the labels change: a menu built earlier keeps its titles, so call this before building.
void MyJMenuLanguage::setMyLang(const QLocale& locale) {
    Logger::log(MY_NAME, "setMyLang", QString());
    labels = LanguageBundle::load(LanguageBundle::UTILS, locale);
}

const QList<QAction*>& MyJMenuLanguage::itemsOf(int group) const {
    switch (group) {
    case MyLangLocale::AFRICAN_GROUP:
        return africanLangMenuItems;
    case MyLangLocale::EASTERN_GROUP:
        return eastLangMenuItems;
    case MyLangLocale::EAST_ASIA_GROUP:
        return eastAsiaLangMenuItems;
    case MyLangLocale::MIDDLE_EAST_GROUP:
        return midEastLangMenuItems;
    default:
        return westLangMenuItems;
    }
}

QMenu* MyJMenuLanguage::addMenuLanguageItems(QMenuBar* menuBar) {
    Logger::log(MY_NAME, "addMenuLanguageItems", QString());
    auto* menu = new QMenu(labels->getString("menu.languages"), menuBar);
    menu->setIcon(Anchor::getIcon("images/16/face.gif"));
    menuBar->addMenu(menu);
    addMenuLanguageItems(menu);
    return menu;
}

// Each call overwrites the five item lists, so after a second build itemsOf and the handling of a
// choice know only the newer items.
void MyJMenuLanguage::addMenuLanguageItems(QMenu* menu) {
    Logger::log(MY_NAME, "addMenuLanguageItems", QString());
    // Both arrays are indexed by the group constant, so their order must match the constants,
    // counted from 0 for the African group to 4 for the western one.
    const char* titles[] = {"menu.lang.african", "menu.lang.eastern", "menu.lang.eastasia", "menu.lang.middleeast",
                            "menu.lang.western"};
    QList<QAction*>* targets[] = {&africanLangMenuItems, &eastLangMenuItems, &eastAsiaLangMenuItems,
                                  &midEastLangMenuItems, &westLangMenuItems};

    const MenuLanguage languages(cc);
    for (int group = MyLangLocale::AFRICAN_GROUP; group <= MyLangLocale::WESTERN_GROUP; ++group) {
        QMenu* sub = menu->addMenu(labels->getString(titles[group]));
        *targets[group] = languages.getMenuLanguageItems(group, &choice_, sub);
        // Adding an action to a menu does not pass ownership; the items go with the submenu
        // because it was given as their parent above.
        sub->addActions(*targets[group]);
    }

    // This entry goes directly into the menu and into none of the group lists, so allItems does
    // not include it.
    if (const auto current = languages.getCurrentLanguage()) {
        auto* item = new QAction(ActionCommand::escapeMnemonics(current->toString()), menu);
        item->setCheckable(true);
        item->setChecked(true);
        ActionCommand::set(item, current->toString());
        ActionCommand::connect(item, &choice_);
        menu->addAction(item);
    }
}

QList<QAction*> MyJMenuLanguage::allItems() const {
    QList<QAction*> all;
    for (int group = MyLangLocale::AFRICAN_GROUP; group <= MyLangLocale::WESTERN_GROUP; ++group)
        all += itemsOf(group);
    return all;
}

void MyJMenuLanguage::LanguageChoice::actionPerformed(const ActionEvent& event) {
    Logger::log(MY_NAME, "addMenuLanguageItems:ActionListener:actionPerformed", QString());
    // The chosen item has already toggled its own mark.
    QList<QAction*> checkedBefore;
    for (QAction* item : owner_.allItems()) {
        // Collects the items that were marked before the click. If French was marked and German is
        // clicked, French is checked and not the source, so it is collected, while German is
        // checked only through its own toggle and is left out. If French is clicked again, it is
        // now unchecked but is the source, so it is collected.
        if (item->isChecked() != (item == event.getSource()))
            checkedBefore << item;
        item->setChecked(false);
    }

    const MenuLanguage languages(owner_.cc);
    const QString command = event.getActionCommand();
    for (int group = MyLangLocale::AFRICAN_GROUP; group <= MyLangLocale::WESTERN_GROUP; ++group)
        if (findAndSetLang(command, languages.getLanguages(group), owner_.itemsOf(group), checkedBefore))
            return;
}

// Pairs items and entries by position and looks for the command among the items. True means the
// command was found, not that the language has changed: the confirm function may still be waiting
// for its answer.
bool MyJMenuLanguage::LanguageChoice::findAndSetLang(const QString& command, const QList<MyLangLocale>& entries,
                                                     const QList<QAction*>& items,
                                                     const QList<QAction*>& checkedBefore) {
    Logger::log(MY_NAME, "addMenuLanguageItems:ActionListener:findAndSetLang", QString());
    for (qsizetype i = 0; i < items.size() && i < entries.size(); ++i) {
        if (ActionCommand::get(items[i]) != command)
            continue;
        QAction* item = items[i];
        item->setChecked(true);
        const LocaleName locale = entries[i].getLocale();
        if (!owner_.confirm_) {
            owner_.apply(locale, item);
            return true;
        }
        // The answer may come after the menu or its owner is gone, so the callback holds guarded
        // pointers and its own copy of the locale.
        QPointer<MyJMenuLanguage> owner(&owner_);
        QList<QPointer<QAction>> before(checkedBefore.begin(), checkedBefore.end());
        QPointer<QAction> source(item);
        owner_.confirm_([owner, locale, source, before](bool yes) {
            if (!owner)
                return;
            if (yes) {
                owner->apply(locale, source);
                return;
            }
            // A refusal puts every mark back as it was, which also clears the refused item unless
            // it was marked before the click.
            for (QAction* each : owner->allItems())
                each->setChecked(before.contains(each));
        });
        return true;
    }
    return false;
}

// The default locale and the stored setting are changed before the message is queued, so the
// listener finds both in place when it runs. If this object is destroyed first, Qt drops the
// queued call. The event's source is null if the item has been deleted by then.
void MyJMenuLanguage::apply(const LocaleName& locale, QAction* item) {
    LocaleName::setDefault(locale);
    guiDB.setMyLocale(locale.toString());
    // After the current event, so the window rebuilds once the menu has closed.
    QPointer<QAction> source(item);
    ActionListener* listener = parent_AL;
    QMetaObject::invokeMethod(
        this,
        [source, listener] {
            if (listener)
                listener->actionPerformed(ActionEvent(source, ActionEvent::ACTION_PERFORMED, NEW_LANGUAGE));
        },
        Qt::QueuedConnection);
}
