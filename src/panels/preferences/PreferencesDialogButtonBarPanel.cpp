#include "panels/preferences/PreferencesDialogButtonBarPanel.h"

#include "images/Anchor.h"
#include "panels/preferences/PrefPanelAbstract.h"
#include "utils/handlers/Logger.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QStackedWidget* stackOf(QWidget* area) {
    return static_cast<QStackedWidget*>(area);
}
} // namespace

PreferencesDialog::ButtonBarPanel::ButtonBarPanel(const QList<PrefPanelAbstract*>& pages, const QStringList& icons,
                                                  QWidget* parent)
    : QWidget(parent) {
    bar_ = new QWidget;
    bar_->setObjectName("pageSelector");
    bar_->setAttribute(Qt::WA_StyledBackground);
    // The green look of the page selectors: white bar, pale green under the pointer, saturated green
    // for the page shown.
    bar_->setStyleSheet(
        "#pageSelector { background: white; border: 1px solid palette(dark); }"
        "QToolButton { border: 1px solid transparent; padding: 3px; background: transparent; }"
        "QToolButton:hover, QToolButton:pressed { background: rgb(210,255,210); border-color: rgb(0,204,0); }"
        "QToolButton:checked { background: rgb(139,249,139); border-color: rgb(0,130,0); }");
    barLayout_ = new QVBoxLayout(bar_);
    barLayout_->setContentsMargins(1, 1, 1, 1);
    barLayout_->setSpacing(2);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    pageArea_ = new QStackedWidget;

    int widest = 0;
    const QToolButton toggle;
    for (PrefPanelAbstract* page : pages)
        widest = qMax(widest, toggle.fontMetrics().horizontalAdvance(page->getCaption()));
    bar_->setFixedWidth(qMax(90, widest + 24));
    bar_->setMinimumHeight(300);
    for (int i = 0; i < pages.size(); ++i)
        addButton(pages[i]->getCaption(), icons.value(i), pages[i]);
    barLayout_->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    layout->addWidget(pageArea_, 1);
}

void PreferencesDialog::ButtonBarPanel::addButton(const QString& caption, const QString& icon,
                                                  PrefPanelAbstract* page) {
    auto* button = new QToolButton;
    button->setText(caption);
    button->setIcon(Anchor::getIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    barLayout_->addWidget(button);
    stackOf(pageArea_)->addWidget(page);
    group_->addButton(button);
    connect(button, &QToolButton::clicked, this, [this, page] {
        Logger::log("PreferencesDialog$ButtonBarPanel: actionPerformed - showIt");
        showIt(page);
    });
    if (!group_->checkedButton()) {
        button->setChecked(true);
        Logger::log("PreferencesDialog$ButtonBarPanel: addButton - showIt");
        showIt(page);
    }
}

void PreferencesDialog::ButtonBarPanel::showIt(PrefPanelAbstract* page) {
    stackOf(pageArea_)->setCurrentWidget(page);
    shown_ = page;
}

QList<QAbstractButton*> PreferencesDialog::ButtonBarPanel::buttons() const {
    return group_->buttons();
}
