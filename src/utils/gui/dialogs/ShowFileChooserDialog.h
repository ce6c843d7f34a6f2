#pragma once

#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QFileDialog>
#include <QStringList>

// The one file chooser of the program. Shown at construction without blocking (window-modal over its
// owner); the caller then sets mode, filter, directory and preselected file. Only an approved choice
// sends "SHOWFILECHOOSERDIALOG" to the callback; Cancel and the close control send nothing. It asks no
// overwrite question: a caller that saves decides that itself. GUI thread only.
class ShowFileChooserDialog : public QFileDialog {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "ShowFileChooserDialog";
    static constexpr const char* COMMAND = CmdsConstants::SHOWFILECHOOSERDIALOG;

    static constexpr int OPEN_DIALOG = 0;
    static constexpr int SAVE_DIALOG = 1;
    static constexpr int FILES_ONLY = 0;
    static constexpr int DIRECTORIES_ONLY = 1;
    static constexpr int FILES_AND_DIRECTORIES = 2;

    ShowFileChooserDialog(QWidget* parent, ActionListener* al);

    void setDialogType(int type);
    void setCurrentDirectory(const QString& directory);
    // A name filter such as "Backup files (*.vovuri)"; every file is offered besides it.
    void setFileFilter(const QString& filter);
    void setFileSelectionMode(int mode);
    void setMultiSelectionEnabled(bool enabled);
    void setSelectedFile(const QString& file);

    QString getSelectedFile() const;
    QStringList getSelectedFiles() const;
    QString getCurrentDirectory() const;
    int getDialogType() const { return dialogType_; }

    void dialogCleanUp();
    void setMyLang(const QLocale& locale);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void initCommon();
    void applyFileMode();

    QPointer<QWidget> parent_;
    OptionPaneDialog::Callback al_;
    LanguageBundle::Ptr labels;
    int dialogType_ = OPEN_DIALOG;
    int selectionMode_ = FILES_ONLY;
    bool multiSelection_ = false;
    QStringList approved_;
};
