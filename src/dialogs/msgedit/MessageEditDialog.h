#pragma once

#include "dialogs/msgedit/MasterEdit_JD.h"
#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>

#include <memory>
#include <optional>

class CSVViewerPanel;
class FIXViewerPanel;
class FixedWidthViewerPanel;
class FormatMenuItem;
class HexEditorPanel;
class JSONViewerPanel;
class MessageEditViewBar;
class MessageHeaderPanel;
class MessagePropertyPanel;
class MsgPanelAbstract;
class MultipleDock;
class MyCButton;
class PlainTextPanel;
class QAction;
class QMenu;
class SimplePrintableJTextArea;
class ShowConfirmDialog;
class SingleDock;
class UserFormatsDB;
class XmlViewerPanel;

// The "Message Edit" window on one received message: its payload in a data dock whose view the view bar
// switches (text, XML, JSON, fixed width, CSV, FIX, hex), its header and MQTT 5 properties in docks
// beside it. Every view is built from the text view's bytes, which are the bytes that arrived until the
// text is edited; bytes overtyped in the hex view become the text view's bytes when the user leaves it.
// "Publish to Topic" hides the window and sends "SAVEIT" to the callback, which reads getMPData and
// getByteData (an empty retained message is asked about first, as it clears the broker's retained
// message); the dialog deletes itself after that callback (and after Close).
//
// Opened in this order: construct, setMyMqttMessage, setBrokerProfileParameters, setOTA,
// setCallBackListener, showFrame, addDocksToCWArea.
class MessageEditDialog : public MasterEdit_JD, public ActionListener {
    Q_OBJECT
public:
    // The commands of its own menu items and buttons.
    static constexpr const char* UseFirstRowCmd = "UseFirstRow";
    static constexpr const char* RemoveFirstRowCmd = "RemoveFirstRow";
    static constexpr const char* MY_NAME = "MessageEditDialog";
    static constexpr const char* COMMAND = "SAVEIT";
    static constexpr int MIN_WIDTH = 850;
    static constexpr int MIN_HEIGHT = 720;

    MessageEditDialog(LanguageBundle::Ptr labels, QWidget* owner, const QString& title = {});
    ~MessageEditDialog() override;

    void setMyMqttMessage(const MyMqttMessage& message);
    void setBrokerProfileParameters(std::shared_ptr<BrokerProfileObject> profile) { bpo = std::move(profile); }
    void setOTA(const OpenTopicAttributes& attributes) { ota = attributes; }
    void setCallBackListener(ActionListener* listener) { al = listener; }
    void addDocksToCWArea();

    // The header as the header panel holds it; it carries no MQTT 5 property set.
    MessageHeaderAndPropertyOnly getMPData() const;
    // The hex view's bytes while it is shown, the text view's bytes otherwise.
    QByteArray getByteData() const;

    void notifyDirty() override;
    void actionPerformed(const ActionEvent& event) override;
    // Stores the window size and hides the window; it is deleted once control is back in the event loop.
    void dialogCleanUp() override;
    // Prints the text view's text ("MQ Message") through the platform's print dialog.
    void handlePrint();

    // The command of the view shown ("String", "XMLViewer", ... "HEXEDIT").
    const QString& getPreviousTab() const { return previousTab; }
    QWidget* getCurrentView() const;
    QAction* getMenuItem(const QString& command) const { return items.value(command); }
    MyCButton* getToolbarButton(const QString& command) const { return buttons_.value(command); }
    // The text area of the last print, while its print dialog may still be open.
    SimplePrintableJTextArea* getPrintable() const;
    UserFormatsDB* getUserFormatsDB() const { return ufDB.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class HandleFormatMenuItem;

    void openUserFormatsDB();
    void createPanelLayout();
    void buildMenuBar();
    void buildToolBar();
    void addViewDock();
    int calculateViewDockWidth() const;
    QAction* addItem(QMenu* menu, const char* key, const QString& icon, const QString& command, int accelerator,
                     bool enabled, bool dots = false);
    QAction* addCheckItem(QMenu* menu, const char* key, const QString& command, bool checked, bool enabled);
    void addButton(const char* key, const QString& icon, const QString& command, bool enabled);
    void connectFocus(MultipleDock* dock, int code);

    // The view switch of the view bar.
    void showView(const QString& command);
    QWidget* buildView(const QString& command);
    QWidget* buildJsonView(const QByteArray& bytes);
    QWidget* buildTableView(const QString& command, const QByteArray& bytes);
    void swapDockComponent(MultipleDock* dock, QWidget* component, const QString& title, const QString& iconName);
    // Fills Apply Format for the view command; the format pre-selected by the message's topic, or nullptr.
    FormatMenuItem* handleFormatMenuItems(const QString& command);
    void chooseFormat(QAction* chosen);
    void applyFormatTo(const FormatMenuItem& item);
    void applyNoFormat(const QString& kind);
    void setTableChecks(bool useFirstRowOn, bool useFirstRowChecked, bool removeOn, bool removeChecked);
    void handleFormat();
    void handleButtonsAndMenuItems(int code);
    void setCommandEnabled(const QString& command, bool on);
    void forwardToDataPanel(const ActionEvent& event);
    void setWrap(bool on);
    void publish();
    void complete();
    void carryHexEdit();
    void showError(const QString& text);
    QString messageTopic() const;

    LanguageBundle::Ptr labels;
    std::optional<MyMqttMessage> mqMsg;
    std::shared_ptr<BrokerProfileObject> bpo;
    std::optional<OpenTopicAttributes> ota;
    ActionListener* al = nullptr;
    std::unique_ptr<UserFormatsDB> ufDB;
    std::unique_ptr<HandleFormatMenuItem> formatListener_;

    SingleDock* viewDock = nullptr;
    MessageEditViewBar* viewBar_ = nullptr;
    MultipleDock* firstDock = nullptr;
    MultipleDock* mpDock = nullptr;
    PlainTextPanel* ptp = nullptr;
    MsgPanelAbstract* initialMP = nullptr;
    MessageHeaderPanel* mhp = nullptr;
    MessagePropertyPanel* mpp = nullptr;
    QPointer<XmlViewerPanel> xv;
    QPointer<JSONViewerPanel> jvp;
    QPointer<FixedWidthViewerPanel> fwvp;
    QPointer<CSVViewerPanel> cvp;
    QPointer<FIXViewerPanel> fvp;
    QPointer<HexEditorPanel> hep;
    QString previousTab;
    QString initialAction = QStringLiteral("None");

    QHash<QString, QAction*> items;
    QHash<QString, MyCButton*> buttons_;
    QMenu* applyFormat = nullptr;
    QAction* wrapTextItem = nullptr;
    QAction* useFirstRowItem = nullptr;
    QAction* removeFirstRow = nullptr;
    QPointer<SimplePrintableJTextArea> printable_;
    std::unique_ptr<ShowConfirmDialog> confirm_;
};
