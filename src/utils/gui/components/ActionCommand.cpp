/*
 * Stores a command string on a Qt object and turns the object's triggered or clicked signal into a
 * call of the listener's actionPerformed. The command is read when the signal fires, so one
 * changed after connect still counts. Each connect adds a connection, and a listener wired twice
 * is called twice.
 */
#include "utils/gui/components/ActionCommand.h"

#include <QAbstractButton>
#include <QAction>
#include <QVariant>

void ActionCommand::set(QObject* object, const QString& command) {
    if (object)
        object->setProperty(PROPERTY, command);
}

QString ActionCommand::get(const QObject* object) {
    if (!object)
        return {};
    const QVariant value = object->property(PROPERTY);
    // A command set to an empty string is still valid and is returned; only an absent property
    // falls back to the text.
    if (value.isValid())
        return value.toString();
    if (auto* action = qobject_cast<const QAction*>(object))
        return stripMnemonics(action->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(object))
        return stripMnemonics(button->text());
    return {};
}

namespace {
template <typename Sender, typename Signal> void wire(Sender* sender, Signal signal, ActionListener* listener) {
    if (!sender || !listener)
        return;
    // A listener that is no QObject leaves the sender as context, so it must outlive the sender.
    QObject* context = dynamic_cast<QObject*>(listener);
    QObject::connect(sender, signal, context ? context : sender, [sender, listener] {
        listener->actionPerformed(ActionEvent(sender, ActionCommand::get(sender)));
    });
}
} // namespace

void ActionCommand::connect(QAction* action, ActionListener* listener) {
    wire(action, &QAction::triggered, listener);
}

void ActionCommand::connect(QAbstractButton* button, ActionListener* listener) {
    wire(button, &QAbstractButton::clicked, listener);
}

// Doubles each ampersand, markers included: "&File" becomes "&&File" and shows as "&File".
QString ActionCommand::escapeMnemonics(const QString& text) {
    QString out = text;
    out.replace('&', "&&");
    return out;
}

QString ActionCommand::stripMnemonics(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone ampersand at the very end marks nothing and is kept.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i; // "&&" is one literal ampersand, "&x" is the marker before x
        }
        out += text[i];
    }
    return out;
}
