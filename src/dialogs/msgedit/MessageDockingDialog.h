#pragma once

#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "utils/gui/dockingframes/DockingDialogFrame.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <exception>

class MyCButton;
class QAction;

// What the XML and hex edit dialogs share: a docking dialog over one message that keeps that message's
// header, builds its menus and toolbar from the main bundle, and completes once with "EXPORTMESSAGEDIALOG"
// to its callback. Its clean-up hides it and deletes it once the callback has run.
class MessageDockingDialog : public DockingDialogFrame, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "EXPORTMESSAGEDIALOG";

    void setCallBackListener(ActionListener* listener) { al = listener; }

    // The header of the message being edited, handed back unchanged with the edited payload.
    void setMPData(const MessageHeaderAndPropertyOnly& header) { header_ = header; }
    MessageHeaderAndPropertyOnly getMPData() const { return header_; }

protected:
    MessageDockingDialog(QWidget* owner, const QString& title, LanguageBundle::Ptr labels);

    // A toolbar button with the text of the key, appended to the toolbar.
    MyCButton* toolButton(const char* key, const QString& icon, const QString& command, bool enabled);
    // A menu item without mnemonic; the accelerator takes the platform's menu-shortcut modifier.
    QAction* menuItem(QObject* parent, const QString& text, const QString& icon, const QString& command, bool enabled,
                      int accelerator = 0);
    // The Help item: F1 without modifier.
    QAction* helpItem(QObject* parent);
    // Cleans up, then sends the one completion event, when there is a listener.
    void complete();
    void openUserGuide();
    // A failure of a command: logged and shown in an error box that blocks nothing.
    void showCommandError(const char* className, const std::exception& e);

    LanguageBundle::Ptr labels;

private:
    ActionListener* al = nullptr;
    MessageHeaderAndPropertyOnly header_{QString()};
};
