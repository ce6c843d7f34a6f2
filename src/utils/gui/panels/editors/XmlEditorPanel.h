#pragma once

#include "utils/handlers/XmlProlog.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QCursor>
#include <QDomDocument>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

class FindDialog;
class QAction;
class QMenu;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTreeView;
class XmlNodeEditor;

// Edits one XML document as a tree of elements and text, with the selected element's attributes in a
// table beside it. The owner builds the menus and buttons that call the commands and hands them over to be
// enabled by the selection; it reads isDirty, getName and getCompleteFileName when it needs them. XML from
// outside is read without fetching external entities and with bounded entity expansion.
class XmlEditorPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "XmlEditorPanel";
    class AttrTableModel;
    class XmlEditorListener;
    class TreeMouseListener;
    class OkFindMessage;
    class CancelFindMessage;

    explicit XmlEditorPanel(QWidget* parent);
    ~XmlEditorPanel() override;

    // Reads a file; failures (XmlParseError) reach the caller.
    void readXmlFile(const QString& path);
    // Reads text; failures are shown and the previous tree stays.
    void readXml(const QString& text);
    // Reads text; failures (XmlParseError) reach the caller and the previous tree stays. A document that
    // refers to an external or undeclared entity is refused too, since a save would drop the reference.
    void readXmlText(const QString& text);
    void newXml();
    bool saveFile(bool unused = true);
    QString getXmlData(bool unused = true);
    // The document as saveFile writes it; the unsaved-changes mark stays as it is.
    QString documentText() const;
    // The owner wrote the document itself.
    void markSaved() { _dirty = false; }

    void addNewNode();
    void addNewAttribute();
    void editNode();
    void editAttribute();
    void deleteNode();
    void deleteAttribute();

    void moveElement(XmlNodeEditor* moving, XmlNodeEditor* target);
    // Drag feedback at a point of this panel: true when an element lies under it.
    bool dragElementOverTree(int x, int y);
    void expandTree();
    void collapseTree();
    static void expandTree(QTreeView* tree);
    static void collapseTree(QTreeView* tree);
    static bool isChildNode(const QStandardItem* a, const QStandardItem* b);
    static QModelIndex getTreePathForElement(const QStandardItem* node);
    void handleFindText(bool reset = true);

    QString getSelectedItem() const;
    QString getSelectedAttribute() const;
    QDomNode getSelectedNode() const;
    XmlNodeEditor* getSelectedTreeNode() const;

    bool isDirty() const { return _dirty; }
    QString getName() const { return _name; }
    QString getCompleteFileName() const { return _completeFileName; }
    void setCompleteFileName(const QString& path);
    QDomDocument getDocument() const { return m_doc; }

    // Three slots each: add, edit, delete. Any list may be empty.
    void setElementButtonsAndItems(const QList<QAction*>& items, const QList<QWidget*>& buttons,
                                   const QList<QAction*>& popupItems);
    void setAttributeButtonsAndItems(const QList<QAction*>& items, const QList<QWidget*>& buttons,
                                     const QList<QAction*>& popupItems, const QList<QAction*>& popupItems2);
    void setTreeMouseListener(QMenu* treePopup, QMenu* tablePopup);
    void enableNodeButtons();
    void enableAttrButtons();
    void setNodeToTable(const QDomNode& node);
    void setMyLang(const QLocale& locale);
    void showError(const QString& text);
    bool isLegalXmlName(const QString& name);
    XmlNodeEditor* createTreeNode(const QDomNode& node);
    static bool canDisplayNode(const QDomNode& node);

    QTreeView* getTree() const { return m_tree; }
    AttrTableModel* getAttrTableModel() const { return m_tableModel; }
    QStandardItemModel* getTreeModel() const { return m_model; }
    FindDialog* getFindDialog() const;
    QString getPrefix() const { return _prefix; }

private:
    friend class AttrTableModel;
    friend class XmlEditorListener;
    friend class TreeMouseListener;
    friend class OkFindMessage;
    friend class CancelFindMessage;

    void showDocument(const QDomDocument& doc, const XmlProlog& prolog = XmlProlog());
    static XmlProlog withStandaloneOf(const QString& text, XmlProlog prolog);
    QString askName(const QString& prompt);
    bool confirm(const QString& text);
    void selectNode(const QStandardItem* node);
    QStandardItem* treeRoot() const;
    void recordPrefix(const QString& text);
    void findNext(const QString& key, bool caseSensitive);
    void endFind();
    void showNotFound();
    static bool nodeMatches(const QDomNode& node, const QString& key, Qt::CaseSensitivity cs);

    QPointer<QWidget> parent;
    QDomDocument m_doc;
    XmlProlog prolog_; // written in front of the document on every save
    QTreeView* m_tree = nullptr;
    QTreeView* m_treeScrollPane = nullptr; // the tree scrolls itself
    QStandardItemModel* m_model = nullptr;
    XmlEditorListener* m_treeEditor = nullptr;
    QDomNode m_editingNode;
    QTableView* m_table = nullptr;
    AttrTableModel* m_tableModel = nullptr;
    QCursor m_dragCursor;
    QCursor m_nodropCursor;
    XmlNodeEditor* m_draggingTreeNode = nullptr;
    XmlNodeEditor* m_draggingOverNode = nullptr;
    QList<QAction*> elementItems;
    QList<QWidget*> elementCButtons;
    QList<QAction*> attributeItems;
    QList<QWidget*> attributeCButtons;
    QPointer<QMenu> shortTreePopup;
    QPointer<QMenu> shortTablePopup;
    QList<QAction*> elementPopup;
    QList<QAction*> attributePopup;
    QList<QAction*> attributePopup2;
    QString _completeFileName;
    QString _name;
    bool _dirty = false;
    QString _prefix;
    QPointer<FindDialog> fd;
    QString searchString;
    QList<QPersistentModelIndex> enumOfTree;
    TreeMouseListener* treeMouseListener_ = nullptr;
    OkFindMessage* okFindMessage_ = nullptr;
    CancelFindMessage* cancelFindMessage_ = nullptr;
    LanguageBundle::Ptr labels;
};
