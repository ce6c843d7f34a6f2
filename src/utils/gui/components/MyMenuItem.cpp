/*
 * Builds QAction menu entries in one place. The icon and checkbox factories call createMenuItem
 * and add to its result, and createMenuItem leaves the wiring to setUp, so a change there reaches
 * all three kinds. setUp can also be applied to an existing action, with a modifier other than the
 * menu one.
 */
#include "utils/gui/components/MyMenuItem.h"

#include "images/Anchor.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/BlankIcon.h"

#include <QAction>
#include <QKeySequence>

// The cast gives null for a listener that is null or not a QObject; without a given parent the
// item then has none, and the caller must delete it.
QObject* MyMenuItem::parentFor(ActionListener* listener, QObject* parent) {
    return parent ? parent : dynamic_cast<QObject*>(listener);
}

int MyMenuItem::menuShortcutModifier() {
    // Qt maps Ctrl to the Command key on macOS by itself.
    return int(Qt::CTRL);
}

QString MyMenuItem::labelWithMnemonic(const QString& label, int mnemonic) {
    // Escaping comes before the marker goes in, or the marker would be doubled too. "Save & Exit"
    // with mnemonic E becomes "Save && Exit", then "Sav&e && Exit", as the first e wins.
    QString text = ActionCommand::escapeMnemonics(label);
    if (mnemonic <= 0)
        return text;
    const QChar wanted = QChar(char16_t(mnemonic)).toLower();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            ++i; // skip the doubled literal
            continue;
        }
        if (text[i].toLower() == wanted) {
            text.insert(i, '&');
            break;
        }
    }
    return text;
}

void MyMenuItem::setUp(QAction* item, const QString& label, ActionListener* listener, const QString& command,
                       int mnemonic, int acceleratorKey, int modifier, bool enabled) {
    item->setText(labelWithMnemonic(label, mnemonic));
    ActionCommand::set(item, command);
    ActionCommand::connect(item, listener);
    // Qt::CTRL | Qt::Key_S gives Ctrl+S. With 0, a shortcut the action already has stays.
    if (acceleratorKey != 0)
        item->setShortcut(QKeySequence(modifier | acceleratorKey));
    item->setEnabled(enabled);
}

QAction* MyMenuItem::createMenuItem(const QString& label, ActionListener* listener, const QString& command,
                                    int mnemonic, int acceleratorKey, bool enabled, QObject* parent) {
    auto* item = new QAction(parentFor(listener, parent));
    setUp(item, label, listener, command, mnemonic, acceleratorKey, menuShortcutModifier(), enabled);
    return item;
}

QAction* MyMenuItem::createMenuItemWithIcon(const QString& label, const QString& iconPath, ActionListener* listener,
                                            const QString& command, int mnemonic, int acceleratorKey, bool enabled,
                                            QObject* parent) {
    QAction* item = createMenuItem(label, listener, command, mnemonic, acceleratorKey, enabled, parent);
    item->setIcon(iconPath.isEmpty() ? BlankIcon().toIcon() : Anchor::getIcon(iconPath));
    // Overrides an application-wide setting that hides icons in menus.
    item->setIconVisibleInMenu(true);
    return item;
}

QAction* MyMenuItem::createJCheckBoxMenuItem(const QString& label, ActionListener* listener, const QString& command,
                                             int mnemonic, int acceleratorKey, bool enabled, QObject* parent) {
    QAction* item = createMenuItem(label, listener, command, mnemonic, acceleratorKey, enabled, parent);
    item->setCheckable(true);
    item->setChecked(false);
    return item;
}
