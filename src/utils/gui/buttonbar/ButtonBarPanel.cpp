/*
 * Ties each bar button to one page of a stacked widget through its clicked signal. The exclusive
 * group keeps one button checked at a time, while showIt switches the stack, records the page and
 * emits pageShown. fitBarWidth measures the buttons present, so it belongs after the last
 * addButton.
 */
#include "utils/gui/buttonbar/ButtonBarPanel.h"

#include "images/Anchor.h"
#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/handlers/Logger.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>

ButtonBarPanel::ButtonBarPanel(ButtonBar* bar, QWidget* parent)
    : QWidget(parent), bar_(bar), group_(new QButtonGroup(this)), pages_(new QStackedWidget(this)) {
    group_->setExclusive(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(bar_);
    layout->addWidget(pages_, 1);
}

ButtonBarButton* ButtonBarPanel::addButton(const QString& title, const QString& iconPath, QWidget* page) {
    auto* button = new ButtonBarButton(title, iconPath.isEmpty() ? QIcon() : Anchor::getIcon(iconPath));
    bar_->add(button);
    group_->addButton(button);
    pages_->addWidget(page);
    connect(button, &QAbstractButton::clicked, this, [this, page] {
        Logger::log(MY_NAME, "actionPerformed", "showIt");
        showIt(page);
    });
    // setChecked does not emit clicked, so the first page is shown directly. It must be in the
    // stack by now, as showIt ignores other pages.
    if (!group_->checkedButton()) {
        button->setChecked(true);
        Logger::log(MY_NAME, "addButton", "showIt");
        showIt(page);
    }
    return button;
}

void ButtonBarPanel::showIt(QWidget* page) {
    if (!page || pages_->indexOf(page) < 0)
        return;
    pages_->setCurrentWidget(page);
    current_ = page;
    emit pageShown(page);
}

void ButtonBarPanel::fitBarWidth(int extra, int minimum, int height) {
    int widest = 0;
    for (ButtonBarButton* button : bar_->buttons())
        widest = std::max(widest, button->fontMetrics().horizontalAdvance(button->text()));
    // With the defaults, a widest caption of 80 gives 104; one of 50 gives 74 and is raised to 90.
    bar_->setFixedWidth(std::max(widest + extra, minimum));
    bar_->setMinimumHeight(height);
}
