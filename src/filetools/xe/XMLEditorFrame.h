#pragma once

#include "filetools/FileToolFrame.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"

#include <QList>
#include <QPointer>

class MyJPanelForXE;
class XmlEditorPanel;

// The XML editor: a file-tool window with one tab per XML file, each an element tree with the selected
// element's attributes beside it. The element and attribute commands are handed to the current tab's
// panel, which enables them by its selection. A save of an unedited document writes the file's own bytes.
class XMLEditorFrame : public FileToolFrame {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "XMLEditorFrame";
    static constexpr int MIN_WIDTH = 650;
    static constexpr int MIN_HEIGHT = 700;

    XMLEditorFrame();
    ~XMLEditorFrame() override;

    MyJPanelForXE* currentXETab() const;
    XmlEditorPanel* currentXEP() const;

    // Writes the current document; false (after the error box) when it could not be written.
    bool handleSave();
    bool doSaveAsWork(const QString& path) override;
    // What Print prints: the current document, indented, taken now.
    QString printText() const;

protected:
    void buildMenus(QMenuBar* bar) override;
    QStringList toolBarLayout() const override;
    void buildToolBar() override;
    void addPopup() override;
    void commonForOpen(const QString& path) override;
    bool confirmClose(QWidget* panel) override;
    void enableButtonsAndItems() override;
    void disableButtonsAndItems() override;
    void setNewState() override;

private:
    bool save(MyJPanelForXE* tab, const QString& path);
    void handlePrint();
    void addCommands();
    // A handler that works on the current document's panel, and does nothing without one.
    ToolCommand::Handler onPanel(std::function<void(XmlEditorPanel&)> work);
    QList<QAction*> itemsOf(const QStringList& names) const;
    QList<QWidget*> buttonsOf(const QStringList& names) const;

    QList<QAction*> elementItems, attributeItems;
    QList<QWidget*> elementCButtons, attributeCButtons;
    QPointer<QMenu> shortTreePopup, shortTablePopup;
    QList<QAction*> elementPopup, attributePopup, attributePopup2;
    QPointer<SimplePrintableJTextArea> printable_;
};
