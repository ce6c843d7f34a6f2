#pragma once

#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "utils/gui/dockingframes/DockingDialogFrame.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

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
class HexEditDialog : public DockingDialogFrame, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "HexEditDialog";
    static constexpr const char* COMMAND = "EXPORTMESSAGEDIALOG";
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
    void setCallBackListener(ActionListener* listener) { al = listener; }
    // The payload with the user's changes; bytes not overtyped are the bytes given.
    QByteArray getByteData() const;

    // The header of the message being edited, handed back unchanged with the edited bytes.
    void setMPData(const MessageHeaderAndPropertyOnly& header) { header_ = header; }
    MessageHeaderAndPropertyOnly getMPData() const { return header_; }

    // Prints the payload as text (as it stands now) through the platform's print dialog.
    void handlePrint();

    void actionPerformed(const ActionEvent& event) override;
    void dialogCleanUp() override;

    HexEditorPanel* getHexEditorPanel() const { return hep; }
    MyCButton* getPublishButton() const { return saveQCButton; }
    QAction* getPublishItem() const { return saveQItem; }
    MultipleDock* getDock() const { return firstDock; }
    // The text area of the last print, while its print dialog may still be open.
    SimplePrintableJTextArea* getPrintable() const;

private:
    void buildMenuBar();
    void buildToolBar();
    MyCButton* toolButton(const char* key, const QString& icon, const QString& command, bool enabled);
    QAction* item(QObject* parent, const QString& text, const QString& icon, const QString& command, bool enabled,
                  int accelerator = 0);
    void publish();

    LanguageBundle::Ptr labels;
    ActionListener* al = nullptr;
    bool ended_ = false;
    MessageHeaderAndPropertyOnly header_{QString()};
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
