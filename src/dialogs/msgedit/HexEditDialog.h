#pragma once

#include "dialogs/msgedit/MessageDockingDialog.h"

#include <QByteArray>
#include <QPointer>

class HexEditorPanel;
class MultipleDock;
class MyCButton;
class QAction;
class SimplePrintableJTextArea;

// Edits one message's payload byte by byte in a hex dump with an ASCII column. The panel edits a copy:
// the bytes given to setByteData stay as they are until the opener takes getByteData in its callback.
// "Publish to Topic" is enabled by the first change; it closes the dialog and sends
// "EXPORTMESSAGEDIALOG" to the callback, which reads getByteData and getMPData (the header of the message
// the dialog was opened on). The dialog deletes itself after its clean-up.
class HexEditDialog : public MessageDockingDialog {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "HexEditDialog";
    static constexpr int MIN_WIDTH = 600;
    static constexpr int MAX_WIDTH = 640;
    static constexpr int MIN_WIDTH_RTL = 640;
    static constexpr int MAX_WIDTH_RTL = 680;
    static constexpr int MIN_HEIGHT = 700;

    HexEditDialog(QWidget* owner, const QString& title, LanguageBundle::Ptr labels);
    ~HexEditDialog() override;

    // Call before addDocksToCWArea.
    void setByteData(const QByteArray& data) { byteData = data; }
    void addDocksToCWArea();
    // The payload with the user's changes; bytes not overtyped are the bytes given.
    QByteArray getByteData() const;

    // Prints the payload as text (as it stands now) through the platform's print dialog.
    void handlePrint();

    void actionPerformed(const ActionEvent& event) override;

    // The text area of the last print, while its print dialog may still be open.
    SimplePrintableJTextArea* getPrintable() const;

private:
    void buildMenuBar();
    void buildToolBar();

    QByteArray byteData;
    HexEditorPanel* hep = nullptr;
    MultipleDock* firstDock = nullptr;
    QAction* saveQItem = nullptr;
    MyCButton* saveQCButton = nullptr;
    MyCButton* copyMsgCButton = nullptr;
    MyCButton* findTextCButton = nullptr;
    MyCButton* helpTextCButton = nullptr;
    QPointer<SimplePrintableJTextArea> printable_;
};
