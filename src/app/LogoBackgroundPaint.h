#pragma once

#include <QImage>
#include <QTabWidget>

// The main window's working area: one closable tab per open topic; while no tab is open it paints the
// background picture, centred 25 pixels from the top, scaled down to the area's width less 10 pixels
// when it is wider.
class LogoBackgroundPaint : public QTabWidget {
    Q_OBJECT
public:
    explicit LogoBackgroundPaint(QWidget* parent = nullptr);

    // A null picture paints nothing.
    void installBackground(const QImage& picture);
    void unInstallBackground();
    bool isBackgroundInstalled() const { return installed_; }

    // Where the picture goes in an area of the given width: the drawn rectangle.
    static QRect pictureRect(const QSize& picture, int areaWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool installed_ = false;
};
