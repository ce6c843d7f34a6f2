#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class ButtonBarButton;
class ButtonBarUI;
class QBoxLayout;

// A bar of large toggle buttons (vertical: a page selector; horizontal: an icon chooser) with an
// exchangeable look. A border or background the application sets stays; one supplied by a look is
// replaced when another look is installed.
class ButtonBar : public QWidget {
    Q_OBJECT
public:
    // A line outside, an empty margin inside.
    struct Border {
        QColor line;
        int lineWidth = 1;
        int margin = 0;
        bool fromLook = false;
    };

    explicit ButtonBar(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);
    ~ButtonBar() override;

    Qt::Orientation getOrientation() const { return orientation_; }

    void setUI(std::unique_ptr<ButtonBarUI> ui);
    ButtonBarUI* getUI() const { return ui_.get(); }

    // Adds the button at the end and gives it the bar's button look.
    void add(ButtonBarButton* button);
    QList<ButtonBarButton*> buttons() const { return buttons_; }

    const std::optional<Border>& getBorder() const { return border_; }
    void setBorder(const std::optional<Border>& border);
    // Invalid while none is set.
    QColor getBackground() const { return background_; }
    bool isBackgroundFromLook() const { return backgroundFromLook_; }
    void setBackground(const QColor& color, bool fromLook = false);
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_;
    QBoxLayout* layout_;
    std::unique_ptr<ButtonBarUI> ui_;
    QList<ButtonBarButton*> buttons_;
    std::optional<Border> border_;
    QColor background_;
    bool backgroundFromLook_ = false;
    bool opaque_ = false;
};
