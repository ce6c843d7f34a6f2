/*
 * Plays one pass of frames per trigger. setRunning claims the atomic flag and queues startPass on
 * the label's own thread; the timer then calls nextFrame until the frames run out. The flag is
 * cleared last, once frame 0 is back, so triggers before that are dropped.
 */
#include "utils/gui/components/AnimatedLabel.h"

#include "images/Anchor.h"

AnimatedLabel::AnimatedLabel(const QString& prefix, int frameCount, QWidget* parent)
    : QLabel(parent), numGifs(qMax(0, frameCount)) {
    setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    for (int i = 0; i < numGifs; ++i)
        m_icons.append(Anchor::getIcon("images/16/" + prefix + QString::number(i) + ".gif"));
    timer_.setInterval(FRAME_MS);
    connect(&timer_, &QTimer::timeout, this, &AnimatedLabel::nextFrame);
    if (numGifs > 0)
        showFrame(0);
}

void AnimatedLabel::setRunning(bool running) {
    if (!running)
        return; // a pass always plays to its end and then clears the flag itself
    bool expected = false;
    if (!m_isRunning.compare_exchange_strong(expected, true))
        return;
    QMetaObject::invokeMethod(this, &AnimatedLabel::startPass, Qt::QueuedConnection);
}

void AnimatedLabel::startPass() {
    currentFrame_ = 0;
    // Frame 1 shows at once; with three frames, frame 2 follows after one interval and frame 0
    // after two. With fewer than two frames the pass already ends inside this call.
    nextFrame();
    if (m_isRunning.load())
        timer_.start();
}

void AnimatedLabel::nextFrame() {
    const int next = currentFrame_ + 1;
    if (next < numGifs) {
        showFrame(next);
        return;
    }
    timer_.stop();
    if (numGifs > 0)
        showFrame(0);
    m_isRunning.store(false);
}

void AnimatedLabel::showFrame(int index) {
    currentFrame_ = index;
    setPixmap(m_icons[index].pixmap(16, 16));
    repaint();
    emit frameShown(index);
}
