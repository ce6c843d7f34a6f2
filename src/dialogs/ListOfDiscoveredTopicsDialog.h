#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QPointer>

class DockController;
class ListOfDiscoveredTopicsModel;
class MultipleDock;
class MyCButton;
class QMenu;
class QTableView;

// The discovered topics of one profile as a sorted list: Select (or Enter, or a double click) hands one
// topic back and closes; Open reports every selected topic, trimmed, and stays open. The table sits in
// a docking layout under a toolbar with Open and Help.
class ListOfDiscoveredTopicsDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    // The commands of its own menu items and buttons.
    static constexpr const char* OpenQCmd = "OpenQ";
    static constexpr const char* COMMAND = "OPENQUEUELISTDIALOG";
    static constexpr int MIN_WIDTH = 750;
    static constexpr int MIN_HEIGHT = 720;
    // The table's context menu: it has neither command nor label of its own.
    static constexpr const char* POPUP_NAME = "topicsPopup";
    static constexpr int MIN_WIDTH_RTL = 790;
    static constexpr qint64 CHAR_DELTA = 1000;

    ListOfDiscoveredTopicsDialog(const LanguageBundle::Ptr& labels, QWidget* owner, const QString& title = {});
    ~ListOfDiscoveredTopicsDialog() override;

    void setCallBackListener(ActionListener* listener) { al = listener; }
    void setCallBackListenerForMFT_OQ(ActionListener* listener) { al_MTF_OQ = listener; }
    void setTopicStrings(const QStringList& topics);
    void warnTableIsEmpty();
    QString getTopicString() const { return topicString; }

    void handleSelectButton();
    void handleOpenButton();
    void dialogCleanUp();
    // One typed character of the type-ahead search, at the given wall-clock time.
    void typeAhead(QChar c, qint64 nowMs);
    void actionPerformed(const ActionEvent& event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addPopup();
    QWidget* buildDockingLayout();
    void handleHelp();
    QList<int> selectedRows() const;
    bool warnNothingSelected();
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }

    ActionListener* al_MTF_OQ = nullptr;
    ActionListener* al = nullptr;
    QString topicString;
    QTableView* table;
    QPointer<QObject> tableViewport_; // compared by address: the table may be half destroyed
    ListOfDiscoveredTopicsModel* lotm;
    QAction* openMenu;
    QAction* helpItem = nullptr;
    DockController* controlLOQD = nullptr;
    MultipleDock* listQDock = nullptr;
    MyCButton* openTopicCButton = nullptr;
    MyCButton* helpTextCButton = nullptr;
    QMenu* fileMenu;
    QMenu* popup;
    qint64 m_time = 0;
    QString m_key;
    LanguageBundle::Ptr labels;
};
