#pragma once

#include "objects/BrokerProfileObject.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>

class OrganizeTopicsModel;
class QPushButton;
class QTableView;

// The topics a search found, sorted; Delete marks the selected rows (nothing is sent yet), Close or
// Escape tells the callback ("CompletedDeletedRetainedMsgs"), the window's close control only hides.
// The owner window is blocked while the dialog is open.
class ListTopicsWithRetainedMessagesDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "CompletedDeletedRetainedMsgs";
    static constexpr int MIN_WIDTH = 750;
    static constexpr int MIN_HEIGHT = 600;

    ListTopicsWithRetainedMessagesDialog(LanguageBundle::Ptr labels, QWidget* owner, const QString& title);

    void setBPO(const BrokerProfileObject& profile) { bpo = profile; }
    void createMainPanel(const QStringList& topics);
    void setCallBackListener(ActionListener* listener) { al = listener; }
    // The marked topics, in marking order.
    QStringList getRetainedMsgsToBeDeleted() const { return topicsToBeDeleted; }

    void handleDeleteButton();
    void handleCloseButton();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    LanguageBundle::Ptr labels;
    ActionListener* al = nullptr;
    BrokerProfileObject bpo;
    QString myTitle;
    QTableView* table = nullptr;
    OrganizeTopicsModel* otm = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QStringList topicsToBeDeleted;
};
