#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class EditPrefPanel;
class GeneralPrefPanel;
class MainPrefPanel;
class PrefPanelAbstract;
class QAbstractButton;
class ShowConfirmDialog;
class TopicPrefPanel;

// Edits the program-wide settings on four pages behind a vertical page selector. Save checks every page,
// asks first when topic tabs are open (the main window rebuilds itself after a Save, which closes them),
// stores, closes and sends "PREFERENCESDIALOG" to its listener. Cancel, Escape and the close control store
// nothing and send nothing. While shown, the owner takes no input; the caller is not blocked.
class PreferencesDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "PreferencesDialog";
    static constexpr const char* COMMAND = "PREFERENCESDIALOG";

    PreferencesDialog(LanguageBundle::Ptr labels, QWidget* owner);
    ~PreferencesDialog() override;

    // Builds, wires and shows a dialog; it deletes itself once it is done.
    static PreferencesDialog* open(LanguageBundle::Ptr labels, QWidget* owner, ActionListener* al,
                                   std::function<int()> openTopicCount);

    void setCallBackListener(ActionListener* listener) { al = listener; }
    // How many topic tabs the owner has open now; asked at each Save.
    void setOpenTopicCount(std::function<int()> count) { openTopicCount_ = std::move(count); }
    void showDialog();

    // Every page in order; the first that refuses ends the check.
    bool validInput();
    void savePref();
    void handleSaveButton();
    void dialogCleanUp();
    void actionPerformed(const ActionEvent& event) override;

    QList<PrefPanelAbstract*> getPages() const;
    QList<QAbstractButton*> getPageButtons() const;
    PrefPanelAbstract* getShownPage() const;

    // The size initCommon gives the dialog for an operating-system name and locale text.
    static QSize dialogSize(const QString& osName, const QString& locale, bool largeFont);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    class ButtonBarPanel;

    void initCommon();
    void askBeforeRebuild(int openTopics);
    void handleRebuildAnswer();
    void storeAndClose();

    ActionListener* al = nullptr;
    GeneralPrefPanel* gpp = nullptr;
    MainPrefPanel* mpp = nullptr;
    EditPrefPanel* epp = nullptr;
    TopicPrefPanel* tpp = nullptr;
    LanguageBundle::Ptr labels;
    ButtonBarPanel* bar_ = nullptr;
    std::function<int()> openTopicCount_;
    std::unique_ptr<ShowConfirmDialog> rebuildQuestion_;
};
