#pragma once

#include "chooser/MTFAbstract.h"
#include "handlers/CommandTable.h"
#include "preferences/GuiPreferences.h"
#include "utils/lang/LanguageBundle.h"

#include <QPointer>
#include <QSize>

class AnimatedLabel;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;

// The frame every MQTT tool window is built on: title, icon, menus (File, MQTT Tools, Tools, Help
// with F1), the tool bar (tool-bar family) or the form buttons (form family), the command dispatch
// with the launchers behind it (the frame's own commands in its command table), one receiver object per run, the stored
// place (clamped to a visible screen) and the closing steps. A tool adds its content, its Start and Stop, and how its
// worker stops. GUI thread only; see docs/tool-windows.md.
class MQTTToolFrame : public MTFAbstract {
    Q_OBJECT
public:
    enum class Family { ToolBar, Form };

    // The frame's commands (rows of commandTable(); menu items and buttons carry them as object name).
    static constexpr const char* StartCmd = "StartCmd";
    static constexpr const char* StopCmd = "StopCmd";
    static constexpr const char* CloseCmd = "CloseCmd";
    static constexpr const char* HelpCmd = "Help";

    // className keys the window's own settings node (the tool's identity class).
    MQTTToolFrame(int instance, const char* className, Family family);
    ~MQTTToolFrame() override;

    int getInstance() const { return instance_; }
    bool isRunning() const { return running_; }
    // Reports of an older run come from another receiver and are dropped.
    bool isCurrentRun(const QObject* run) const { return run && run == run_; }

    const CommandTable& commandTable() const { return commands_; }

    void actionPerformed(const ActionEvent& event) override;
    void openTopic(const BrokerProfileObject&, const OpenTopicAttributes&, bool, bool) override {}

protected:
    // The tool's own commands and worker events, before Start/Stop/Close and the launchers; true when handled.
    virtual bool handleToolCommand(const ActionEvent&) { return false; }
    virtual void handleStart() = 0;
    virtual void handleStop() = 0;
    // Stops the worker without waiting for it (closing); the run is forgotten by the frame afterwards.
    virtual void stopWorker() = 0;
    // Closes what the tool owns beside the worker (dialogs, its broker store).
    virtual void releaseTool() {}
    virtual QString unknownCommandText(const QString& command) const { return command + " - NOT defined!!!"; }
    // Called after the idle state changed: form windows switch Select and Close here.
    virtual void idleChanged(bool) {}

    // Building, in the tool's constructor: first the menus (and, tool-bar family, the tool bar), then the
    // content, then finishConstruction(), which places and shows the window.
    // mergeToolsMenus: the MQTT tools go into the Tools menu before the file tools (no menu of their own).
    void buildMenuBar(bool mergeToolsMenus = false);
    QToolBar* buildToolBar();
    // 11 blanks and the clock that plays once per setRunning(true).
    AnimatedLabel* addClock();
    // The "Last Refreshed" label and its read-only field, wide enough for "HH:mm:ss".
    QLineEdit* addLastRefreshed();
    // A tool's own command: a row of the window's table, before its menus and buttons are built.
    void addCommand(ToolCommand row) { commands_.add(std::move(row)); }
    // The button of a table command: its toolbar text (buttonKey, else textKey) and icon24.
    QPushButton* toolBarButton(const char* command, bool enabled);
    // Form buttons share one width: the widest of the texts of keys + 55, at least 90, by 25.
    QPushButton* formButton(const char* command, const QStringList& keys);
    QAction* startMenuItem() const { return startItem_; }
    QAction* closeMenuItem() const { return closeItem_; }
    QPushButton* startButton() const { return startButton_; }
    QPushButton* stopButton() const { return stopButton_; }
    // initial: the size it opens with; minimum: kept while resizing (empty: none).
    void finishConstruction(const QSize& initial, const QSize& minimum, const QString& iconPath);

    void setTitle(const QString& title) { setWindowTitle(title); }
    // Idle: Start on, Stop off; running: the opposite. Both also end or keep the run's receiver.
    void setIdle(bool idle);
    // run becomes the receiver of the run that starts now (the frame owns it); the old one, and what
    // still reports to it, is dropped.
    template <typename Run> Run* beginRun(Run* run) {
        adoptRun(run);
        return run;
    }
    void endRun();
    // Shows the tool's selection dialog, made by make() on first use and reporting to this window.
    template <typename Dialog, typename Make> void showSelectionDialog(QPointer<Dialog>& dialog, Make make) {
        if (!dialog) {
            dialog = make();
            dialog->setCallBackListener(this);
        } else {
            dialog->reDisplayWindow();
        }
        dialog->showFrame();
    }
    // 100 with the large-font flag of the window's node, else 0.
    int extraWidth() const { return extraWidth_; }
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }
    void showError(const QString& message);

    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    LanguageBundle::Ptr labels;
    GuiPreferences gP;

private:
    void addCommands();
    QPushButton* commandButton(const char* command);
    void adoptRun(QObject* run);
    void saveWindowSettings();
    void dismiss();

    CommandTable commands_;
    int instance_;
    Family family_;
    int extraWidth_ = 0;
    bool running_ = false;
    bool dismissed_ = false;
    bool firstPaintReported_ = false;
    QPointer<QObject> run_;
    QAction* startItem_ = nullptr;
    QAction* stopItem_ = nullptr;
    QAction* closeItem_ = nullptr;
    QAction* helpItem_ = nullptr;
    QMenu* mqttToolsMenu_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    QToolBar* bar_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
};
