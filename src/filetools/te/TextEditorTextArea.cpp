/*
 * Holds one document: its text, its path, whether Save may overwrite that path, and the format its
 * file was read in. Opening decodes the file and loads the text; saveFile encodes the text in the
 * same format and passes the bytes to FileToolSave. A refused or failed save returns false and
 * leaves the document dirty.
 */
#include "filetools/te/TextEditorTextArea.h"

#include "filetools/handlers/FileToolSave.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QDir>
#include <QFileInfo>

// The base is initialised before the members, so it has its labels before they are moved into
// labels_.
TextEditorTextArea::TextEditorTextArea(QLabel* statusLine, LanguageBundle::Ptr labels, QWidget* parent)
    : MyJTextArea(statusLine, labels), parent_(parent), labels_(std::move(labels)) {}

TextEditorTextArea::TextEditorTextArea(const QString& completeFileName, QLabel* statusLine, LanguageBundle::Ptr labels,
                                       QWidget* parent)
    : TextEditorTextArea(statusLine, std::move(labels), parent) {
    setCompleteFileName(completeFileName);
    format_ = TextFileCodec::read(completeFileName);
    loadText(format_.text);
    // The area now holds the text, so this second copy is dropped; the rest of format_ is kept for
    // saveFile.
    format_.text = QString();
    setUp();
}

TextEditorTextArea* TextEditorTextArea::newDocument(const QString& folder, QLabel* statusLine,
                                                    LanguageBundle::Ptr labels, QWidget* parent) {
    auto* area = new TextEditorTextArea(statusLine, std::move(labels), parent);
    area->setCompleteFileName(QDir(folder).filePath(QLatin1String(UNTITLED)), false);
    area->setFont(QFont());
    area->setUp();
    // Dirty from the start, so closing even an untouched new document asks first.
    area->setDirty(true);
    return area;
}

void TextEditorTextArea::setUp() {
    setContextMenuPolicy(Qt::CustomContextMenu);
    caretUpdate();
}

void TextEditorTextArea::setCompleteFileName(const QString& path, bool saveAble) {
    _completeFileName = path;
    const qsizetype slash = path.lastIndexOf(QDir::separator());
    _name = slash < 0 ? path : path.mid(slash + 1);
    _saveAble = saveAble;
}

void TextEditorTextArea::showError(const QString& message) {
    Logger::log(MY_NAME, "saveFile", message);
    ShowMessageDialog(parent_, message, labels_->getString(QStringLiteral("popup.error")), StandardBoxes::ERROR_MESSAGE,
                      nullptr);
}

bool TextEditorTextArea::saveFile() {
    // An untitled path was not chosen by the user, so a file already there is never overwritten.
    if (!_saveAble && QFileInfo::exists(_completeFileName)) {
        showError(labels_->getString(QStringLiteral("popup.fileexist")) + u'\n' + _completeFileName + u'\n' +
                  labels_->getString(QStringLiteral("popup.usesaveas")));
        return false;
    }
    // No value means the text does not fit the file's encoding; nothing has been written by then.
    const std::optional<QByteArray> bytes = TextFileCodec::encode(format_, getFileText());
    if (!bytes) {
        showError(labels_->format(QStringLiteral("popup.notlatin1"), {_completeFileName}));
        return false;
    }
    try {
        if (!FileToolSave::save(parent_, labels_, _completeFileName, *bytes))
            return false; // the user kept the file as it is
    } catch (const IOException& e) {
        showError(QStringLiteral("Error writing file: ") + _completeFileName + QStringLiteral("\nException: ") +
                  QString::fromUtf8(e.what()));
        return false;
    }
    setDirty(false);
    return true;
}
