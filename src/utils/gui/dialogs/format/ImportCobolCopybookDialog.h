#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class MyJButtonWithImage;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class ShowFileChooserDialog;

// Asks for a copybook file, the source columns to read and whether field names get their group's name
// as a prefix. Load (with a name ending in .cob, .cbl, .cpy or .ccp) closes it and sends
// "EXPORTMESSAGEDIALOG" to the callback, which reads the getters. Window-modal over the layout editor.
class ImportCobolCopybookDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "ImportCobolCopybookDialog";
    static constexpr const char* COMMAND = CmdsConstants::EXPORTMESSAGEDIALOG;
    static constexpr const char* MAX_END_COLUMN = "999999";
    static constexpr const char* Load = "Load";
    static const QStringList CONCATINATION_CHARS;

    ImportCobolCopybookDialog(const GuiPreferences& gP, LanguageBundle::Ptr labels, QWidget* parent,
                              const QString& title);
    ~ImportCobolCopybookDialog() override;

    void actionPerformed(const ActionEvent& event) override;
    QString getEndColumn() const;
    QString getFileName() const;
    QString getPrefixConcatinationChar() const;
    QString getStartColumn() const;
    bool isPrefixGroup() const;
    void setCallBackListener(ActionListener* listener) { al = listener; }

    // The fields and choices carry their label's key as object name.
    // The chooser's answer, as Browse_FC receives it.
    void chooserApproved(const QString& path, const QString& directory);

protected:
    // Escape goes the same way as the Close or Cancel button.
    void reject() override { dialogCleanUp(); }

private:
    class Browse_FC;

    static bool hasCopybookExtension(const QString& name);
    void showExtensionError(const QString& name);
    void handleBrowseButton();
    void handleLoadButton();
    void dialogCleanUp();

    ActionListener* al = nullptr;
    QPointer<ShowFileChooserDialog> sfcd;
    QLineEdit* fileName = nullptr;
    QComboBox* startColumn_CB = nullptr;
    QComboBox* endColumn_CB = nullptr;
    QCheckBox* prefixGroup_CKB = nullptr;
    QComboBox* prefixConcat_CB = nullptr;
    QLabel* concat_JL = nullptr;
    MyJButtonWithImage* browseButton = nullptr;
    MyJButtonWithImage* loadButton = nullptr;
    MyJButtonWithImage* cancelButton = nullptr;
    GuiPreferences gP;
    LanguageBundle::Ptr labels;
    std::unique_ptr<Browse_FC> browseCallback_;
};
