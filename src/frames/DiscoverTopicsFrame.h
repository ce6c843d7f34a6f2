#pragma once

#include "chooser/MTFAbstract.h"
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "mqtt/DiscoverTopicsView.h"
#include "mqtt/MQTTDiscoverTopics.h"
#include "mqtt/MQTTWorker.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "preferences/GuiPreferences.h"
#include "tools/utils/FoundTopicsPanel.h"
#include "tools/utils/SelectForTopicTreeDialog.h"
#include "utils/lang/LanguageBundle.h"

#include <QPointer>
#include <QSet>

#include <memory>
#include <optional>

class BrokerInfoDB;

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Lists the topics in use on a broker: subscribes to a filter through a discovery worker and shows
// each distinct topic once, with the time of its first message. Stop saves the run's topics for the
// profile, each once, after the user has looked at them in the organise dialog. Its place on the
// screen is kept in its own settings node and restored on the next open.
class DiscoverTopicsFrame : public MTFAbstract {
    Q_OBJECT
public:
    // The commands of its own menu items and buttons.
    static constexpr const char* StartCmd = "StartCmd";
    static constexpr const char* StopCmd = "StopCmd";
    static constexpr int MIN_WIDTH = 650;
    static constexpr int MIN_HEIGHT = 550;
    // Keys the window's own settings node.
    static constexpr const char* CLASS_NAME = "frames.DiscoverTopicsFrame";

    DiscoverTopicsFrame();
    ~DiscoverTopicsFrame() override;

    // The process-wide number of the next window: 1 for the first, counted up on each call.
    static int nextInstance();

    void handleStartButton();
    void handleStopButton();
    void dismiss();
    // A topic of the current run; listed on its first message only.
    void updateMsgCount(const QString& topic, const QDateTime& arrived);
    bool isRunning() const { return bool(mdt); }
    QStringList topicsOfRun() const { return found_->topicsInOrder(); }
    QPushButton* startButton() const { return startButton_; }
    QPushButton* stopButton() const { return stopButton_; }

    void actionPerformed(const ActionEvent& event) override;
    void openTopic(const BrokerProfileObject&, const OpenTopicAttributes&, bool, bool) override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Run;
    friend class Run;

    void buildMenuBar();
    void buildToolBar();
    QPushButton* toolBarButton(const char* key, const char* icon, const char* command);
    void saveWindowSettings();
    void startWatching();
    void saveOrganizedTopics();
    void doneMsgWork(Run* run);
    void handleStop();
    void setRunning(bool running);
    void updateTitle(bool running);
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }

    QPointer<SelectForTopicTreeDialog> otfdtd;
    QPointer<OrganizeDiscoveredTopicsDialog> odtd;
    std::optional<BrokerProfileObject> bpo;
    std::optional<OpenTopicAttributes> ota;
    int instance;
    MQTTWorker<MQTTDiscoverTopics> mdt;
    QPointer<Run> currentRun_;
    std::unique_ptr<BrokerInfoDB> biDB;
    GuiPreferences gP{QLatin1String(CLASS_NAME)};
    QAction* startItem = nullptr;
    QAction* stopItem = nullptr;
    QAction* closeItem = nullptr;
    QAction* helpItem = nullptr;
    QMenu* toolsMenu_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    FoundTopicsPanel* found_;
    LanguageBundle::Ptr labels;
};
