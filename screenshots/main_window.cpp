// The main window as it first opens: side docks, toolbar, menus and the background picture.
#include "app/MainTableFrame.h"
#include "preferences/GuiPreferences.h"
#include "support/Screenshot.h"
#include "utils/gui/dialogs/AboutBoxDialog.h"
#include "utils/handlers/SystemUtils.h"

#include <QMenu>
#include <QMenuBar>

static int shoot() {
    int failures = 0;
    SystemUtils::loadHNAndCHNasProperties(); // as start-up does; the About box shows them
    {
        MainTableFrame frame;
        failures += !tolvex::shot::save(&frame, QStringLiteral("main_window"));
        // The Message menu with its commands disabled while no topic is open.
        QMenu* message = frame.menuBar()->actions().at(2)->menu();
        message->popup(QPoint(0, 0));
        failures += !tolvex::shot::save(message, QStringLiteral("main_window_message_menu"));
        message->hide();
        QObject source;
        frame.actionPerformed(ActionEvent(&source, "About"));
        failures += !tolvex::shot::save(frame.getAboutBox(), QStringLiteral("main_window_about"));
    }
    {
        GuiPreferences(UserPreferences::MAIN_CLASS).setMainToolbarPosition(3);
        MainTableFrame frame;
        failures += !tolvex::shot::save(&frame, QStringLiteral("main_window_toolbar_left"));
        GuiPreferences(UserPreferences::MAIN_CLASS).setMainToolbarPosition(0);
    }
    {
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        GuiPreferences(UserPreferences::MAIN_CLASS).setMyLocale("ar_EG");
        MainTableFrame frame;
        failures += !tolvex::shot::save(&frame, QStringLiteral("main_window_right_to_left"));
    }
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
