#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QWidget>

class ActionListener;
class QPushButton;

// The Save, Cancel and Test row that every page of the broker profile dialog carries; the dialog is the
// buttons' listener. The three buttons are as wide as the widest caption needs.
class BPButtonPanel : public QWidget {
    Q_OBJECT
public:
    BPButtonPanel(ActionListener* dialog, const LanguageBundle::Ptr& labels, QWidget* parent = nullptr);

    QPushButton* testButton() const { return test_; }

private:
    QPushButton* save_;
    QPushButton* cancel_;
    QPushButton* test_;
};
