#pragma once

#include <QWidget>

class Dockable;

// The title of a side dock: the dock's tab, painted like a working-area tab (selected; focused while the
// dock holds the focus), so that its own tab colours show. A click gives the dock the focus.
class DockTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit DockTitleBar(Dockable* dock, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Dockable* dock_;
};
