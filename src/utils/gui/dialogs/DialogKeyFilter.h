#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

class QDialog;

// The keys and close rule of the small input dialogs: Escape cancels, Enter or Return goes to the handler
// with the object it was typed on and goes no further (so it never triggers a default button), and the
// window's close control cancels instead of closing. Owned by its dialog.
class DialogKeyFilter : public QObject {
public:
    using Cancel = std::function<void()>;
    using Enter = std::function<void(QObject* watched)>;

    // Watches the dialog itself; add its fields and buttons with watch.
    DialogKeyFilter(QDialog* dialog, Cancel cancel, Enter enter);

    void watch(std::initializer_list<QObject*> objects);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* dialog_;
    Cancel cancel_;
    Enter enter_;
};
