#include "utils/gui/components/ScrollBarSynchronizer.h"

#include <QScrollBar>

ScrollBarSynchronizer::ScrollBarSynchronizer(QScrollBar* follower, QObject* parent)
    : QObject(parent), msbScrollBar(follower) {}

void ScrollBarSynchronizer::attach(QScrollBar* leading) {
    connect(leading, &QScrollBar::valueChanged, this, [this, leading] { stateChanged(leading); });
    connect(leading, &QScrollBar::rangeChanged, this, [this, leading] { stateChanged(leading); });
}

long long ScrollBarSynchronizer::followPosition(long long v, long long r, long long d, long long e2) {
    if (r == v)
        return v;
    if (r <= 0)
        return 0; // nothing to scroll: stay at the start rather than divide by zero
    if (v < e2)
        return d * v / r;
    return d * (v + e2) / r;
}

void ScrollBarSynchronizer::stateChanged(const QAbstractSlider* leading) {
    if (!leading || !msbScrollBar)
        return;
    // A Qt maximum excludes the visible amount (page step); the rule counts it in.
    const long long v = leading->value();
    const long long r = (leading->maximum() + leading->pageStep()) - leading->minimum();
    const long long m2 = msbScrollBar->minimum();
    const long long e2 = msbScrollBar->pageStep();
    const long long d = (msbScrollBar->maximum() + e2) - m2;
    msbScrollBar->setValue(int(followPosition(v, r, d, e2) + m2));
}
