/*
 * Builds one tab's text area and status line, for an opened file or a new document, then lays them
 * out through the shared layOut().
 */
#include "filetools/te/MyJPanelForTETA.h"

#include "filetools/handlers/FileToolPanel.h"
#include "filetools/te/TextEditorTextArea.h"

#include <QLabel>

#include <memory>

MyJPanelForTETA::MyJPanelForTETA(const QString& completeFileName, LanguageBundle::Ptr labels, QWidget* window) {
    // Reading the file may throw, so the label stays owned here until the text area exists.
    std::unique_ptr<QLabel> status(FileToolPanel::statusLine(Qt::black));
    myTETA = new TextEditorTextArea(completeFileName, status.get(), std::move(labels), window);
    statusLine = status.release();
    layOut();
}

MyJPanelForTETA::MyJPanelForTETA(LanguageBundle::Ptr labels, const QString& folder, QWidget* window)
    : statusLine(FileToolPanel::statusLine(Qt::black)) {
    myTETA = TextEditorTextArea::newDocument(folder, statusLine, std::move(labels), window);
    layOut();
}

void MyJPanelForTETA::layOut() {
    FileToolPanel::layOut(this, myTETA, statusLine);
    myTETA->caretUpdate();
}
