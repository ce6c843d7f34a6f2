#pragma once

#include "utils/gui/foldingpanels/FoldPanelBorder.h"

#include <QWidget>

class FoldPanel;

// Holds a fold panel's content inside a thin border; while the panel unfolds, the content fades in
// from the container's background colour.
class WrapPanel : public QWidget {
    Q_OBJECT
public:
    explicit WrapPanel(FoldPanel* foldpanel);

    void setContent(QWidget* component);
    QWidget* getContent() const { return content_; }
    const FoldPanelBorder& getBorder() const { return border_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FoldPanel* foldpanel_;
    FoldPanelBorder border_;
    QWidget* content_ = nullptr;
    QWidget* fade_; // above the content, paints the fade
};
