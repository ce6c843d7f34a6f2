#pragma once

#include <QTabBar>

class DockWorkingArea;

// The tab row of a working area, painted by DockTabPainter so that each dock's own tab colours show.
class DockTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit DockTabBar(DockWorkingArea* area, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;

private:
    DockWorkingArea* area_;
};
