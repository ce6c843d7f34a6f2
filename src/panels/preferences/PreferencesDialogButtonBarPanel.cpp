/*
 * Fills a vertical button bar with one button for each page and reports the page in front by
 * asking the base class, so no second record of the selection has to be kept in step.
 */
#include "panels/preferences/PreferencesDialogButtonBarPanel.h"

#include "panels/preferences/PrefPanelAbstract.h"
#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/GreenishButtonBarUI.h"

#include <QButtonGroup>

namespace {
ButtonBar* greenBar() {
    auto* bar = new ButtonBar(Qt::Vertical);
    bar->setUI(GreenishButtonBarUI::createUI(bar));
    return bar;
}
} // namespace

PreferencesDialog::ButtonBarPanel::ButtonBarPanel(const QList<PrefPanelAbstract*>& pages, const QStringList& icons,
                                                  QWidget* parent)
    : ::ButtonBarPanel(greenBar(), parent) {
    for (int i = 0; i < pages.size(); ++i)
        addButton(pages[i]->getCaption(), icons.value(i), pages[i]);
    fitBarWidth();
}

PrefPanelAbstract* PreferencesDialog::ButtonBarPanel::shown() const {
    // The result is null when the current component is missing or is not a page.
    return qobject_cast<PrefPanelAbstract*>(getCurrentComponent());
}

QList<QAbstractButton*> PreferencesDialog::ButtonBarPanel::buttons() const {
    return getGroup()->buttons();
}
