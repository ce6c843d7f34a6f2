// The text-editing widgets of the shared kit with sample text.
#include "support/Screenshot.h"
#include "utils/gui/dialogs/FindDialog.h"

static int shoot() {
    int failures = 0;
    FindDialog find(nullptr);
    find.setSearchString(QStringLiteral("sensor/temperature"));
    failures += !tolvex::shot::save(&find, QStringLiteral("find_dialog"));
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
