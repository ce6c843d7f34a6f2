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
    void buildMenus(QMenuBar* bar) override;
    QStringList toolBarLayout() const override;
    QStringList popupLayout() const override;
    void commonForOpen(const QString& path) override;
    void closingWork(QWidget* panel) override;
    void enableButtonsAndItems() override;
    void disableButtonsAndItems() override;
    void updatetButtonsAndItems() override;
    void setNewState() override;

private:
    void addCommands();
    // A handler that works on the current text area, and does nothing without one.
    ToolCommand::Handler onArea(std::function<void(TailFileTextArea&)> work);
    void handlePrint();
    void setDocumentCommandsEnabled(bool on);
};
