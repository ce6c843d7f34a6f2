#pragma once

#include "dialogs/BulkDialog.h"

#include <memory>

class MyJButtonWithImage;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// Asks where the selected messages are written: the file, one file per message or all in one, and an
// optional trailer after each payload. Save sends "EXPORTMESSAGEDIALOG"; the dialog writes nothing.
class ExportMessageDialog : public BulkDialog {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "EXPORTMESSAGEDIALOG";

    explicit ExportMessageDialog(QWidget* owner, const QString& title = {});
    ~ExportMessageDialog() override;

    QString getFileName() const;
    bool getseparateFiles() const { return separateFiles; }
    bool appendTrailerData() const;
    // The trailer with "\n" as typed turned into the platform's line separator; empty when only blanks.
    QString getTrailerData() const;

    void actionPerformed(const ActionEvent& event) override;

private:
    void handleSaveButton() override;
    void handleBrowseButton() override;

    QRadioButton* separateMsg2File = nullptr;
    QRadioButton* combineMsg2File = nullptr;
    bool separateFiles = true;
    QCheckBox* appendTrailer_ = nullptr;
    QLineEdit* trailerData = nullptr;
    QLineEdit* fileName = nullptr;
};
