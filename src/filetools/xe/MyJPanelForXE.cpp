#include "filetools/xe/MyJPanelForXE.h"

#include "utils/gui/panels/editors/XmlEditorPanel.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/TextFileCodec.h"

#include <QFile>
#include <QVBoxLayout>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException(path + QStringLiteral(" (") + file.errorString() + u')');
    return file.readAll();
}

} // namespace

MyJPanelForXE::MyJPanelForXE(const QString& path, QWidget* window)
    : source_(readAll(path)), editor_(new XmlEditorPanel(window)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
    editor_->readXmlText(source_.text());
    editor_->setCompleteFileName(path);
    source_.setReadBack(editor_->documentText());
}

QString MyJPanelForXE::documentText() const {
    return editor_->documentText();
}

QString MyJPanelForXE::saveTo(const QString& path) {
    try {
        TextFileCodec::save(path, source_.bytesFor(editor_->documentText()));
    } catch (const IOException& e) {
        return QString::fromUtf8(e.what());
    }
    editor_->markSaved();
    return QString();
}
