#pragma once

#include "utils/objects/ActionListener.h"

#include <QComboBox>
#include <QStringList>

// A non-editable combo box with a default preferred size (50 x 25) whose entries follow the locale's
// reading direction. The preferred size is a least size: the box grows to show its longest entry whole at
// its font. A listener is told of every change of the selection (command "comboBoxChanged"
// unless the box carries another).
class MyJComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr const char* DEFAULT_COMMAND = "comboBoxChanged";
    static constexpr int DEFAULT_WIDTH = 50;
    static constexpr int DEFAULT_HEIGHT = 25;

    MyJComboBox(const QStringList& items, ActionListener* listener, QWidget* parent = nullptr);
    MyJComboBox(const QStringList& items, ActionListener* listener, int selectedIndex, QWidget* parent = nullptr);
    MyJComboBox(const QStringList& items, ActionListener* listener, int selectedIndex, QSize size,
                QWidget* parent = nullptr);
    MyJComboBox(const QStringList& items, ActionListener* listener, int selectedIndex, QSize size, bool enabled,
                QWidget* parent = nullptr);
    MyJComboBox(const QStringList& items, ActionListener* listener, int selectedIndex, bool enabled,
                QWidget* parent = nullptr);
    MyJComboBox(const QStringList& items, ActionListener* listener, QSize size, QWidget* parent = nullptr);
    MyJComboBox(const QStringList& items, ActionListener* listener, bool enabled, QWidget* parent = nullptr);

    // Turns the box into a display: the list no longer opens by mouse and the wheel no longer changes it.
    void setReadOnly();
    bool isReadOnly() const { return readOnly_; }

    void setPreferredSize(QSize size);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QSize preferredSize_;
    bool readOnly_ = false;
};
