#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QString>

class QWidget;

// The question before a changed document's tab or window closes: Save, Discard or Cancel. It waits for
// the answer (a local event loop over the window-modal box), since the closing goes on with it.
class UnsavedChangesQuestion {
public:
    enum Answer { Save = 0, Discard = 1, Cancel = 2 };

    static constexpr const char* OBJECT_NAME = "UnsavedChangesQuestion";

    static Answer ask(QWidget* owner, const LanguageBundle::Ptr& labels, const QString& documentName);
};
