// The preferences dialog on each of its four pages, with stored sample settings, and the question asked
// before a Save closes open topic tabs.
#include "support/Screenshot.h"

#include "panels/preferences/PrefPanelAbstract.h"
#include "panels/preferences/PreferencesDialog.h"
#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "support/RebuildQuestion.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/lang/LocaleName.h"

#include <QAbstractButton>

static void storeSamples() {
    UserPreferences user;
    user.setColumnSize(64);
    user.setShowMP(false);
    GuiPreferences gui{QString(UserPreferences::MAIN_CLASS)};
    gui.setFontFixedWidthSize(13); // outside the list: shown as an extra entry
    MQTTPreferences mqtt;
    mqtt.setAppendTrailerText(true);
    mqtt.setTrailerText("\\n--end--");
}

static int shoot() {
    storeSamples();
    int failures = 0;
    auto* dialog = new PreferencesDialog(LanguageBundle::load(LanguageBundle::MAIN), nullptr);
    const QStringList names{"preferences_general", "preferences_main_window", "preferences_edit_window",
                            "preferences_topic"};
    for (int i = 0; i < names.size(); ++i) {
        dialog->getPageButtons().at(i)->click();
        failures += !tolvex::shot::save(dialog, names[i]);
    }
    // Right to left: the selector and the button rows change sides.
    LocaleName::setDefault(LocaleName("ar"));
    auto* mirrored = new PreferencesDialog(LanguageBundle::load(LanguageBundle::MAIN), nullptr);
    mirrored->getPageButtons().at(1)->click();
    failures += !tolvex::shot::save(mirrored, "preferences_main_window_rtl");
    LocaleName::setDefault(LocaleName("en"));

    dialog->setOpenTopicCount([] { return 2; });
    dialog->handleSaveButton();
    if (OptionPaneDialog* question = tolvex::test::rebuildQuestionOf(dialog))
        failures += !tolvex::shot::save(question, "preferences_rebuild_question");
    else
        ++failures;
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
