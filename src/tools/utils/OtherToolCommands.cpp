/*
 * Offers a command to the MQTT tools first, then to the file tools, and compares it with Help
 * last; the first taker ends the search, and the separate-process preference is read anew each
 * time.
 */
#include "tools/utils/OtherToolCommands.h"

#include "filetools/handlers/ToolLauncher.h"
#include "handlers/UserGuide.h"
#include "preferences/UserPreferences.h"
#include "tools/utils/MQTTToolLauncher.h"
#include "utils/objects/constants/CmdsConstants.h"

bool OtherToolCommands::dispatch(const QString& command, const LanguageBundle::Ptr& labels) {
    if (MQTTToolLauncher::launchIt(UserPreferences::isSeparateProcess(), command))
        return true;
    if (ToolLauncher::launchIt(UserPreferences::isSeparateProcess(), command))
        return true;
    if (command != QLatin1String(CmdsConstants::Help))
        return false;
    UserGuide::open(labels);
    return true;
}
