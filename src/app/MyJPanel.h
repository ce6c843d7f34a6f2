#pragma once

#include "app/TopicViewPanel.h"
#include "models/TopicColorTable.h"
#include "mqtt/MQTTBrowseTopicMessages.h"
#include "mqtt/TopicMessageView.h"
#include "mqtt/hdrs/InquireTopicAtrributes.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <memory>

class BrokerInfoDB;
class ColorTableCellRendererAbstract;
class MHModel;
class MPModel;
class MessageModel;
class QMenu;
class QTableView;
class QThread;
class StatusModel;
class TopicBulkCommands;

// The topic view of one tab: a table of the messages arriving on one topic string (or filter) of one
// profile, fed by a subscription worker of its own. Arrivals are gathered and applied at most once per
// FLUSH_INTERVAL_MS as one insertion, so the window keeps up with a broker's full rate; the selection,
// row numbers and topic colours stay with their messages while rows arrive. The side docks' models are
// lent by the window that places the docks.
class MyJPanel : public TopicViewPanel, public TopicMessageView, public ActionListener {
    Q_OBJECT

public:
    static constexpr int FLUSH_INTERVAL_MS = 40;
    static constexpr int ROW_HEADER_WIDTH = 50;

    MyJPanel(const OpenTopicAttributes& ota, const BrokerProfileObject& bpo, BrokerInfoDB* biDB, MHModel* mhm,
             MPModel* mpm, StatusModel* sm, LanguageBundle::Ptr labels, QWidget* parent, ActionListener* parentAL);
    ~MyJPanel() override;

    // From the subscription worker, on the GUI thread.
    void addTopicMessages(QList<std::shared_ptr<MyMqttMessage>>&& records) override;
    QObject* topicViewObject() override { return this; }

    const BrokerProfileObject& getBPP() const { return bpo; }
    const OpenTopicAttributes& getOTA() const { return ota; }
    QString getLongTitleName() const override { return longTitleName; }
    const InquireTopicAtrributes& getITA() const { return ita; }
    MessageModel* getModel() const { return model2; }
    QMenu* getPopupMenu() const { return popUp; }
    const QList<int>& getRowMarker() const { return rowMarker; }
    ColorTableCellRendererAbstract* getRenderer() const { return ctcr; }
    // The running worker's thread; null once stopped.
    QThread* getWorkerThread() const { return workerThread; }
    // Messages received but not yet in the table.
    int pendingCount() const { return int(pending.size()); }

    QTableView* getTable() const override { return table; }
    int getSelectedRowCount() const;
    void stopPlease() override;
    void updateStatusView() override;
    void updateViews() override;
    bool getFollowTable() const override { return followTable; }
    void setFollowTable(bool follow) override { followTable = follow; }
    void selectAll() override;
    void unSelectAll() override;
    bool isMPShowing() const { return showingMP; }
    void actionPerformed(const ActionEvent& event) override;

    // The message commands of the following releases: logged as not defined until they are built.
    void handleBackup() override;
    void handleRestore() override;
    void handleOrganizeDiscoveredTopics() override;
    void handleImportMessage() override;
    void handleExportMessage() override;
    void handleCutMessage() override { notDefined(QStringLiteral("CutMsg")); }
    void handleCopyMessage() override { notDefined(QStringLiteral("CopyMsg")); }
    void handlePasteMessage() override { notDefined(QStringLiteral("PasteMsg")); }
    void handleMessageEdit() override { notDefined(QStringLiteral("EditMsg")); }
    void handleHexEditMessage() override { notDefined(QStringLiteral("EditHexMsg")); }
    void handleXmlEditMessage() override { notDefined(QStringLiteral("EditXmlMsg")); }
    void handleInsertMessage() override { notDefined(QStringLiteral("InsertMsg")); }
    void handleDuplicateMessage() override { notDefined(QStringLiteral("DuplicateMsg")); }
    void handleForwardMessage() override { notDefined(QStringLiteral("ForwardMsg")); }
    void handleDeleteMessage() override { notDefined(QStringLiteral("DeleteMsg")); }
    void handleCompareMsgToFile() override { notDefined(QStringLiteral("CompareMsgToFile")); }
    void handlePrint() override;
    void handleReportMessage() override;
    void handleFindText(bool first) override;
    // The file and bulk commands' dialogs, workers and find position (made on first use).
    TopicBulkCommands* getBulkCommands();

    // Commands of the popup menu that work in this release; the others are shown disabled.
    static const QStringList& availablePopupCommands();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The worker's "WMQActionDone": the subscription stands, its facts go to the status dock.
    class SuccessfullyConnectedAction : public ActionListener {
    public:
        explicit SuccessfullyConnectedAction(MyJPanel* view) : view(view) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        MyJPanel* view;
    };

    void buildPopupMenu();
    void buildTable();
    void startWorker();
    void applyArrivals();
    void markInsertedRows(int first, int last);
    void removeMarkers(int first, int last);
    void rebuildMarkers();
    void sizeOutColumns();
    void scrollToNew();
    bool handleClick(QMouseEvent* event, int row);
    void notDefined(const QString& command) const;

    OpenTopicAttributes ota;
    BrokerProfileObject bpo;
    BrokerInfoDB* biDB;
    QPointer<MHModel> mhm;
    QPointer<MPModel> mpm;
    QPointer<StatusModel> sm;
    LanguageBundle::Ptr labels;
    QWidget* parentWindow;
    ActionListener* parentAL;
    GuiPreferences gP;
    UserPreferences uP;
    MQTTPreferences mqttP;
    QTableView* table = nullptr;
    MessageModel* model2 = nullptr;
    ColorTableCellRendererAbstract* ctcr = nullptr;
    QMenu* popUp = nullptr;
    bool showingMP = false;
    bool followTable = true;
    bool newAtTop = true;
    bool topicColors = false;
    QList<int> userSelectedMPColumns;
    QString longTitleName;
    InquireTopicAtrributes ita;
    QList<int> rowMarker;
    TopicColorTable colorTopicStringHT;
    QList<std::shared_ptr<MyMqttMessage>> pending;
    QTimer flushTimer;
    QElapsedTimer sinceFlush;
    MQTTBrowseTopicMessages* mbtm = nullptr;
    QPointer<QThread> workerThread;
    SuccessfullyConnectedAction connectedAction{this};
    TopicBulkCommands* bulkCommands = nullptr;
};
