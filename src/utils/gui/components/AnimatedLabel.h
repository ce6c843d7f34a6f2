#pragma once

#include <QIcon>
#include <QLabel>
#include <QList>
#include <QTimer>

#include <atomic>

// A label that plays its frames ("images/16/" + prefix + i + ".gif", i from 0) once each time it is
// triggered, about 30 ms per frame, and returns to the first frame. A GUI timer drives it, so any
// thread may trigger it; a trigger during a pass adds nothing.
class AnimatedLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int FRAME_MS = 30;

    AnimatedLabel(const QString& prefix, int frameCount, QWidget* parent = nullptr);

    void setRunning(bool running);
    bool getRunning() const { return m_isRunning.load(); }
    int getCurrentFrame() const { return currentFrame_; }
    int getFrameCount() const { return numGifs; }

signals:
    void frameShown(int index);

private:
    void startPass();
    void nextFrame();
    void showFrame(int index);

    QList<QIcon> m_icons;
    int numGifs = 0;
    std::atomic<bool> m_isRunning{false};
    QTimer timer_;
    int currentFrame_ = 0;
};
