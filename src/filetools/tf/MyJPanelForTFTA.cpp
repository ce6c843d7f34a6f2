/*
 * Builds one tab's content by handing the tail area its status label and then laying out both.
 */
#include "filetools/tf/MyJPanelForTFTA.h"

#include "filetools/handlers/FileToolPanel.h"
#include "filetools/tf/TailFileTextArea.h"

#include <QLabel>

#include <memory>

MyJPanelForTFTA::MyJPanelForTFTA(const QString& completeFileName, LanguageBundle::Ptr labels, QWidget* window) {
    // The smart pointer owns the label until the area is built, because that constructor can
    // throw; release() then gives it up for the layout.
    std::unique_ptr<QLabel> status(FileToolPanel::statusLine(QColor(0, 70, 213)));
    myTFTA = new TailFileTextArea(completeFileName, status.get(), std::move(labels), window);
    statusLine = status.release();
    FileToolPanel::layOut(this, myTFTA, statusLine);
}
