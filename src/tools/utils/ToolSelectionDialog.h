#pragma once

#include "chooser/MTFAbstract.h"
#include "objects/BrokerProfileObject.h"
#include "preferences/MQTTPreferences.h"
#include "utils/gui/dockingframes/DockingDialogFrame.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QHash>
#include <QPointer>

#include <initializer_list>
#include <memory>
#include <optional>

class BrkrGroupPanel;
class BrokerInfoDB;
class MultipleDock;
class MyCButton;
class QAction;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class SingleDock;

// What the selection dialogs of the MQTT tools share: a docking dialog over the tool window with the
// broker chooser in a dock on one side and the dialog's option panel on the other, under a File and
// Help menu and a toolbar (Add Group, Add MQTT Broker Profile, Refresh, Help). Go checks the input,
// hides the dialog and sends the dialog's command to the callback, which reads the choices through
// the dialog's getters. Cancelling (Esc, Close, the close control) hides it and sends nothing. The
// dialog only hides; windows that keep it show it again after reDisplayWindow().
class ToolSelectionDialog : public DockingDialogFrame, public ActionListener {
    Q_OBJECT
public:
    // The commands of its own menu items and buttons.
    static constexpr const char* GoCmd = "Go";
    static constexpr const char* MY_NAME = "ToolSelectionDialog";
    static constexpr int NARROW_WIDTH = 750;
    static constexpr int WIDE_WIDTH = 825;
    static constexpr int DIALOG_HEIGHT = 575;
    // A longer profile name than this widens the dialog and its broker dock.
    static constexpr int WIDE_NAME_LENGTH = 26;

    // The first generation widens only the grid, adds groups through the chooser's flow and keeps the
    // toolkit's tab colours; the second stores the wide shares, prompts for groups itself and colours
    // its tabs.
    enum class Generation { First, Second };
    struct Kind {
        const char* titleKey;
        const char* optionDockTitleKey;
        const char* optionDockIcon; // under images/16/
        const char* command;        // sent to the callback by Go
        Generation generation;
        bool chooserTellsPicks; // the dialog is the chooser's popup listener at the first build
    };

    ~ToolSelectionDialog() override;

    void setCallBackListener(ActionListener* listener) { al = listener; }
    std::optional<BrokerProfileObject> getBPO() const { return bpo; }
    void actionPerformed(const ActionEvent& event) override;
    void dialogCleanUp() override;

    // The chooser's width limit in pixels: the broker dock's share of the dialog's width, less 70.
    int getBrkrDockMaxWidth() const;
    bool isUseWideDock() const { return useWideDock; }
    int getLeftDockWidth() const { return leftDockWidth; }
    int getRightDockWidth() const { return rightDockWidth; }
    bool isStoreOpen() const { return ownStoreOpen_; }

    BrkrGroupPanel* chooser() const { return bgp; }
    // The menu item or toolbar button that carries the command, or nullptr.
    QAction* menuItem(const QString& command) const { return menuItems_.value(command); }
    MyCButton* toolbarButton(const QString& command) const { return toolbarButtons_.value(command); }

protected:
    // lentStore: the window's open store, used as it is; none makes the dialog open its own, which it
    // closes whenever it hides.
    ToolSelectionDialog(const Kind& kind, BrokerInfoDB* lentStore, const LanguageBundle::Ptr& labels,
                        MTFAbstract* myParent, const QString& title);

    // Builds menu, toolbar and docks; each dialog calls it at the end of its constructor, once the
    // fields its option panel shows exist.
    void build();
    virtual QWidget* createOpenPanel() = 0;
    // The field that gets the focus once the dialog shows; none for no field.
    virtual QWidget* focusField() const { return nullptr; }
    virtual void handleGo() = 0;
    // A command of the dialog's own fields; true when the dialog handled it.
    virtual bool handleOwnCommand(const ActionEvent&, const QString& /*command*/) { return false; }

    // Prepares the hidden dialog for another run: the store reopened, the wide flag read again, placed
    // over the window again. The fields keep what the user entered last.
    void reDisplayWindow();

    // Go's shared steps: the warning when no profile is picked; hiding and sending the command.
    bool checkProfileSelected();
    void sendEventToWindow();
    // Stores the picked profile and its group as the last used ones.
    void saveLastProfileAndGroup() const;
    void saveDialogPreferences() const;
    // The box's text and entries as the recent filters, then the last used profile and group.
    void saveMaskPreferences(const QComboBox* box) const;
    static QStringList itemsOf(const QComboBox* box);
    // The dialog's first-generation or second-generation text direction of Go: the text before the
    // icon in a left-to-right locale.
    static void textBeforeIcon(QPushButton* button, bool always);

    // A framed panel titled " text of key " (untitled for none) and its grid; insets below 0 keep the
    // style's margins.
    QGroupBox* framedPanel(const char* key, QGridLayout*& grid, int insets = -1) const;
    // A label that shows its text as it stands, naming the field it belongs to.
    static QLabel* plainLabel(const QString& text, QWidget* buddy = nullptr);
    // An editable combo box in the fixed-width font.
    QComboBox* createTopicBox(int width, const QStringList& items);
    // Go (or Open) with the dialog as listener; Enter typed on it presses it.
    QPushButton* createGoButton(const QString& text, const QString& iconName, QSize size);
    // Esc typed on these hides the dialog; Enter typed on those in pressesGo presses Go.
    void watchKeys(std::initializer_list<QWidget*> widgets);
    void pressGoOnEnter(QWidget* widget);
    static QSize goButtonSize(const QPushButton* button);
    // A row that holds the widget at its trailing edge, whatever the widget's own direction.
    static QLayout* atTrailingEdge(QWidget* widget);
    static bool isEnglish();
    static int panelInsets();

    void showError(const QString& text);
    void showWarning(const QString& text);
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }

    BrokerInfoDB* store() const { return biDB; }
    const LanguageBundle::Ptr& getLabels() const { return labels; }
    const MQTTPreferences& prefs() const { return mqP; }

    std::optional<BrokerProfileObject> bpo;
    QPushButton* goButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ConfirmAddGroup;

    bool openOwnStore(QWidget* boxParent);
    void readWideFlag();
    void buildMenuBar();
    void buildToolBar();
    void createPanelLayout();
    void addBrokersDock(const QString& id, const QString& title);
    void createAndAddOpenDock(const QString& title);
    BrkrGroupPanel* newChooser(ActionListener* popupListener);
    void handleAddGroup();
    void handleRebuildBrkrDock();
    void placeOverParent();
    void dispatch(const ActionEvent& event, const QString& command);

    Kind kind_;
    QPointer<MTFAbstract> myParent;
    ActionListener* al = nullptr;
    std::unique_ptr<BrokerInfoDB> ownStore_;
    BrokerInfoDB* biDB = nullptr;
    bool ownStoreOpen_ = false;
    LanguageBundle::Ptr labels;
    MQTTPreferences mqP;
    bool useWideDock = false;
    int leftDockWidth = 30;
    int rightDockWidth = 70;
    SingleDock* brkrsDock = nullptr;
    MultipleDock* optionDock_ = nullptr;
    QScrollArea* brkrJSP = nullptr;
    BrkrGroupPanel* bgp = nullptr;
    QHash<QString, QAction*> menuItems_;
    QHash<QString, MyCButton*> toolbarButtons_;
    QList<QObject*> goOnEnter_;
};
