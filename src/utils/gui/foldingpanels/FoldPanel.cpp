/*
 * Joins a title, a content holder and a timer into one folding section. setFolded() only records
 * the new state and starts the timer; each tick() then moves the animation value, lays the panel
 * out again and emits the signal that repaints the fade. The panel's layout reads the state and
 * the value back through the getters, so both must be set before rehashLayout() runs.
 */
#include "utils/gui/foldingpanels/FoldPanel.h"

#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/foldingpanels/FoldContainer.h"
#include "utils/gui/foldingpanels/FoldPanelLayout.h"
#include "utils/gui/foldingpanels/FoldTitle.h"
#include "utils/gui/foldingpanels/WrapPanel.h"
#include "utils/handlers/Logger.h"

#include <QLayout>

FoldPanel::FoldPanel(int colorScheme, QWidget* parent) : QWidget(parent) {
    Logger::log(MY_NAME, "FoldPanel", "in");
    auto* layout = new FoldPanelLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    title_ = new FoldTitle(this, colorScheme);
    wrap_ = new WrapPanel(this);
    timer_.setInterval(ANIMATION_STEP_MS);
    connect(&timer_, &QTimer::timeout, this, &FoldPanel::tick);
}

void FoldPanel::setContent(QWidget* component) {
    // The same component again, or null while there is no content, changes nothing and costs no
    // new layout.
    if (component == getContent())
        return;
    wrap_->setContent(component);
    rehashLayout();
}

QWidget* FoldPanel::getContent() const {
    return wrap_->getContent();
}

void FoldPanel::setFolded(bool folded) {
    if (folded == folded_)
        return;
    Logger::log(MY_NAME, "setFolded", folded ? "true" : "false");
    folded_ = folded;
    // One animation at a time: a new fold or unfold starts from its own end, as the old one would.
    timer_.stop();
    // Unfolding runs 0, 1, ... 5, which gives 0.0, 0.2, ... 1.0; folding runs the same steps
    // backwards.
    step_ = folded ? 5 : 0;
    direction_ = folded ? -1 : 1;
    animation_ = step_ / 5.0;
    timer_.start();
    updateGeometry();
}

void FoldPanel::tick() {
    step_ += direction_;
    // The end is noticed one tick late: after step 5 the next tick makes 6, which is set back to
    // 5, stops the timer and switches the button icon. The last value is therefore emitted twice.
    if (step_ < 0 || step_ > 5) {
        step_ = step_ < 0 ? 0 : 5;
        timer_.stop();
        title_->updateFoldButton();
    }
    animation_ = step_ / 5.0;
    rehashLayout();
    emit animationChanged(animation_);
}

void FoldPanel::addButtonListenerToTitle(ActionListener* listener) {
    title_->addButtonListenerToTitle(listener);
}

void FoldPanel::addMouseListenerToTitle(QObject* listener) {
    if (listener)
        title_->installEventFilter(listener);
}

// The panel's height decides where its neighbours go, so the container's layout is run first and
// the panel's own after it, in the size just given. The search climbs through widgets that may lie
// between; without a container the panel lays out only itself.
void FoldPanel::rehashLayout() {
    layout()->invalidate();
    QWidget* container = nullptr;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<FoldContainer*>(w)) {
            container = w;
            break;
        }
    }
    QWidget* target = container ? container : this;
    if (target->layout()) {
        target->layout()->invalidate();
        target->layout()->activate();
    }
    layout()->activate();
    target->update();
    wrap_->update();
    updateGeometry();
}
