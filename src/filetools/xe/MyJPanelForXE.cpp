/*
 * Ties an XML editing panel to the bytes read from its file: the text goes from the source into
 * the editor, and saving asks the source for the bytes that match the editor's current text.
 */
#include "filetools/xe/MyJPanelForXE.h"

#include "utils/gui/panels/editors/XmlEditorPanel.h"
#include "utils/handlers/IO.h"
#include "utils/handlers/IOException.h"

#include <QFile>
#include <QVBoxLayout>

MyJPanelForXE::MyJPanelForXE(const QString& path, QWidget* window)
    : source_(IO::readFile(path)), editor_(new XmlEditorPanel(window)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
    editor_->readXmlText(source_.text());
    editor_->setCompleteFileName(path);
    // Must follow readXmlText, so that the source gets the document as the editor gives it back
    // before any edit.
    source_.setReadBack(editor_->documentText());
}

QString MyJPanelForXE::documentText() const {
    return editor_->documentText();
}

QByteArray MyJPanelForXE::bytesToSave() const {
    return source_.bytesFor(editor_->documentText());
}

void MyJPanelForXE::markSaved() {
    editor_->markSaved();
}
