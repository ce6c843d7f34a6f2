#pragma once

#include "dialogs/msgedit/MessageDockingDialog.h"
#include "utils/handlers/XmlSourceBytes.h"

#include <QByteArray>
#include <QList>

#include <optional>

class MultipleDock;
class MyCButton;
class QAction;
class QMenu;
class XmlEditorPanel;

// Edits one message's payload as an XML element tree. "Publish to Topic" closes the dialog and sends
// "EXPORTMESSAGEDIALOG" to the callback, which reads getPayload (the payload exactly as it came while the
// tree is unchanged; else the document in the payload's own encoding, its declaration saying which) and
// getMPData, the header of the message the dialog was opened on. Without a document (the payload was not
// well-formed XML) Publish to Topic is refused with a box: an empty text would replace or delete the
// message on the broker. The dialog deletes itself after its clean-up.
class XMLEditorDialog : public MessageDockingDialog {
    Q_OBJECT
public:
    // The commands of its own menu items and buttons.
    static constexpr const char* AddElementCmd = "AddElement";
    static constexpr const char* EditElementCmd = "EditElement";
    static constexpr const char* DeleteElementCmd = "DeleteElement";
    static constexpr const char* AddAttributeCmd = "AddAttribute";
    static constexpr const char* EditAttributeCmd = "EditAttribute";
    static constexpr const char* DeleteAttributeCmd = "DeleteAttribute";
    static constexpr const char* MY_NAME = "XMLEditorDialog";
    static constexpr int MIN_WIDTH = 750;
    static constexpr int MIN_HEIGHT = 700;

    XMLEditorDialog(LanguageBundle::Ptr labels, QWidget* owner, const QString& title = {});
    ~XMLEditorDialog() override;

    // Reads the payload by the payload text rule into the tree.
    void setPayload(const QByteArray& bytes);
    // Reads text into the tree; text that is not well-formed is reported by the editor.
    void setData(const QString& xml);
    void addDocksToCWArea();
    // The edited document as text (declaration "UTF-8"); empty when no document was loaded.
    QString getMsgText();
    // The bytes to publish (see the class comment); from setData's text they are UTF-8.
    QByteArray getPayload();
    bool hasDocument() const;

    void actionPerformed(const ActionEvent& event) override;

    const QList<QAction*>& getElementItems() const { return elementItems; }
    const QList<QAction*>& getAttributeItems() const { return attributeItems; }
    const QList<MyCButton*>& getElementButtons() const { return elementCButtons; }
    const QList<MyCButton*>& getAttributeButtons() const { return attributeCButtons; }

private:
    void load(XmlSourceBytes source);
    void buildMenuBar();
    void buildToolBar();
    void buildPopups();
    QList<QAction*> elementActions(QObject* parent);
    QList<QAction*> attributeActions(QObject* parent);
    void publish();
    void copyToClipboard(const QString& text);

    QString xmlData;
    XmlSourceBytes source_;
    XmlEditorPanel* xmlEd = nullptr;
    MultipleDock* firstDock = nullptr;
    MyCButton* saveQCButton = nullptr;
    MyCButton* copyCButton = nullptr;
    MyCButton* findTextCButton = nullptr;
    MyCButton* expandAllCButton = nullptr;
    MyCButton* collapseAllCButton = nullptr;
    MyCButton* helpTextCButton = nullptr;
    QList<MyCButton*> elementCButtons;
    QList<MyCButton*> attributeCButtons;
    QList<QAction*> elementItems;
    QList<QAction*> attributeItems;
    QMenu* shortTreePopup = nullptr;
    QMenu* shortTablePopup = nullptr;
    QList<QAction*> elementPopup;
    QList<QAction*> attributePopup;
    QList<QAction*> attributePopup2;
};
