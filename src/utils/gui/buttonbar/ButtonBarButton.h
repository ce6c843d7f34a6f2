#pragma once

#include <QToolButton>

#include <memory>

class ButtonUI;

// A large toggle button of a button bar: icon with its text (under it, or beside it), painted by an
// exchangeable look. It knows when the mouse is over it (rollover) once the look turns that on.
class ButtonBarButton : public QToolButton {
    Q_OBJECT
public:
    explicit ButtonBarButton(const QString& text = {}, const QIcon& icon = {}, QWidget* parent = nullptr);
    explicit ButtonBarButton(QAction* action, QWidget* parent = nullptr);
    ~ButtonBarButton() override;

    void setUI(std::shared_ptr<ButtonUI> ui);
    ButtonUI* getUI() const { return ui_.get(); }

    bool isRolloverEnabled() const { return rolloverEnabled_; }
    void setRolloverEnabled(bool on);
    bool isRollover() const { return rollover_; }
    bool isArmed() const { return isDown(); }
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool on);
    // Text centred under the icon (true) or beside it.
    bool isTextBelowIcon() const { return toolButtonStyle() == Qt::ToolButtonTextUnderIcon; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::shared_ptr<ButtonUI> ui_;
    bool rolloverEnabled_ = false;
    bool rollover_ = false;
    bool opaque_ = true;
};
