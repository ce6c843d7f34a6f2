#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class MenuLanguage;
class MyLangLocale;
class LocaleName;

// The "Languages" menu of a window: five regional submenus of checkable languages. Choosing one makes
// it the process's default locale, stores it in the window's settings and then, once the menu has
// closed, sends the window "NewLanguage". A window may be asked first (setConfirm).
class MyJMenuLanguage : public QObject {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "MyJMenuLanguage";
    static constexpr const char* NEW_LANGUAGE = CmdsConstants::NewLanguage;

    // windowClass keys the window's settings node.
    MyJMenuLanguage(ActionListener* parentListener, const QString& windowClass, QObject* parent = nullptr);

    void setMyLang(const QLocale& locale);
    // Builds the menu and adds it to the menu bar; the menu belongs to the menu bar.
    QMenu* addMenuLanguageItems(QMenuBar* menuBar);
    // Adds the regional submenus to the given menu instead (the main window's View menu).
    void addMenuLanguageItems(QMenu* menu);

    // Asked before a chosen language takes effect: answered(true) goes on, answered(false) keeps the
    // language in use (and its check mark). Without one, a choice takes effect at once.
    using Confirm = std::function<void(std::function<void(bool)> answered)>;
    void setConfirm(Confirm confirm) { confirm_ = std::move(confirm); }

    // The items of a group, in menu order (empty before the menu is built).
    const QList<QAction*>& itemsOf(int group) const;

private:
    // A QObject, so the items' connections end with it.
    class LanguageChoice : public QObject, public ActionListener {
    public:
        explicit LanguageChoice(MyJMenuLanguage& owner) : owner_(owner) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        bool findAndSetLang(const QString& command, const QList<MyLangLocale>& entries, const QList<QAction*>& items,
                            const QList<QAction*>& checkedBefore);
        MyJMenuLanguage& owner_;
    };

    void apply(const LocaleName& locale, QAction* source);
    QList<QAction*> allItems() const;

    ActionListener* parent_AL;
    Confirm confirm_;
    QString cc;
    GuiPreferences guiDB;
    LanguageBundle::Ptr labels;
    LanguageChoice choice_;
    QList<QAction*> africanLangMenuItems;
    QList<QAction*> eastLangMenuItems;
    QList<QAction*> eastAsiaLangMenuItems;
    QList<QAction*> midEastLangMenuItems;
    QList<QAction*> westLangMenuItems;
};
