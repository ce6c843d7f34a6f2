#pragma once

#include "panels/preferences/PreferencesDialog.h"

#include <QWidget>

class QButtonGroup;
class QVBoxLayout;

// The page selector on the leading side and the page area; remembers the page shown now.
class PreferencesDialog::ButtonBarPanel : public QWidget {
    Q_OBJECT
public:
    explicit ButtonBarPanel(const QList<PrefPanelAbstract*>& pages, const QStringList& icons,
                            QWidget* parent = nullptr);

    void showIt(PrefPanelAbstract* page);
    PrefPanelAbstract* shown() const { return shown_; }
    QList<QAbstractButton*> buttons() const;

private:
    void addButton(const QString& caption, const QString& icon, PrefPanelAbstract* page);

    QWidget* bar_ = nullptr;
    QVBoxLayout* barLayout_ = nullptr;
    QButtonGroup* group_ = nullptr;
    QWidget* pageArea_ = nullptr;
    PrefPanelAbstract* shown_ = nullptr;
};
