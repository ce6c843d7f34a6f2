#pragma once

#include "filetools/FileToolFrame.h"

#include <QHash>

class MyJPanelForTFTA;
class QMenu;
class TailFileTextArea;

// The tail-file tool: a file-tool window with one read-only tab per followed file; copy, find, follow
// mode, wrap, font and print.
class TailFileFrame : public FileToolFrame {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "TailFileFrame";
    static constexpr int MIN_WIDTH = 700;
    static constexpr int MIN_HEIGHT = 500;

    TailFileFrame();

    MyJPanelForTFTA* currentMJPTFTA() const;
    TailFileTextArea* currentArea() const;

protected:
    bool handleToolCommand(const QString& command, const ActionEvent& event) override;
    void buildMenus(QMenuBar* bar) override;
    void buildToolBar() override;
    void addPopup() override;
    void commonForOpen(const QString& path) override;
    void closingWork(QWidget* panel) override;
    void enableButtonsAndItems() override;
    void disableButtonsAndItems() override;
    void updatetButtonsAndItems() override;
    void setNewState() override;

private:
    void handlePrint();
    void setDocumentCommandsEnabled(bool on);
};
