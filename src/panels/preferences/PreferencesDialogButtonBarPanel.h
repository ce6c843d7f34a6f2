#pragma once

#include "panels/preferences/PreferencesDialog.h"
#include "utils/gui/buttonbar/ButtonBarPanel.h"

// The dialog's page selector in the green look on the leading side, and the page area; remembers the
// page shown now.
class PreferencesDialog::ButtonBarPanel : public ::ButtonBarPanel {
    Q_OBJECT
public:
    ButtonBarPanel(const QList<PrefPanelAbstract*>& pages, const QStringList& icons, QWidget* parent = nullptr);

    PrefPanelAbstract* shown() const;
    QList<QAbstractButton*> buttons() const;
};
