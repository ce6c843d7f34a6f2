#pragma once

#include <QWidget>

class QTableView;

// What the main window asks of the topic view in a tab: its table (for the selection guards), its end,
// and the message commands its dispatcher hands on. The topic view of each tab derives from this.
class TopicViewPanel : public QWidget {
    Q_OBJECT
public:
    explicit TopicViewPanel(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual QTableView* getTable() const = 0;
    // Asks the tab's subscription worker to disconnect and end.
    virtual void stopPlease() = 0;
    virtual void updateStatusView() = 0;
    // Fills the header and properties docks from the selection and refreshes the status dock.
    virtual void updateViews() { updateStatusView(); }
    // What the window's title shows while this view is current.
    virtual QString getLongTitleName() const { return {}; }
    // True while the view's subscription has lost its connection; connectionStateChanged() says when
    // that changes, so that the tab's title can show it.
    virtual bool isDisconnected() const { return false; }
    virtual bool getFollowTable() const = 0;
    virtual void setFollowTable(bool follow) = 0;
    virtual void selectAll() = 0;
    virtual void unSelectAll() = 0;

    virtual void handleBackup() = 0;
    virtual void handleRestore() = 0;
    virtual void handleOrganizeDiscoveredTopics() = 0;
    virtual void handleImportMessage() = 0;
    virtual void handleExportMessage() = 0;
    virtual void handleCutMessage() = 0;
    virtual void handleCopyMessage() = 0;
    virtual void handlePasteMessage() = 0;
    virtual void handleMessageEdit() = 0;
    virtual void handleHexEditMessage() = 0;
    virtual void handleXmlEditMessage() = 0;
    virtual void handleInsertMessage() = 0;
    virtual void handleDuplicateMessage() = 0;
    virtual void handleForwardMessage() = 0;
    virtual void handleDeleteMessage() = 0;
    virtual void handleCompareMsgToFile() = 0;
    virtual void handlePrint() = 0;
    virtual void handleReportMessage() = 0;
    // first: open the find dialog; else find the next hit.
    virtual void handleFindText(bool first) = 0;

signals:
    void connectionStateChanged();
};
