#pragma once

#include "utils/objects/ActionListener.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class FoldTitle;
class WrapPanel;

// One section of a FoldContainer: a gradient title bar with a fold button over a content holder.
// Folding collapses to the title at once; unfolding grows the content in five steps on a GUI timer
// while it fades in. A new panel is unfolded.
class FoldPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "FoldPanel";
    static constexpr int GRAD_COLOR_BLUE = 0;
    static constexpr int GRAD_COLOR_GREEN = 1;
    // A visible step of the fold animation.
    static constexpr int ANIMATION_STEP_MS = 30;

    explicit FoldPanel(int colorScheme, QWidget* parent = nullptr);

    FoldTitle* getFoldTitle() const { return title_; }
    WrapPanel* getWrap() const { return wrap_; }
    bool isFolded() const { return folded_; }
    double getAnimation() const { return animation_; }
    bool isAnimating() const { return timer_.isActive(); }

    void setContent(QWidget* component);
    // The content, or nullptr while none is set.
    QWidget* getContent() const;

    void setFolded(bool folded);
    void toggleFoldState() { setFolded(!isFolded()); }

    void addButtonListenerToTitle(ActionListener* listener);
    // The listener gets the title bar's mouse events (an event filter), e.g. for a popup menu.
    void addMouseListenerToTitle(QObject* listener);

    void rehashLayout();

signals:
    // After each animation step; at rest the value is 0.0 (folded) or 1.0.
    void animationChanged(double animation);

private:
    void tick();

    FoldTitle* title_;
    WrapPanel* wrap_;
    bool folded_ = false;
    double animation_ = 1.0;
    int step_ = 5; // animation in fifths
    int direction_ = 0;
    QTimer timer_;
};
