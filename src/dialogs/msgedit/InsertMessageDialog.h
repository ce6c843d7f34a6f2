#pragma once

#include "dialogs/msgedit/MasterEdit_JD.h"
#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QByteArray>
#include <QPointer>

#include <memory>
#include <optional>

class Dockable;
class MessageHeaderPanel;
class MultipleDock;
class MyCButton;
class PlainTextPanel;
class QAction;
class ShowConfirmDialog;

// Composes a new message for the topic of one topic view: a payload typed, pasted or loaded from a file
// (whose bytes are kept exactly) and a reduced header (QoS, retained, mutable). "Publish to Topic" hides
// the dialog and sends "EXPORTMESSAGEDIALOG" to the callback, which reads getMP and getByteData; Close,
// Cancel, Esc and the close control send nothing. The dialog publishes nothing itself and is deleted
// after its callback has run.
class InsertMessageDialog : public MasterEdit_JD, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "InsertMessageDialog";
    static constexpr const char* COMMAND = "EXPORTMESSAGEDIALOG";
    static constexpr const char* OK_COMMAND = "ImportMessageDialog";
    static constexpr int MIN_WIDTH = 750;
    static constexpr int MIN_HEIGHT = 720;
    // Enabling states of the docks, handed to handleButtonsAndMenuItems when a dock gains the focus.
    static constexpr int DATA_TAB = 1;
    static constexpr int HEADER_TAB = 1102;

    InsertMessageDialog(std::shared_ptr<BrokerProfileObject> bpo, LanguageBundle::Ptr labels, QWidget* owner,
                        const QString& title = {});
    ~InsertMessageDialog() override;

    void setOTA(const OpenTopicAttributes& attributes) { ota = attributes; }
    void setCallBackListener(ActionListener* listener) { al = listener; }
    // Puts the data and header panels into their docks; the opener calls it after showing the dialog.
    void addDocksToCWArea();
    void setMPData(const MessageHeaderAndPropertyOnly& header);
    MessageHeaderAndPropertyOnly getMP() const;
    QByteArray getByteData() const;
    void notifyDirty() override {}

    void actionPerformed(const ActionEvent& event) override;
    // The Ok command's completion (no control carries it); true.
    bool handleOkButton();
    void handleButtonsAndMenuItems(int tab);

    // The menu item that carries the command (the first in menu order), or nullptr.
    QAction* menuItem(const QString& command) const;

private:
    // Tells the dialog which dock gained the focus.
    class MyFocusListener {
    public:
        MyFocusListener(InsertMessageDialog* dialog, int tab) : dialog_(dialog), tab_(tab) {}
        void focusGained() const;
        void focusLost() const;

    private:
        InsertMessageDialog* dialog_;
        int tab_;
    };

    void buildMenuBar();
    void buildToolBar();
    MultipleDock* createAndAddDock(const QString& title, const QString& iconName, QWidget* component, int tab);
    void createAndAddRawDataDock();
    void createAndAddMPDock();
    void publish();
    void complete(const char* command);
    void answerEmptyRetained(int response);
    void showError(const QString& text);

    std::shared_ptr<BrokerProfileObject> bpo;
    std::optional<OpenTopicAttributes> ota;
    LanguageBundle::Ptr labels;
    ActionListener* al = nullptr;
    MultipleDock* firstDock = nullptr;
    MultipleDock* mpDock = nullptr;
    PlainTextPanel* ptp = nullptr;
    MessageHeaderPanel* mpp = nullptr;
    MyCButton* loadFileCButton = nullptr;
    MyCButton* saveQCButton = nullptr;
    MyCButton* copyMsgCButton = nullptr;
    MyCButton* pasteMsgCButton = nullptr;
    MyCButton* findTextCButton = nullptr;
    MyCButton* helpTextCButton = nullptr;
    QAction* loadFileItem = nullptr;
    QAction* saveQItem = nullptr;
    QAction* undoItem = nullptr;
    QAction* redoItem = nullptr;
    QAction* copyMsgItem = nullptr;
    QAction* pasteMsgItem = nullptr;
    QAction* findItem = nullptr;
    QAction* replaceItem = nullptr;
    QAction* wrapTextItem = nullptr;
    QAction* selectAllItem = nullptr;
    QAction* unSelectAllItem = nullptr;
    QAction* helpItem = nullptr;
    std::unique_ptr<ShowConfirmDialog> confirm_;
};
