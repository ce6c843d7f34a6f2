#pragma once

#include "dialogs/BackupDialog.h"
#include "dialogs/ExportMessageDialog.h"
#include "dialogs/ImportFileDialog.h"
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "dialogs/ReportDialog.h"
#include "models/TableFindPosition.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "objects/OpenTopicAttributes.h"
#include "preferences/GuiPreferences.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class MQTTWorkerFactory;
class BrokerInfoDB;
class MyJPanel;
class QThread;
class ShowInputDialog;

// The file and bulk commands of one topic view: each opens its dialog or chooser and goes on in a
// callback; the long work runs in a worker on a thread of its own under the progress window. What a
// command acts on (the selected messages, the topic) is taken when the command starts. Everything
// here runs on the GUI thread; the worker's end events reach it there, and not after the view closed.
class TopicBulkCommands : public QObject {
    Q_OBJECT
public:
    using Messages = QList<std::shared_ptr<MyMqttMessage>>;

    TopicBulkCommands(MyJPanel* view, BrokerInfoDB* biDB, LanguageBundle::Ptr labels, QWidget* window);
    ~TopicBulkCommands() override;

    void handleImportMessage();
    void handleExportMessage();
    void handleBackup();
    void handleRestore();
    void handleReportMessage();
    void handleFindText(bool first);
    void handlePrint();
    void handleOrganizeDiscoveredTopics();

    // The selected messages as copies, in the order they were selected.
    Messages selectedMessages() const;
    // The selected messages as copies, oldest first whichever way the table grows: a backup holds them
    // in the order they arrived, so that a restore, which publishes in stored order, ends with the
    // newest (the broker keeps it as the retained one).
    Messages selectedInArrivalOrder() const;
    // Restoring needs this file extension (case matters here, unlike in the chooser's filter).
    static constexpr const char* BACKUP_EXTENSION = ".vovuri";

    // The running import or restore worker; null once it reported its end.
    QThread* getImportWorker() const { return mifft; }
    QThread* getRestoreWorker() const { return mrt; }
    // The latest export, backup or report worker, until it has ended.
    QThread* getFileWorker() const { return fileWorker_; }
    TableTextSearch::Cell getFindPosition() const { return findPosition_.cell(); }
    const QString& getSearchString() const { return searchString; }

    static const QColor& findHighlightBackground();
    static const QColor& findHighlightForeground();

private:
    // A callback of the design, named after it; a QObject so a worker's event finds it gone once the
    // view closed.
    class Callback : public QObject, public ActionListener {
    public:
        explicit Callback(std::function<void(const ActionEvent&)> run) : run(std::move(run)) {}
        void actionPerformed(const ActionEvent& event) override { run(event); }

    private:
        std::function<void(const ActionEvent&)> run;
    };

    void importFilesChosen();
    void importOptionsConfirmed();
    void importEnded(const ActionEvent& event);
    void exportConfirmed();
    void backupConfirmed();
    void restoreFileChosen();
    void reportConfirmed();
    void findConfirmed();
    void findCancelled();
    void topicsSaved();

    // The tab's topic for a publish: a filter asks the user for a concrete topic first.
    void withConcreteTopic(std::function<void(const OpenTopicAttributes&)> go);
    void startFileWorker(QThread* worker);
    void releaseCapturedWith(QObject* dialog);
    void watchEnd(QThread* worker);
    // Room for one more file, or the one box that says there is none.
    bool roomForAFile();
    ShowFileChooserDialog* openChooser(ActionListener* callback, bool multiple);
    void rememberDirectory(const QString& dir);
    void showBox(const QString& text, const char* titleKey, int type, ActionListener* callback = nullptr);
    QWidget* owner() const;
    std::shared_ptr<BrokerProfileObject> profile() const;
    MQTTWorkerFactory workers() const;

    MyJPanel* view_;
    BrokerInfoDB* biDB;
    LanguageBundle::Ptr labels;
    QPointer<QWidget> parent;
    GuiPreferences gP;

    QPointer<ShowFileChooserDialog> sfcd;
    QPointer<ImportFileDialog> immd;
    QPointer<QThread> mifft;
    QPointer<ExportMessageDialog> xmd;
    QPointer<BackupDialog> bud;
    QPointer<QThread> mrt;
    QPointer<ReportDialog> rmd;
    QPointer<OrganizeDiscoveredTopicsDialog> odtd;
    QPointer<FindDialog> fd;
    QPointer<QThread> fileWorker_;
    QPointer<SimplePrintableJTextArea> printArea_;

    // Taken when the command started.
    Messages captured_;
    QPointer<QObject> capturingDialog_; // the dialog the captured copies were taken for
    QStringList importFiles_;
    QString importDir_;

    TableFindPosition findPosition_;
    QString searchString;
    QColor currentFGColor;
    QColor currentBGColor;
    bool finding_ = false;
    QString printBuffer;
    std::shared_ptr<ShowInputDialog> topicQuestion_;

    Callback Import_FC{[this](const ActionEvent&) { importFilesChosen(); }};
    Callback Import_FC2{[this](const ActionEvent&) { importOptionsConfirmed(); }};
    Callback MQActionImportMessagesDone{[this](const ActionEvent& e) { importEnded(e); }};
    Callback OkExportMessage{[this](const ActionEvent&) { exportConfirmed(); }};
    Callback Backup_FC{[this](const ActionEvent&) { backupConfirmed(); }};
    Callback Restore_FC{[this](const ActionEvent&) { restoreFileChosen(); }};
    Callback MQActionRestoreTopicDone{[this](const ActionEvent&) { mrt = nullptr; }};
    Callback OkReportMessage{[this](const ActionEvent&) { reportConfirmed(); }};
    Callback OkFindMessage{[this](const ActionEvent&) { findConfirmed(); }};
    Callback CancelFindMessage{[this](const ActionEvent&) { findCancelled(); }};
    Callback UpdateDB{[this](const ActionEvent&) { topicsSaved(); }};
};
