#pragma once

#include "dialogs/BulkDialog.h"
#include "objects/ReportObject.h"

#include <QDateTime>
#include <memory>

class MyJButtonWithImage;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// Asks how a report of the selected messages is made: PDF, RTF or HTML, how payloads are shown,
// whether MQTT 5 properties are included, and the output file. Save sends "EXPORTMESSAGEDIALOG"; the
// request is read with getReportObject.
class ReportDialog : public BulkDialog {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "EXPORTMESSAGEDIALOG";

    ReportDialog(const QString& profileName, const QString& topicString, QWidget* owner, const QString& title = {});
    ~ReportDialog() override;

    ReportObject getReportObject() const;
    void actionPerformed(const ActionEvent& event) override;

    // Puts extension in place of the file name's own extension; a dot in a folder name is no extension.
    static QString replaceExtension(const QString& path, const QString& extension);
    static QString defaultFileName(const QString& dir, const QString& profileName, const QString& topicString,
                                   const QDateTime& now);

private:
    void handleFileExtension(const QString& extension);
    void handleSaveButton() override;
    void handleBrowseButton() override;
    QRadioButton* radio(const QString& key);

    QRadioButton* pdf_RB = nullptr;
    QRadioButton* rtf_RB = nullptr;
    QRadioButton* html_RB = nullptr;
    QRadioButton* raw_RB = nullptr;
    QRadioButton* hexdata_RB = nullptr;
    QRadioButton* hexebcdic_RB = nullptr;
    QCheckBox* includeMP = nullptr;
    QLineEdit* fileName = nullptr;
};
