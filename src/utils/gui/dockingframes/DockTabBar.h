#pragma once

#include <QTabBar>

class DockWorkingArea;

// The tab row of a working area, painted by DockTabPainter so that each dock's own tab colours show.
class DockTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit DockTabBar(DockWorkingArea* area, QWidget* parent = nullptr);

    // What a tab shows when its whole title does not fit: the dock's short title (kept as tab data).
    QString shortText(int index) const;
    // What the tab shows at its present width.
    QString shownText(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole title with icon and close button.
    QSize tabSizeHint(int index) const override;
    // Where the row is short: an equal share of it, but no more than the short title needs and never
    // less than a few characters, so every tab tells its dock and the first ones need no scrolling.
    QSize minimumTabSizeHint(int index) const override;

private:
    int chromeWidth(int index) const;
    int reserve(int index) const;

    DockWorkingArea* area_;
};
