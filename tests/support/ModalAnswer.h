#pragma once

#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace tolvex::test {

// What the next blocking box said, once whenModal has answered it.
struct ModalAnswer {
    QString text;
    bool seen = false;
};

// Answers the next blocking box (message box, input prompt, standard box) once it is up, and remembers
// what it said; for code under test that runs a box with exec().
inline std::shared_ptr<ModalAnswer> whenModal(std::function<void(QWidget*)> answer) {
    auto result = std::make_shared<ModalAnswer>();
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, result] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        result->seen = true;
        if (auto* m = qobject_cast<QMessageBox*>(box))
            result->text = m->text();
        else if (auto* o = qobject_cast<OptionPaneDialog*>(box)) {
            if (auto* label = o->findChild<QLabel*>(QLatin1String(OptionPaneDialog::MESSAGE_NAME)))
                result->text = label->text();
        } else if (auto* i = qobject_cast<QInputDialog*>(box))
            result->text = i->labelText();
        answer(box);
    });
    timer->start();
    return result;
}

// An answer that types the name into an input prompt and accepts it; any other box is closed.
inline std::function<void(QWidget*)> typeName(const QString& name) {
    return [name](QWidget* box) {
        auto* input = qobject_cast<QInputDialog*>(box);
        if (!input) {
            box->close();
            return;
        }
        input->setTextValue(name);
        input->accept();
    };
}

// An answer that presses the button of a message box; any other box is closed.
inline std::function<void(QWidget*)> press(QMessageBox::StandardButton button) {
    return [button](QWidget* box) {
        if (auto* m = qobject_cast<QMessageBox*>(box))
            m->button(button)->click();
        else
            box->close();
    };
}

} // namespace tolvex::test
