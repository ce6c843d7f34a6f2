/*
 * Opens text, choice and message boxes over a parent window and hands the answers to callbacks
 * instead of returning them. Each askText or ask allocates a OneAnswer that holds the box and
 * listens to it, and that frees itself on the answer or when the dialog is destroyed. confirm is
 * ask narrowed to answer 0.
 */
#include "chooser/DockPrompts.h"

#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowInputDialog.h"
#include "utils/handlers/StandardBoxes.h"

#include <QObject>

#include <optional>

namespace {
// Lives until the one answer arrives, then deletes itself; also when its box goes unanswered, as a
// box does with the window it was asked over. The box answers before it is destroyed.
template <typename Box> class OneAnswer : public ActionListener {
public:
    std::optional<Box> box;
    std::function<void(const Box&)> done;
    void watch(QObject* dialog) {
        if (dialog)
            unanswered_ = QObject::connect(dialog, &QObject::destroyed, dialog, [this] { delete this; });
    }
    void actionPerformed(const ActionEvent&) override {
        // Otherwise the later destruction of the dialog would delete this object a second time.
        QObject::disconnect(unanswered_);
        // Callback and box move to the stack first: once this object is deleted no member may be
        // touched, and the callback runs last, so it depends on nothing here.
        auto keep = std::move(done);
        const Box answered = *box;
        delete this;
        keep(answered);
    }

private:
    QMetaObject::Connection unanswered_;
};
} // namespace

void DockPrompts::askText(QWidget* parent, const QString& message, const QString& title, const QStringList& choices,
                          std::function<void(const QString&)> onOk) {
    auto* cb = new OneAnswer<ShowInputDialog>;
    cb->done = [onOk = std::move(onOk)](const ShowInputDialog& box) {
        // Only response 0 with a text present counts. The text is trimmed, so "  a " arrives as
        // "a" and a text of blanks as an empty string, which the callback has to handle.
        if (box.getResponse() == 0 && box.getText())
            onOk(box.getText()->trimmed());
    };
    cb->box.emplace(parent, message, title, StandardBoxes::QUESTION_MESSAGE, choices,
                    choices.isEmpty() ? QString() : choices.first(), cb);
    cb->watch(cb->box->getDialog());
}

void DockPrompts::confirm(QWidget* parent, const QString& message, const QString& title, std::function<void()> onYes) {
    ask(parent, message, title, [onYes = std::move(onYes)](int answer) {
        if (answer == 0)
            onYes();
    });
}

void DockPrompts::ask(QWidget* parent, const QString& message, const QString& title, std::function<void(int)> answered,
                      int optionType) {
    auto* cb = new OneAnswer<ShowConfirmDialog>;
    // Every response is passed on as its number; a box destroyed unanswered calls nothing.
    cb->done = [answered = std::move(answered)](const ShowConfirmDialog& box) { answered(box.getResponse()); };
    cb->box.emplace(parent, message, title, optionType, cb);
    cb->watch(cb->box->getDialog());
}

void DockPrompts::warn(QWidget* parent, const QString& text, const QString& title) {
    StandardBoxes::showMessage({parent, text, title, StandardBoxes::INFORMATION_MESSAGE, nullptr, 0});
}

void DockPrompts::error(QWidget* parent, const QString& text, const QString& title) {
    StandardBoxes::showMessage({parent, text, title, StandardBoxes::ERROR_MESSAGE, nullptr, 0});
}
