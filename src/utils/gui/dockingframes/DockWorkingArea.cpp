/*
 * Keeps a list of docks, a tab bar and a page stack in step, where entry i of docks_ belongs to
 * tab i. Pages are looked up by widget instead, so their order in the stack does not matter. A
 * dock comes in through show(), which hands it to the controller, while addTab() and removeTab()
 * change the tabs themselves. Changes of the current tab pass through onCurrentChanged(), which
 * switches the page and reports the old and new dock.
 */
#include "utils/gui/dockingframes/DockWorkingArea.h"

#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockTabBar.h"
#include "utils/gui/dockingframes/Dockable.h"

#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

DockWorkingArea::DockWorkingArea(DockController* control, const QString& id, QWidget* parent)
    : QWidget(parent), control_(control), id_(id) {
    setObjectName(id);
    tabBar_ = new DockTabBar(this, this);
    pages_ = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabBar_);
    layout->addWidget(pages_, 1);
    connect(tabBar_, &QTabBar::currentChanged, this, &DockWorkingArea::onCurrentChanged);
    connect(tabBar_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (Dockable* dock = dockableAt(index); dock && control_)
            control_->setFocusedDockable(dock);
    });
    // Repeats a dragged tab's move in docks_: moving tab 0 to 2 turns A, B, C into B, C, A.
    // Without it, indexes would name the wrong docks.
    connect(tabBar_, &QTabBar::tabMoved, this, [this](int from, int to) { docks_.move(from, to); });
    updateEmptyState();
}

void DockWorkingArea::show(Dockable* dock) {
    if (!dock || !control_)
        return;
    // The area is assigned first, so that the controller finds it on the dock in both calls that
    // follow.
    dock->setWorkingArea(this);
    control_->addDockable(dock);
    dock->setVisible(true);
}

int DockWorkingArea::count() const {
    return int(docks_.size());
}

Dockable* DockWorkingArea::dockableAt(int index) const {
    return index >= 0 && index < docks_.size() ? docks_.at(index).data() : nullptr;
}

int DockWorkingArea::indexOf(const Dockable* dock) const {
    for (int i = 0; i < docks_.size(); ++i)
        if (docks_.at(i) == dock)
            return i;
    return -1;
}

Dockable* DockWorkingArea::currentDockable() const {
    return dockableAt(tabBar_->currentIndex());
}

void DockWorkingArea::setCurrentDockable(Dockable* dock) {
    const int index = indexOf(dock);
    if (index >= 0)
        tabBar_->setCurrentIndex(index);
}

// Docks that have been destroyed are skipped, so the result can be shorter than count() and its
// positions need not match tab indexes.
QList<Dockable*> DockWorkingArea::dockables() const {
    QList<Dockable*> out;
    for (const auto& d : docks_)
        if (d)
            out.append(d.data());
    return out;
}

void DockWorkingArea::setBackgroundPainter(BackgroundPainter painter) {
    background_ = std::move(painter);
    update();
}

void DockWorkingArea::removeBackgroundPainter() {
    background_ = nullptr;
    update();
}

void DockWorkingArea::addTab(Dockable* dock) {
    if (!dock || indexOf(dock) >= 0)
        return;
    // The dock must be in the list before the tab exists, because the tab bar reports the first
    // tab as current from inside addTab(), and onCurrentChanged() then looks up index 0.
    docks_.append(dock);
    pages_->addWidget(dock->getPage());
    const int index = tabBar_->addTab(dock->getTitleIcon(), dock->getTitleText());
    // removeTab() leaves this connection in place; the unique flag stops a dock that returns from
    // being connected twice, and refreshTab() ignores docks without a tab here.
    connect(dock, &Dockable::titleChanged, this, &DockWorkingArea::refreshTab, Qt::UniqueConnection);
    refreshTab(dock);
    if (index == 0)
        onCurrentChanged(0);
    updateEmptyState();
}

void DockWorkingArea::removeTab(Dockable* dock) {
    const int index = indexOf(dock);
    if (index < 0)
        return;
    // The list shrinks before the tab bar does, since removing a current tab reports a new index.
    // With A, B, C and A removed, index 0 must already mean B.
    docks_.removeAt(index);
    if (dock->getPage()) {
        // The page belongs to the dock, so it is detached and not deleted. Clearing the parent
        // keeps it from being destroyed along with this area.
        pages_->removeWidget(dock->getPage());
        dock->getPage()->hide();
        dock->getPage()->setParent(nullptr);
    }
    tabBar_->removeTab(index);
    // Index -1 matches no dock, so this clears current_. If the tab bar has already reported it,
    // old and new are equal and no second signal goes out.
    if (docks_.isEmpty())
        onCurrentChanged(-1);
    updateEmptyState();
}

void DockWorkingArea::refreshTab(Dockable* dock) {
    const int index = indexOf(dock);
    if (index < 0)
        return;
    tabBar_->setTabText(index, dock->getTitleText());
    tabBar_->setTabIcon(index, dock->getTitleIcon());
    // The whole title as the tab's tip where the dock names none: a squeezed tab shows only a part.
    tabBar_->setTabToolTip(index, dock->getTitleToolTip().isEmpty() ? dock->getTitleText() : dock->getTitleToolTip());
    tabBar_->setTabData(index, dock->getShortTitleText());
    // This runs on each title change, so a close button is made only if the tab has none yet.
    QWidget* existing = tabBar_->tabButton(index, QTabBar::RightSide);
    if (dock->isCloseable() && !existing) {
        auto* close = new QToolButton(tabBar_);
        close->setAutoRaise(true);
        close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        close->setIconSize(QSize(10, 10));
        close->setFixedSize(16, 16);
        close->setFocusPolicy(Qt::NoFocus);
        // The connection is bound to this area and not to the dock, so the click handler checks
        // that the dock still exists.
        QPointer<Dockable> guarded(dock);
        connect(close, &QToolButton::clicked, this, [guarded] {
            if (guarded)
                guarded->requestClose();
        });
        tabBar_->setTabButton(index, QTabBar::RightSide, close);
    } else if (!dock->isCloseable() && existing) {
        // The tab bar only lets go of a replaced button, so it has to be deleted separately.
        tabBar_->setTabButton(index, QTabBar::RightSide, nullptr);
        existing->deleteLater();
    }
    tabBar_->update();
}

// Called by the tab bar and directly by addTab() and removeTab(); repeated calls are harmless
// because the signal is sent only when the dock differs.
void DockWorkingArea::onCurrentChanged(int index) {
    Dockable* before = current_;
    Dockable* now = dockableAt(index);
    if (now && now->getPage())
        pages_->setCurrentWidget(now->getPage());
    current_ = now;
    if (before != now)
        emit currentDockableChanged(now, before);
    tabBar_->update();
}

void DockWorkingArea::updateEmptyState() {
    // With both children hidden, the whole area is left to the background drawn in paintEvent().
    const bool empty = docks_.isEmpty();
    tabBar_->setVisible(!empty);
    pages_->setVisible(!empty);
    update();
}

void DockWorkingArea::paintEvent(QPaintEvent*) {
    if (!docks_.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (background_)
        background_(painter, this);
}
