#pragma once

#include "utils/objects/ActionListener.h"

#include <QString>

class QAbstractButton;
class QAction;
class QObject;

// Menu items and buttons carry their command string in a property; a window's one dispatcher reads it
// back from the event. These helpers keep the property name and the wiring in one place.
class ActionCommand {
public:
    static constexpr const char* PROPERTY = "actionCommand";

    static void set(QObject* object, const QString& command);
    // The command the object carries; a button or action without one answers its text, mnemonic
    // markers removed (what a user sees is what the dispatcher compares).
    static QString get(const QObject* object);

    // Sends the listener an ActionEvent (id 1001, the carried command) each time the item or button fires.
    // The connection ends with the sender, and with the listener when the listener is a QObject.
    static void connect(QAction* action, ActionListener* listener);
    static void connect(QAbstractButton* button, ActionListener* listener);

    // Removes mnemonic markers and doubles literal ampersands, so a text shows as given.
    static QString escapeMnemonics(const QString& text);
    static QString stripMnemonics(const QString& text);
};
