#pragma once

#include "filetools/FileToolFrame.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"

#include <QPointer>

class HexEditorPanel;

// The hex editor: a file-tool window with one tab per file, each a hex table over the file's bytes (read
// once, never copied whole). Bytes are overtyped, never inserted or removed; Save and Save As write
// exactly the bytes shown; Find searches bytes; Print prints a dump of the bytes as they are when chosen.
class HexEditorFrame : public FileToolFrame {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "HexEditorFrame";
    static constexpr int MIN_WIDTH = 600;
    static constexpr int MAX_WIDTH = 640;
    static constexpr int MIN_HEIGHT = 700;
    static constexpr int MIN_WIDTH_RTL = 640;
    static constexpr int MAX_WIDTH_RTL = 680;

    // The width range of the window: the fixed bounds, moved up by what a table in the font in use needs
    // beyond them, so the whole row always fits.
    std::pair<int, int> widthBounds() const;

    HexEditorFrame();
    ~HexEditorFrame() override;

    HexEditorPanel* currentHexPanel() const;

    // Writes the current tab's bytes; false (after the error box) when they could not be written.
    bool handleSave();
    bool doSaveAsWork(const QString& path) override;
    // The dump that Print prints, taken from the current tab now.
    QString printText() const;

protected:
    void buildMenus(QMenuBar* bar) override;
    QStringList toolBarLayout() const override;
    QStringList popupLayout() const override;
    void commonForOpen(const QString& path) override;
    bool confirmClose(QWidget* panel) override;
    void enableButtonsAndItems() override;
    void disableButtonsAndItems() override;
    void updatetButtonsAndItems() override;
    QSize boundedSize(const QSize& size) const override;

private:
    void addCommands();
    // A handler that works on the current tab's panel, and does nothing without one.
    ToolCommand::Handler onPanel(std::function<void(HexEditorPanel&)> work);
    bool save(HexEditorPanel* panel, const QString& path);
    void handlePrint();

    QPointer<SimplePrintableJTextArea> printable_;
    int tableWidth_ = 0; // what the table of a tab needs, measured once
};
