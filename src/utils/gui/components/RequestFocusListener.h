#pragma once

#include <QObject>

class QWidget;

// Gives a widget the keyboard focus when it is shown (for a field inside a box that is about to open).
// By default it does so once and then removes itself.
class RequestFocusListener : public QObject {
    Q_OBJECT
public:
    explicit RequestFocusListener(bool removeListener = true) : removeListener_(removeListener) {}

    // Attaches a new listener to the widget; the widget owns it.
    static RequestFocusListener* attach(QWidget* widget, bool removeListener = true);

    bool isRemoveListener() const { return removeListener_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool removeListener_ = true;
};
