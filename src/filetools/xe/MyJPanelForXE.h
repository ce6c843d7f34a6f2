#pragma once

#include "utils/handlers/XmlSourceBytes.h"

#include <QWidget>

class XmlEditorPanel;

// One tab of the XML editor: the editing panel over one file and the bytes the file held, so that a save
// of an unedited document writes those bytes back and an edited one keeps the file's encoding.
class MyJPanelForXE : public QWidget {
    Q_OBJECT

public:
    // Reads and parses the file through the safe reader; throws IOException or XmlParseError, and then
    // the panel must not be shown.
    MyJPanelForXE(const QString& path, QWidget* window);

    XmlEditorPanel* editor() const { return editor_; }
    // The bytes a save writes: those read when the document is unedited, else the document in its encoding.
    QByteArray bytesToSave() const;
    // After the bytes were written: the document counts as unchanged.
    void markSaved();
    // The document's text now, for printing: the unsaved-changes mark is left alone.
    QString documentText() const;

private:
    XmlSourceBytes source_; // read first: a file that cannot be read builds no editor
    XmlEditorPanel* editor_;
};
