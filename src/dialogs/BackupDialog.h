#pragma once

#include "dialogs/BulkDialog.h"

#include <QDate>
#include <memory>

class MyJButtonWithImage;
class QLineEdit;
class QRadioButton;
class ShowConfirmDialog;

// Asks for the backup file of one topic and whether a new file is made or the messages are appended.
// Save, with a name ending in ".vovuri", sends "EXPORTMESSAGEDIALOG"; a new file over an existing one
// is confirmed first. The dialog opens no file.
class BackupDialog : public BulkDialog {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "EXPORTMESSAGEDIALOG";
    static constexpr const char* EXTENSION = ".vovuri";

    BackupDialog(const QString& profileName, const QString& topicString, QWidget* owner, const QString& title = {});
    ~BackupDialog() override;

    QString getFileName() const;
    bool isCreateFileSelected() const;
    bool isAppendFileSelected() const;

    void actionPerformed(const ActionEvent& event) override;

    // The proposal: one path component made of profile, topic and date, in dir.
    static QString proposedFileName(const QString& dir, const QString& profileName, const QString& topicString,
                                    const QDate& date);

private:
    class ReplaceResponse;

    void handleSaveButton() override;
    void handleBrowseButton() override;
    void replaceAnswered();
    void finishSave();
    void showInvalidExtension(const QString& name);

    QRadioButton* create_RB = nullptr;
    QRadioButton* append_RB = nullptr;
    QLineEdit* fileName = nullptr;
    std::unique_ptr<ShowConfirmDialog> scd;
    std::unique_ptr<ActionListener> replaceResponse_;
};
