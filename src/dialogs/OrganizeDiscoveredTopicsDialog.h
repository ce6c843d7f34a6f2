/*
 * Declares the dialog that edits a topic list and hands it back through a listener and
 * getTopicStrings().
 */
#pragma once

#include "objects/BrokerProfileObject.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>

#include <optional>

class OrganizeTopicsModel;
class QPushButton;
class QTableView;

// Edits one profile's list of discovered topics: Add, Delete, Save (hands the list back with
// "OPENTOPICDIALOG"; an emptied list too) and Close, which asks before unsaved changes are dropped.
class OrganizeDiscoveredTopicsDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "OPENTOPICDIALOG";
    static constexpr int MIN_WIDTH = 680;
    static constexpr int MIN_HEIGHT = 600;

    OrganizeDiscoveredTopicsDialog(const LanguageBundle::Ptr& labels, QWidget* owner, const QString& title = {});

    // Call before setTopicStrings(), which reads the profile name for the window title.
    void setBrokerProfileParameters(const BrokerProfileObject& profile) { bpo = profile; }
    void setTopicStrings(const QStringList& topics, bool changed);
    // Held as a plain pointer and not owned: the listener must outlive its use here or be set back
    // to null.
    void setCallBackListener(ActionListener* listener) { al = listener; }
    // Holds no value until the first save. A saved empty list is different: the optional is then
    // set and contains no topics.
    std::optional<QStringList> getTopicStrings() const { return updateTopicStrings; }

    QPushButton* button(const char* command) const;
    bool isChanged() const { return dtchanged; }

    void addTopicString(const QString& typed);
    void handleAdd();
    void handleDelete();
    void handleSave();
    void handleClose();
    void actionPerformed(const ActionEvent& event) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // QDialog calls this for Escape; the override makes that key ask about unsaved changes as
    // well.
    void reject() override { handleClose(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    QStringList rows() const;
    void setRows(const QStringList& topics);
    void updateButtons();
    void warn(const char* key);
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }

    ActionListener* al = nullptr;
    std::optional<QStringList> updateTopicStrings;
    QTableView* table;
    OrganizeTopicsModel* otm;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QPushButton* saveButton;
    QPushButton* closeButton;
    std::optional<BrokerProfileObject> bpo;
    bool dtchanged = false;
    // Set on the way to hiding, so that closeEvent() lets the window go without a second question.
    bool closing_ = false;
    QString myTitle;
    LanguageBundle::Ptr labels;
};
