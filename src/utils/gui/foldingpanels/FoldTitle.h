#pragma once

#include "utils/objects/ActionListener.h"

#include <QColor>
#include <QIcon>
#include <QWidget>

class FoldPanel;
class QLabel;
class QToolButton;

// The title bar of a fold panel: bold title text and an icon-only fold button on a horizontal gradient
// (blue or green scheme), with rounded top corners inside a FoldContainer. A left click anywhere on the
// bar folds or unfolds; a right click does not (it is the popup menu's).
class FoldTitle : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FoldTitle";
    static inline const QColor GRAD_COLOR_LEFT[2] = {{210, 246, 250}, {139, 249, 139}};
    static inline const QColor GRAD_COLOR_RIGHT[2] = {{155, 183, 211}, {74, 181, 74}};
    static inline const QColor GRAD_COLOR_LEFT_RTL[2] = {{155, 183, 211}, {74, 181, 74}};
    static inline const QColor GRAD_COLOR_RIGHT_RTL[2] = {{210, 246, 250}, {139, 249, 139}};

    // The direction is the default locale's at construction; a scheme other than 0 or 1 is taken as 0.
    FoldTitle(FoldPanel* foldpanel, int colorScheme);

    QString getTitleString() const;
    void setTitleString(const QString& title);
    void addButtonListenerToTitle(ActionListener* listener);
    void updateFoldButton();

    // Object names of the fold button and the title text.
    static constexpr const char* BUTTON_NAME = "fold.button";
    static constexpr const char* LABEL_NAME = "fold.title";

    QIcon getOpenIcon() const { return openIcon_; }
    QIcon getClosedIcon() const { return closedIcon_; }
    QColor getGradColorLeft() const { return gradColorLeft_; }
    QColor getGradColorRight() const { return gradColorRight_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FoldPanel* foldpanel_;
    QToolButton* button_;
    QLabel* label_;
    QIcon openIcon_;
    QIcon closedIcon_;
    QColor gradColorLeft_;
    QColor gradColorRight_;
};
