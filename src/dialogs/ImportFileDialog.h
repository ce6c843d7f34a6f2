#pragma once

#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "utils/gui/dockingframes/DockingDialogFrame.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"
#include "utils/objects/ImportFileOptions.h"

#include <memory>
#include <optional>

class MessageHeaderPanel;
class MultipleDock;
class MyCButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class SingleDock;

// Asks how chosen files become messages (each file, every line, or pieces between a delimiter) and
// with which QoS, retained and mutable flags they are published. "Publish to Topic" checks the
// delimiter, then sends "ImportMessageDialog"; the opener reads getImportFileOptions and getMPData.
class ImportFileDialog : public DockingDialogFrame, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "ImportFileDialog";
    static constexpr const char* COMMAND = "ImportMessageDialog";
    static constexpr int MIN_WIDTH = 600;
    static constexpr int MIN_HEIGHT = 580;

    ImportFileDialog(std::shared_ptr<BrokerProfileObject> bpo, QWidget* owner, const QString& title = {});
    ~ImportFileDialog() override;

    void setMPData(const MessageHeaderAndPropertyOnly& header);
    MessageHeaderAndPropertyOnly getMPData() const;
    void setOTA(const OpenTopicAttributes& attributes) { ota = attributes; }
    void setCallBackListener(ActionListener* listener) { al = listener; }
    void addDocksToCWArea();
    ImportFileOptions getImportFileOptions() const;
    void notifyDirty() {}

    // The refusal for the delimiter as it stands, empty when it can be used.
    QString delimiterError() const;

    void actionPerformed(const ActionEvent& event) override;

    // The header pane's choices; in a retained or mutable box, entry 0 is true.
    QComboBox* getQoSBox() const;
    QComboBox* getRetainedBox() const;
    QComboBox* getMutableBox() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildOptionsPane();
    void buildMenuBar();
    void enableDelimiter(bool on);
    void publish();
    void showError(const QString& text);

    std::shared_ptr<BrokerProfileObject> bpo;
    std::optional<OpenTopicAttributes> ota;
    LanguageBundle::Ptr labels;
    ActionListener* al = nullptr;
    SingleDock* importDock = nullptr;
    MultipleDock* mqmdDock = nullptr;
    MessageHeaderPanel* emdp = nullptr;
    MessageHeaderAndPropertyOnly header_;
    MyCButton* saveQCButton = nullptr;
    MyCButton* helpTextCButton = nullptr;
    QRadioButton* oneFileOneMsg_RB = nullptr;
    QRadioButton* oneLineOneMsg_RB = nullptr;
    QRadioButton* delimitedFile_RB = nullptr;
    QRadioButton* delimitedAscii_RB = nullptr;
    QRadioButton* delimitedHex_RB = nullptr;
    QLineEdit* delimitedValue = nullptr;
    QCheckBox* includeDelimiter = nullptr;
};
