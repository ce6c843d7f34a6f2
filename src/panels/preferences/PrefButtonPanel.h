#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QWidget>

class MyJButton;
class MyJButtonWithImage;

// The Save, Cancel and Set Defaults row that each preference page carries: Save ("SaveFile") and Cancel
// ("Cancel") go to the dialog, Set Defaults ("Default") to the page it sits on.
class PrefButtonPanel : public QWidget {
    Q_OBJECT
public:
    PrefButtonPanel(ActionListener* dialog, ActionListener* page, const LanguageBundle& labels,
                    QWidget* parent = nullptr);

private:
    MyJButtonWithImage* save_ = nullptr;
    MyJButtonWithImage* cancel_ = nullptr;
    MyJButton* defaults_ = nullptr;
};
