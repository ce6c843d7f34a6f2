#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QHash>
#include <QLocale>
#include <QString>

class FormatPreferences;
class GuiPreferences;
class MQTTPreferences;
class UserPreferences;

// The program's main class: turns the command-line code into a tool name, runs the start-up sequence
// (language, preferences, directories, log, properties, look, the two databases) and dispatches to the
// main window, one tool alone, the user guide or a reset of the stored layout.
class Tolvex {
public:
    static constexpr const char* VERSION = "1.1.0.1";
    static constexpr const char* RELEASE_DATE = "2024/12/11";
    static constexpr const char* COPYRIGHT_YEARS = "2019-2024";
    static constexpr const char* LOG_FILE = "Tolvex.log";
    static constexpr const char* USER_GUIDE = "Tolvex_User_Guide.pdf";

    // Upper-cased code to tool name; filled once.
    static const QHash<QString, QString>& abbrv2Name();
    // The tool name of the first argument (the others are ignored); null for none or an unknown code.
    static QString toolNameOf(const QStringList& arguments);

    // Runs the start-up and the dispatch; toolName null for none.
    explicit Tolvex(const QString& toolName);

    // Whether the dispatch left a window open (then the event loop runs), and the status to end with.
    bool isWindowOpened() const { return windowOpened_; }
    int getExitStatus() const { return exitStatus_; }

    static int getClientIdIndex();
    static int getdiscoverTopicsInstance();

    void setMyLang(const QLocale& locale);
    static void printValues(const QString& toolName);
    static void printPreferences(const MQTTPreferences& mqttP, const UserPreferences& uP, const GuiPreferences& gP,
                                 const FormatPreferences& fP);
    static void removeGuiPreferences(const QString& windowClass);
    // The fonts start-up gives every window; also what screenshots and window tests draw with.
    static void setUpFonts(const GuiPreferences& gP);

    // The main program's bundle of the start-up's language.
    static LanguageBundle::Ptr labels;

private:
    // The settings folder for its owner alone (0700), and the preference file 0600.
    void prepareDirectories(const QString& settingsDir, const QString& reportDir);
    static void makePreferenceFilePrivate();
    void setProcessProperties(const GuiPreferences& gP);
    void setUpLook(const GuiPreferences& gP);
    void openDatabases(const QString& settingsDir);
    void dispatch(const QString& toolName);
    void resetGui();
    void openUserGuide();
    void showError(const QString& text);

    bool windowOpened_ = false;
    int exitStatus_ = 0;
};
