#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class MenuLanguage;
class MyLangLocale;

// The "Languages" menu of a window: five regional submenus of checkable languages. Choosing one makes
// it the process's default locale, stores it in the window's settings and then, once the menu has
// closed, sends the window "NewLanguage".
class MyJMenuLanguage : public QObject {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "MyJMenuLanguage";
    static constexpr const char* NEW_LANGUAGE = "NewLanguage";

    // windowClass keys the window's settings node.
    MyJMenuLanguage(ActionListener* parentListener, const QString& windowClass, QObject* parent = nullptr);

    void setMyLang(const QLocale& locale);
    // Builds the menu and adds it to the menu bar; the menu belongs to the menu bar.
    QMenu* addMenuLanguageItems(QMenuBar* menuBar);
    // Adds the regional submenus to the given menu instead (the main window's View menu).
    void addMenuLanguageItems(QMenu* menu);

    // The items of a group, in menu order (empty before the menu is built).
    const QList<QAction*>& itemsOf(int group) const;

private:
    // A QObject, so the items' connections end with it.
    class LanguageChoice : public QObject, public ActionListener {
    public:
        explicit LanguageChoice(MyJMenuLanguage& owner) : owner_(owner) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        bool findAndSetLang(const QString& command, const QList<MyLangLocale>& entries, const QList<QAction*>& items);
        MyJMenuLanguage& owner_;
    };

    ActionListener* parent_AL;
    QString cc;
    GuiPreferences guiDB;
    LanguageBundle::Ptr labels;
    LanguageChoice choice;
    QList<QAction*> africanLangMenuItems;
    QList<QAction*> eastLangMenuItems;
    QList<QAction*> eastAsiaLangMenuItems;
    QList<QAction*> midEastLangMenuItems;
    QList<QAction*> westLangMenuItems;
};
