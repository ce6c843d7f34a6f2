#pragma once

#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/dockingframes/DockingDialogFrame.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class BrkrGroupPanel;
class BrokerInfoDB;
class Dockable;
class ListOfDiscoveredTopicsDialog;
class MultipleDock;
class MyCButton;
class MyJButtonWithImage;
class MyJComboBox;
class QCheckBox;
class QComboBox;
class QScrollArea;
class SingleDock;

// Picks a broker profile in the chooser dock and names the topic to open in the topic form: the
// profile's recent topics (newest first, each with its QoS and retained flag), the QoS and retained
// controls, the remembered filter masks and List, which shows the profile's discovered topics. Open
// checks the form, remembers it, hides the dialog and sends "OPENTOPICDIALOG"; a topic opened straight
// from the discovered-topics list goes to the second listener as "OQ_OQLD_DIALOG" while the dialog
// stays open. The caller reads getOpenTopicAttributes, getBPP and doesTopicExist.
class OpenTopicDialog : public DockingDialogFrame, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "OpenTopicDialog";
    static constexpr const char* COMMAND = "OPENTOPICDIALOG";
    static constexpr const char* COMMAND_FROM_LIST = "OQ_OQLD_DIALOG";
    static constexpr int NORMAL_WIDTH = 750;
    static constexpr int WIDE_WIDTH = 825;
    static constexpr int HEIGHT = 575;
    // A longest profile name above this many characters widens the dialog and its chooser.
    static constexpr int WIDE_NAME_LENGTH = 26;

    // biDB is the caller's open store; it must outlive the dialog. myParent receives "RebuildBrkrDock".
    OpenTopicDialog(BrokerInfoDB* biDB, const LanguageBundle::Ptr& labels, QWidget* myParent,
                    const QString& title = {});
    ~OpenTopicDialog() override;

    void setCallBackListener(ActionListener* listener) { al = listener; }
    void setCallBackListenerForOT_OTLD(ActionListener* listener) { al_OT_OTLD = listener; }
    void setOpenTopicAttributes(const OpenTopicAttributes& attributes) { ota = attributes; }
    // Enables or disables the QoS and retained controls together.
    void setOptions(bool enabled);
    OpenTopicAttributes getOpenTopicAttributes() const { return ota; }
    std::optional<BrokerProfileObject> getBPP() const { return bpo; }
    bool doesTopicExist() const { return topicExist; }

    void actionPerformed(const ActionEvent& event) override;
    void addDocksToCWArea2();
    // Both answer whether the dialog went on (a refusal shows its box and answers false).
    bool handleOpenButton();
    bool handleListButton();
    void handleRebuildBrkrDock();
    void saveDialogPreferences();
    void saveMaskPreferences();
    void buildTopicStringList();
    void buildMaskList();
    void dialogCleanUp() override;

    int getBrkrDockMaxWidth() const;
    static int getDockWidth(const Dockable* dock);
    bool isWideDock() const { return useWideDock; }
    int getLeftDockWidth() const { return leftDockWidth; }

    // The broker chooser.
    BrkrGroupPanel* chooser() const { return bgp; }
    ListOfDiscoveredTopicsDialog* listDialog() const;
    // The entries of the topic list, top first.
    QList<OpenTopicAttributes> topicEntries() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class MTF_OQ_OpenTopic;
    class SelectedTopic;

    void buildMenuBar();
    void addToolBar();
    void createPanelLayout();
    void addBrokersDock(const QString& id, const QString& title);
    BrkrGroupPanel* newChooser();
    void createAndAddOpenDock(const QString& title);
    QWidget* createOpenPanel();
    QWidget* createTopicGroup(QSize buttonSize);
    QWidget* createDiscoveredGroup(QSize buttonSize);
    QStringList qosItems() const;
    void topicSelectionChanged();
    // A typed topic becomes the top entry of the list; false when nothing usable was typed.
    bool commitTypedTopic();
    void insertTopAndSelect(const OpenTopicAttributes& entry, bool typed = false);
    void showEntry(const OpenTopicAttributes& entry);
    void brokerSelectionChanged();
    void handleAddGroup();
    void confirmAddGroup(const QString& name);
    // Runs a command; a failure ends in the error box and leaves the dialog as it was.
    void guarded(const std::function<void()>& run);
    void dispatch(QObject* source, const QString& command);
    // The refusal of a topic string as a box; false when the string may be opened.
    bool refuseTopic(const QString& topic);
    // The chosen profile as the store holds it now; a deleted one is told and answers nothing.
    std::optional<BrokerProfileObject> storedProfile(const BrokerProfileObject& chosen, const QString& topic);
    void openFromList(const QString& topic);
    // The two answers of the discovered-topics list.
    ActionListener* selectListener() const;
    ActionListener* openListener() const;
    void selectFromList();
    void warn(const QString& message, const char* titleKey, int type);
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }
    static QString getUtilsText(const char* key);

    QPointer<QWidget> myParent;
    ActionListener* al = nullptr;
    ActionListener* al_OT_OTLD = nullptr;
    bool topicExist = true;
    QPointer<ListOfDiscoveredTopicsDialog> lodtd;
    SingleDock* brkrsDock = nullptr;
    MultipleDock* openTopicDock = nullptr;
    QScrollArea* brkrJSP = nullptr;
    BrkrGroupPanel* bgp = nullptr;
    QComboBox* topicStringList_CB = nullptr;
    MyJComboBox* qos_CB = nullptr;
    QCheckBox* retained_CB = nullptr;
    MyJButtonWithImage* openButton = nullptr;
    MyJButtonWithImage* listButton = nullptr;
    QComboBox* filterList_CB = nullptr;
    MyCButton* addGroupCButton = nullptr;
    MyCButton* addBrkrCButton = nullptr;
    MyCButton* refreshBrkrDockCButton = nullptr;
    MyCButton* helpTextCButton = nullptr;
    OpenTopicAttributes ota;
    std::optional<BrokerProfileObject> bpo;
    UserPreferences upDB;
    MQTTPreferences mqP;
    BrokerInfoDB* biDB;
    bool useWideDock = false;
    int leftDockWidth = 30;
    int rightDockWidth = 70;
    // The profile whose recent topics the list shows.
    QString listedProfile_;
    LanguageBundle::Ptr labels;
    std::unique_ptr<MTF_OQ_OpenTopic> mtfOpenTopic_;
    std::unique_ptr<SelectedTopic> selectedTopic_;
};
