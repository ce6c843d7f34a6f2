// The program in other languages: right-to-left ones mirror the main window, a dialog, a tool window
// and a file tool; some left-to-right ones with long words or other scripts show the main window.
#include "app/MainTableFrame.h"
#include "dialogs/OpenTopicDialog.h"
#include "filetools/TE.h"
#include "filetools/te/TextEditorFrame.h"
#include "preferences/GuiPreferences.h"
#include "support/BrokerStoreFixture.h"
#include "support/Screenshot.h"
#include "tools/broker/BrkrStatusMonFrame.h"
#include "utils/lang/LanguageBundle.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Sets the default locale and the stored language of both preference classes, the main program's
// and that of TE. Call it before building a window or loading a bundle without a locale, as both
// take the language in force at that moment.
void useLanguage(const QString& code) {
    QLocale::setDefault(QLocale(code));
    GuiPreferences(UserPreferences::MAIN_CLASS).setMyLocale(code);
    GuiPreferences(QLatin1String(TE::CLASS_NAME)).setMyLocale(code);
}

// Takes four shots in one language. Each window lives in its own block and is gone before the next
// is built; db and file are shared with the other languages and stay with the caller.
int shootMirrored(const QString& code, BrokerInfoDB* db, const QString& file) {
    int failures = 0;
    useLanguage(code);
    // Keeps the part before the underscore for the file names, so ar_SA gives "ar".
    const QString tag = QLocale(code).name().section(QLatin1Char('_'), 0, 0);
    {
        MainTableFrame frame;
        failures += !tolvex::shot::save(&frame, QStringLiteral("language_%1_main_window").arg(tag));
    }
    {
        OpenTopicDialog dialog(db, LanguageBundle::load(LanguageBundle::MAIN), nullptr);
        failures += !tolvex::shot::save(&dialog, QStringLiteral("language_%1_open_topic").arg(tag));
    }
    {
        auto* status = new BrkrStatusMonFrame(1);
        status->statusArrived({{"$SYS/broker/version", "mosquitto version 2.0.18"},
                               {"$SYS/broker/uptime", "86412 seconds"},
                               {"$SYS/broker/clients/connected", "17"},
                               {"$SYS/broker/messages/received", "120311"}});
        // Lets the events left by statusArrived run, so that the values are in the window before
        // the picture is taken.
        QApplication::processEvents();
        failures += !tolvex::shot::save(status, QStringLiteral("language_%1_broker_status_monitor").arg(tag));
        delete status;
    }
    {
        auto* editor = new TextEditorFrame();
        editor->openPath(file);
        failures += !tolvex::shot::save(editor, QStringLiteral("language_%1_text_editor").arg(tag));
        delete editor;
    }
    return failures;
}

} // namespace

// The store is declared before db and so outlives it. The mirrored languages give 4 x 4 shots, the
// others one each, 21 in all.
static int shoot() {
    int failures = 0;
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    tolvex::test::BrokerStoreFixture::addPlantGroup(*db, {"Line 1 broker", "Line 2 broker"});
    QTemporaryDir dir;
    const QString notes = dir.filePath("notes.txt");
    QFile out(notes);
    if (out.open(QIODevice::WriteOnly))
        out.write("host=line-2.factory.example\nport=8883\n\xD9\x85\xD9\x84\xD8\xA7\xD8\xAD\xD8\xB8\xD8\xA7\xD8\xAA\n");
    // The file object stays in scope, so it is closed by hand: buffered bytes could otherwise be
    // missing when the text editor opens the path. The last line is Arabic, under two
    // left-to-right ones.
    out.close();
    for (const char* code : {"ar_SA", "fa_IR", "iw_IL", "ur_PK"})
        failures += shootMirrored(QString::fromLatin1(code), db.get(), notes);
    // These names keep the region from QLocale, so "de" is saved under de_DE, unlike the short
    // tags of shootMirrored.
    for (const char* code : {"de", "fi_FI", "ta_IN", "ja", "zh_CN"}) {
        useLanguage(QString::fromLatin1(code));
        MainTableFrame frame;
        failures += !tolvex::shot::save(&frame, QStringLiteral("language_%1_main_window").arg(QLocale(code).name()));
    }
    // The language is also kept in the preferences, so it is put back after the last one.
    useLanguage(QStringLiteral("en_US"));
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
