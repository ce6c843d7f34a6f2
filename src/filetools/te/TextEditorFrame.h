#pragma once

#include "filetools/FileToolFrame.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/xml/XMLTreeDialog.h"

#include <QHash>
#include <QPointer>

#include <memory>

class MyJPanelForTETA;
class QMenu;
class TextEditorTextArea;

// The text editor: a file-tool window with one editable text tab per file; new, open, save, save as,
// print, undo and redo, cut, copy and paste, find and replace, the XML viewer, wrap, font and the
// question about unsaved changes before a tab or the window closes.
class TextEditorFrame : public FileToolFrame {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "TextEditorFrame";
    static constexpr int MIN_WIDTH = 600;
    static constexpr int MAX_WIDTH = 1200;
    static constexpr int MIN_HEIGHT = 700;

    TextEditorFrame();
    ~TextEditorFrame() override;

    MyJPanelForTETA* currentMJPTETA() const;
    TextEditorTextArea* currentArea() const;

    void handleNewFile();
    bool doSaveAsWork(const QString& path) override;

protected:
    bool handleToolCommand(const QString& command, const ActionEvent& event) override;
    void buildMenus(QMenuBar* bar) override;
    QStringList toolBarLayout() const override;
    QStringList popupLayout() const override;
    void commonForOpen(const QString& path) override;
    bool confirmClose(QWidget* panel) override;
    void enableButtonsAndItems() override;
    void disableButtonsAndItems() override;
    void updatetButtonsAndItems() override;
    void dropLanguageDialogs() override;

private:
    void addCommands();
    // A handler that works on the current text area, and does nothing without one.
    ToolCommand::Handler onArea(std::function<void(TextEditorTextArea&)> work);
    void commonForNewAndOpen(const QString& path, bool isNew);
    void addTab(const QString& path, MyJPanelForTETA* panel);
    // Saves the tab's document; true when written (its file is then watched under its path).
    bool saveArea(MyJPanelForTETA* panel);
    void handlePrint();
    void handleShowXMLTree();
    void handleFindReplace(bool replace);
    void setDocumentCommandsEnabled(bool on); // with the Wrap check of the current document

    QPointer<FindReplaceDialog> frD;
    QPointer<XMLTreeDialog> xtd;
    QPointer<SimplePrintableJTextArea> printable_;
};
