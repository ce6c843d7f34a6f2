#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class DialogButtonRow;
class DialogKeyFilter;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;
class MyJButtonWithImage;
class ShowFileChooserDialog;

// The frame the small bulk and file dialogs share: window-modal over its owner without blocking the
// caller, Escape and the close control end it without an event, and one completion event goes to the
// callback. A dialog that has ended deletes itself later, so the callback may still read its getters.
class BulkDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    BulkDialog(QWidget* owner, const QString& title, const QString& defaultTitleKey);

    void setCallBackListener(ActionListener* listener) { al = listener; }
    void showDialog();
    // Hides the dialog; the owner takes input again. Sends nothing.
    virtual void dialogCleanUp();

    // The common size of a row of buttons: the widest text plus 55, at least 90, height 25.
    QSize buttonSize(const QStringList& keys) const;
    // A field wide enough for columns characters, measured as the letter m of its font.
    static void setColumns(QLineEdit* field, int columns);
    // dir + the separator + name; no doubled separator when dir ends with one.
    static QString pathInDir(const QString& dir, const QString& name);

protected:
    // The parts the file dialogs share: a titled group with the file-name label, field and Browse,
    // and the Save and Cancel row in the platform's order, all buttons of one size.
    struct FileControls {
        QGroupBox* filePane;
        QLineEdit* fileName;
        MyJButtonWithImage* browseButton;
        DialogButtonRow* buttons;
        MyJButtonWithImage* saveButton;
        MyJButtonWithImage* cancelButton;
    };
    // Built once per dialog; kept in files.
    FileControls buildFileControls(const QString& titleKey, int columns);
    // Browse, Save and Cancel of the file controls go to their handlers; false for any other source.
    bool dispatchFileControls(QObject* source);
    virtual void handleSaveButton() {}
    virtual void handleBrowseButton() {}
    FileControls files{};

    void reject() override;
    // A group box titled " text " (a blank on each side).
    QGroupBox* titledGroup(const QString& key) const;
    void sendEvent(QObject* source, const char* command);
    // Escape and the close control cancel; Enter goes to enter(watched).
    DialogKeyFilter* installKeys(std::function<void(QObject*)> enter);
    // Orientation, size and place once the widgets are in.
    void finishLayout();
    // A save chooser in dir; an approved file goes to approved(path, the chooser's directory).
    using Approved = std::function<void(const QString& path, const QString& dir)>;
    void openFileChooser(const QString& dir, const QString& selected, const QString& filter, Approved approved);

    LanguageBundle::Ptr labels;
    ActionListener* al = nullptr;
    QPointer<QWidget> parent;

private:
    class Chooser_FC;
    void chooserApproved();

    ShowFileChooserDialog* sfcd = nullptr;
    std::unique_ptr<ActionListener> chooserFC_;
    Approved approved_;
};
