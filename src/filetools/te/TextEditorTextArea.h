#pragma once

#include "utils/gui/components/MyJTextArea.h"
#include "utils/handlers/TextFileCodec.h"

// The text of one text-editor tab: the shared text area (undo, overtype, status line) over one file, read
// and written by the file tools' text rule, so a save changes only the bytes of the lines that were edited.
class TextEditorTextArea : public MyJTextArea {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "TextEditorTextArea";
    static constexpr const char* UNTITLED = "Untitled";

    // An opened document; throws IOException when the file cannot be read.
    TextEditorTextArea(const QString& completeFileName, QLabel* statusLine, LanguageBundle::Ptr labels,
                       QWidget* parent);
    // A new document, provisionally named "Untitled" in the folder; changed from the start.
    static TextEditorTextArea* newDocument(const QString& folder, QLabel* statusLine, LanguageBundle::Ptr labels,
                                           QWidget* parent);

    // Writes the text to the document's path; false (after an error box) when it could not, the edits
    // and the changed state then stay. A new document never replaces a file that exists.
    bool saveFile();
    void setCompleteFileName(const QString& path, bool saveAble = true);
    const QString& getCompleteFileName() const { return _completeFileName; }
    const QString& getName() const { return _name; }
    bool isSaveAble() const { return _saveAble; }
    const TextFileCodec::Decoded& fileFormat() const { return format_; }

private:
    TextEditorTextArea(QLabel* statusLine, LanguageBundle::Ptr labels, QWidget* parent);
    void setUp();
    void showError(const QString& message);

    QWidget* parent_;
    LanguageBundle::Ptr labels_;
    QString _completeFileName;
    QString _name;
    bool _saveAble = false;
    TextFileCodec::Decoded format_; // how the file was written; its text is not kept
};
