// The topic view's file and bulk commands: import, export, backup, restore, report, find, print and
// the discovered topics. The work is TopicBulkCommands'; the view hands each command on.
#include "app/MyJPanel.h"
#include "app/TopicBulkCommands.h"

TopicBulkCommands* MyJPanel::getBulkCommands() {
    if (!bulkCommands_)
        bulkCommands_ = new TopicBulkCommands(this, biDB, labels, parentWindow_);
    return bulkCommands_;
}

void MyJPanel::handleImportMessage() {
    getBulkCommands()->handleImportMessage();
}

void MyJPanel::handleExportMessage() {
    getBulkCommands()->handleExportMessage();
}

void MyJPanel::handleBackup() {
    getBulkCommands()->handleBackup();
}

void MyJPanel::handleRestore() {
    getBulkCommands()->handleRestore();
}

void MyJPanel::handleReportMessage() {
    getBulkCommands()->handleReportMessage();
}

void MyJPanel::handleFindText(bool first) {
    getBulkCommands()->handleFindText(first);
}

void MyJPanel::handlePrint() {
    getBulkCommands()->handlePrint();
}

void MyJPanel::handleOrganizeDiscoveredTopics() {
    getBulkCommands()->handleOrganizeDiscoveredTopics();
}
