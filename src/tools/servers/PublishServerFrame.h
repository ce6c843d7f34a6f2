#pragma once

#include "mqtt/MQTTPublishServer.h"
#include "mqtt/MQTTWorker.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "mqtt/PublishServerJob.h"
#include "mqtt/PublishServerSourceReader.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "tools/frame/MQTTToolFrame.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

class BrokerInfoDB;
class OpenTopicDialog;
class QButtonGroup;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class ShowFileChooserDialog;

// A load generator: publishes a stream of messages to one topic from one or more threads, each over a
// connection of its own, and shows how many the broker took, how many per second and for how long.
// The payload comes from the text area, a text file or the rows of a backup file; the first two may
// hold ${Name} tokens. A file source is read (or counted) once, off the GUI thread, before the workers
// start; Stop also ends that wait. Starts are staggered by a timer; Stop reaches every worker of the
// run, and the reports of an older run are dropped once a new one starts.
class PublishServerFrame : public MQTTToolFrame {
    Q_OBJECT
public:
    // The window's own commands (rows of its command table; its buttons and popup items carry them as object name).
    static constexpr const char* SelectCmd = "Select";
    static constexpr const char* BrowseTextCmd = "BrowseText";
    static constexpr const char* BrowseBackUpCmd = "BrowseBackUp";
    static constexpr const char* CutCmd = "Cut";
    static constexpr const char* CopyCmd = "Copy";
    static constexpr const char* PasteCmd = "Paste";

    static constexpr const char* TOOL_NAME = "PublishServer";
    // More threads than this are refused in the error box.
    static constexpr int MAX_THREADS = 100;
    static constexpr int START_STAGGER_MS = 10;
    static constexpr int ACTIVITY_MS = 1000;
    // The total is shown at most this often, however fast the broker confirms.
    static constexpr int TOTAL_REFRESH_MS = 40;

    explicit PublishServerFrame(int instance, const BrokerProfileObject& profile = {},
                                const OpenTopicAttributes& topic = {});
    ~PublishServerFrame() override;

    // Counter updates of the workers of the run shown (GUI thread).
    void updateMsgCount();
    // Every worker of the run has ended.
    void doneMsgWork();

    // The widgets, for tests and screenshots.
    OpenTopicDialog* selectionDialog() const;
    ShowFileChooserDialog* fileChooser() const;
    bool activityTimerRunning() const { return activityMonitor.isActive(); }
    // Workers of the current run that still exist.
    int workersAlive() const;
    // True once every worker of the run shown has ended (or none was started), and no Start reads its file.
    bool runEnded() const;
    // Messages delivered in the run shown.
    qint64 messageCount() const;
    // Sets what a completed selection sets (tests).
    void topicSelected(const BrokerProfileObject& profile, const OpenTopicAttributes& topic);
    // What the chooser callbacks do with an approved path.
    void textFileChosen(const QString& path, const QString& directory);
    void backupFileChosen(const QString& path, const QString& directory);

protected:
    void handleStart() override;
    void handleStop() override;
    void stopWorker() override;
    void releaseTool() override;
    void idleChanged(bool idle) override;

private:
    class Run;
    class OpenQueue;
    class FileChosen;

    QWidget* createForm();
    QWidget* createTopicRow();
    QWidget* createNumbersRow();
    QWidget* createSourceGroup();
    QWidget* createCountersRow();
    QWidget* createButtonRow();
    void addCommands();
    void addPopup();
    QLineEdit* numberField(const QString& initial, bool editable);

    void handleSelectButton();
    void handleBrowseTextButton();
    void handleBrowseBackUpFileButton();
    ShowFileChooserDialog* openChooser(ActionListener* callback, const QString& filter);
    void sourceChanged();
    void enableButtonsAndItems();
    void disableButtonsAndItems();
    void updateTitle();
    void tick();
    void startNextWorker();
    void showTotal(qint64 count, bool exact);
    // The one box of a run that did not deliver everything or had a problem.
    void reportRun(const Run& run);
    // Reads the form and the settings the workers need; none (with its box shown) when nothing may start.
    std::optional<PublishServerJob> jobFromForm(int& threads);
    bool readScreenSource(PublishServerJob& job);
    void sourceRead(const PublishServerSourceReader::Outcome& outcome, int threads);
    void startRun(PublishServerJob job, int threads);

    BrokerProfileObject bpo;
    OpenTopicAttributes ota;
    QPointer<OpenTopicDialog> otfsd;
    QPointer<ShowFileChooserDialog> sfcd;
    std::unique_ptr<BrokerInfoDB> biDB;
    std::unique_ptr<OpenQueue> openQueue_;
    std::unique_ptr<FileChosen> browseTextFC_;
    std::unique_ptr<FileChosen> browseBackUpFileFC_;

    QList<MQTTWorker<MQTTPublishServer>> mps;
    // The run whose figures the counters show; its workers report to it.
    QPointer<Run> current_;
    // Receives the outcome of the file work of the Start under way; none while there is none.
    QPointer<QObject> reading_;
    std::optional<MQTTWorkerFactory> workers_;
    PublishServerJob job_;
    QTimer activityMonitor;
    QTimer starter_;
    QTimer totalRefresh_;
    bool totalDirty_ = false;
    bool stopPlease = true;
    int elapsedSeconds = 0;
    int lNumberOfThreads = 1;

    QLineEdit* topicString = nullptr;
    QPushButton* selectButton = nullptr;
    QLineEdit* putDelay = nullptr;
    QLineEdit* numberOfThreads = nullptr;
    QLineEdit* maxNumberToPut = nullptr;
    QButtonGroup* sources_ = nullptr;
    QRadioButton* fromTextFile = nullptr;
    QRadioButton* fromMQTFile = nullptr;
    QRadioButton* fromScreen = nullptr;
    QLineEdit* inputTextFileName = nullptr;
    QLineEdit* inputMQTFileName = nullptr;
    QPushButton* browseTextButton = nullptr;
    QPushButton* browseMQTButton = nullptr;
    QPlainTextEdit* screenData = nullptr;
    QLineEdit* messagesPerSecond = nullptr;
    QLineEdit* totalMessages = nullptr;
    QLineEdit* elapsedTime = nullptr;
    QPushButton* closeButton = nullptr;
    QMenu* popup = nullptr;
};
