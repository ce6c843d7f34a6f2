#pragma once

#include "app/TopicViewPanel.h"
#include "models/TopicColorTable.h"
#include "mqtt/MQTTBrowseTopicMessages.h"
#include "mqtt/MQTTWorker.h"
#include "mqtt/MqttOutcome.h"
#include "mqtt/TopicMessageView.h"
#include "mqtt/hdrs/InquireTopicAtrributes.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class BrokerInfoDB;
class MainTableFrame;
class MessageHeaderAndPropertyOnly;
class MQTTWorkerFactory;
class ShowConfirmDialog;
class ShowInputDialog;
class ColorTableCellRendererAbstract;
class MHModel;
class MPModel;
class MessageModel;
class QLabel;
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
    // The row header's least width; it grows with the largest row number.
    static constexpr int ROW_HEADER_WIDTH = 50;

    MyJPanel(const OpenTopicAttributes& ota, const BrokerProfileObject& bpo, BrokerInfoDB* biDB, MHModel* mhm,
             MPModel* mpm, StatusModel* sm, LanguageBundle::Ptr labels, QWidget* parent, ActionListener* parentAL);
    ~MyJPanel() override;

    // From the subscription worker, on the GUI thread.
    void addTopicMessages(QList<std::shared_ptr<MyMqttMessage>>&& records) override;
    QObject* topicViewObject() override { return this; }
    void connectionLost(const QDateTime& since) override;
    void connectionRestored(const QDateTime& since, const QDateTime& back) override;
    bool isDisconnected() const override { return disconnected_; }
    // What the status dock says of the connection: since when it is lost, or how long it was; empty
    // while it never was.
    const QString& getConnectionNote() const { return connectionNote_; }

    const BrokerProfileObject& getBPP() const { return bpo; }
    const OpenTopicAttributes& getOTA() const { return ota; }
    QString getLongTitleName() const override { return longTitleName; }
    const InquireTopicAtrributes& getITA() const { return ita; }
    MessageModel* getModel() const { return model2; }
    // Object name of the table's popup menu.
    static constexpr const char* POPUP_NAME = "topicview.popup";
    const QList<int>& getRowMarker() const { return rowMarker; }
    // The running worker's thread; null once stopped.
    QThread* getWorkerThread() const { return mbtm.thread(); }
    // Messages received but not yet in the table.
    int pendingCount() const { return int(pending_.size()); }
    // Why the tab no longer receives ("receiving stopped: ..."); empty while it receives.
    const QString& getStopNote() const { return stopNote_; }

    QTableView* getTable() const override { return table; }
    int getSelectedRowCount() const;
    void stopPlease() override;
    void updateStatusView() override;
    void updateViews() override;
    bool getFollowTable() const override { return followTable; }
    // New rows go on top (row 0 is the newest), as the preference said when the tab opened.
    bool isNewAtTop() const { return newAtTop_; }
    void setFollowTable(bool follow) override { followTable = follow; }
    void selectAll() override;
    void unSelectAll() override;
    bool isMPShowing() const { return showingMP; }
    void actionPerformed(const ActionEvent& event) override;

    // The bulk and file commands (MyJPanel_BulkCommands.cpp); comparing with a file is only logged.
    void handleBackup() override;
    void handleRestore() override;
    void handleOrganizeDiscoveredTopics() override;
    void handleImportMessage() override;
    void handleExportMessage() override;
    void handleCompareMsgToFile() override;
    void handlePrint() override;
    void handleReportMessage() override;
    void handleFindText(bool first) override;
    // The file and bulk commands' dialogs, workers and find position (made on first use).
    TopicBulkCommands* getBulkCommands();

    // The commands of the popup menu, in menu order; each of them works and is enabled.
    static const QStringList& availablePopupCommands();

    // The message commands (MyJPanel_MessageCommands.cpp). Each acts on the rows selected when it
    // started; publishing and retained deletion run on workers.
    void handleCutMessage() override;
    void handleCopyMessage() override;
    void handlePasteMessage() override;
    void handleMessageEdit() override;
    void handleHexEditMessage() override;
    void handleXmlEditMessage() override;
    void handleInsertMessage() override;
    void handleDuplicateMessage() override;
    void handleForwardMessage() override;
    void handleDeleteMessage() override;
    // Publishes started by this view whose outcome has not arrived yet.
    int publishesUnderWay() const { return publishing_; }
    const QString& getForwardTopicStringName() const { return forwardTopicStringName; }
    // The thread of the duplicate or forward under way; null when none runs.
    QThread* getCopyWorker() const { return mdtm; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The worker's "WMQActionDone": the subscription stands, its facts go to the status dock.
    class SuccessfullyConnectedAction : public ActionListener {
    public:
        explicit SuccessfullyConnectedAction(MyJPanel* view) : view_(view) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        MyJPanel* view_;
    };

    // The rows a command acts on, captured when it starts: they follow their messages while rows
    // arrive or go, and the copies carry the bytes as they were shown.
    struct Selection {
        QList<QPersistentModelIndex> rows;
        QList<std::shared_ptr<MyMqttMessage>> messages;
    };
    class MessageCommandCallback;
    class CheckRetainedForDeleteMessage;
    class ConfirmDeleteMessage;
    class CheckRetainedForCutMessage;
    class ConfirmCutMessage;
    class OkDuplicateMessage;
    class OkForwardMessage;
    class PublishOnCompletion;
    class OkMessageEdit;
    class OkXMLEditMessage;
    class OkHexEditMessage;
    class OkInsertMessage;

    Selection selectedMessages() const;
    std::optional<int> firstSelectedRow() const;
    static QString payloadTexts(const Selection& selection);
    // A copy of the selected rows (their records and their clipboard text) is counted before it is made:
    // where it would need more than the room the held-message budget has left, a box names both sizes
    // and nothing is copied.
    bool selectionCopyFits() const;
    void askRemoval(bool cut);
    void checkRetained(const Selection& targets, bool cut);
    void confirmRemoval(const Selection& targets, bool cut, bool deleteRetained);
    void removeMessages(const Selection& targets);
    void deleteRetained(const QStringList& topics);
    void startCopyWorker(const QString& destination, const QList<std::shared_ptr<MyMqttMessage>>& messages);
    bool isFilterTab() const;
    // Where a message goes: the tab's topic, or in a wildcard tab the message's own topic.
    OpenTopicAttributes publishTarget(const QString& messageTopic) const;
    // In a wildcard tab, asks for a concrete topic first; then runs publish with its attributes.
    void withConcreteTopic(std::function<void(const OpenTopicAttributes&)> publish);
    void publishAsync(const OpenTopicAttributes& target, const MessageHeaderAndPropertyOnly& header,
                      const QByteArray& payload);
    void publishListAsync(const QList<std::shared_ptr<MyMqttMessage>>& messages);
    void startPublish(const std::function<bool(MqttOutcome::Callback)>& start);
    // Makes the workers of this view's commands for the profile as it is now.
    MQTTWorkerFactory workers() const;
    void showError(const QString& text) const;
    QWidget* ownerWindow() const;
    MainTableFrame* mainWindow() const;

    void buildPopupMenu();
    void buildTable();
    void startWorker();
    // The held-message budget is reached: keep the rows, disconnect, say why.
    void stopReceiving();
    void showConnectionState();
    void applyArrivals();
    void markInsertedRows(int first, int last);
    void removeMarkers(int first, int last);
    void rebuildMarkers();
    void sizeOutColumns();
    void fillFreeWidth();
    void sizeRowHeader();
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
    QWidget* parentWindow_;
    ActionListener* parentAL;
    GuiPreferences gP;
    UserPreferences uP;
    MQTTPreferences mqttP;
    QTableView* table = nullptr;
    QLabel* stopLabel_ = nullptr;
    QString stopNote_;
    bool disconnected_ = false;
    QString connectionNote_;
    MessageModel* model2 = nullptr;
    ColorTableCellRendererAbstract* ctcr = nullptr;
    QMenu* popUp = nullptr;
    bool showingMP = false;
    bool followTable = true;
    bool newAtTop_ = true;
    bool topicColors_ = false;
    QList<int> userSelectedMPColumns;
    QString longTitleName;
    InquireTopicAtrributes ita;
    QList<int> rowMarker;
    int rowHeaderDigits_ = 0; // of the largest row number the header is sized for
    TopicColorTable colorTopicStringHT;
    QList<std::shared_ptr<MyMqttMessage>> pending_;
    QTimer flushTimer_;
    QElapsedTimer sinceFlush_;
    MQTTWorker<MQTTBrowseTopicMessages> mbtm;
    SuccessfullyConnectedAction connectedAction_{this};
    // Message commands.
    std::shared_ptr<ShowConfirmDialog> scd;
    std::shared_ptr<ShowInputDialog> topicQuestion_;
    QPointer<QDialog> fmttd;
    QPointer<QThread> mdtm;
    QPointer<QWidget> med;
    QPointer<QWidget> xmlED;
    QPointer<QWidget> hed;
    QPointer<QWidget> inmd;
    QString forwardTopicStringName;
    int publishing_ = 0;
    TopicBulkCommands* bulkCommands_ = nullptr;
};
