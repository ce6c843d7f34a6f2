#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QAbstractTableModel>
#include <QDomNode>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStandardItem>
#include <QWidget>

class FindDialog;
class QMenu;
class QSplitter;
class QStandardItemModel;
class QTableView;
class QTreeView;

// Shows XML text as a read-only tree of its elements and non-blank text, with the attributes of the
// selected element in a table beside it. The text is read without fetching external entities and with
// bounded entity expansion: a document built to expand without end is refused at once with the reader's
// message. Copies names, texts and attributes, and finds text level by level through the tree.
class XmlViewerPanel : public QWidget, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "XmlViewerPanel";
    static constexpr const char* TREE_POPUP_NAME = "xmlviewer.treepopup";
    static constexpr const char* TABLE_POPUP_NAME = "xmlviewer.tablepopup";

    // A tree node for one node of the document.
    class XmlElementViewer : public QStandardItem {
    public:
        static constexpr int Type = QStandardItem::UserType + 71;
        explicit XmlElementViewer(const QDomNode& node);
        int type() const override { return Type; }
        QVariant data(int role = Qt::DisplayRole) const override;
        QDomNode getXmlNode() const { return node; }
        QString toString() const;

    private:
        QDomNode node;
    };

    // The attributes of the shown element, by name (the document tree does not keep their written order).
    class AttrTableModel : public QAbstractTableModel {
    public:
        static constexpr int NAME_COLUMN = 0;
        static constexpr int VALUE_COLUMN = 1;
        explicit AttrTableModel(const LanguageBundle::Ptr& labels, QObject* parent = nullptr);
        void setNode(const QDomNode& node);
        QDomNode getNode() const { return m_node; }
        int rowCount(const QModelIndex& parent = QModelIndex()) const override;
        int columnCount(const QModelIndex& parent = QModelIndex()) const override;
        QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
        QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    private:
        LanguageBundle::Ptr labels;
        QDomNode m_node;
        QList<std::pair<QString, QString>> m_attrs;
    };

    XmlViewerPanel(QWidget* parent, ActionListener* parentAL);
    ~XmlViewerPanel() override;

    // Parses and shows the text; a failure is shown and logged, and the previous tree stays.
    void readXml(const QString& text);
    void actionPerformed(const ActionEvent& event) override;

    void handleFindText(bool unused = true);
    void expandTree();
    void collapseTree();
    void setNodeToTable(const QDomNode& node);
    // Texts from then on in the locale's language.
    void setMyLang(const QLocale& locale) {
        labels = LanguageBundle::load(QLatin1String(LanguageBundle::UTILS), locale);
    }

    XmlElementViewer* getSelectedTreeNode() const;
    QDomNode getSelectedNode() const;
    QString getSelectedItem() const;
    QString getSelectedAttribute() const;
    // The message of the last failed read, as shown; empty after a good one.
    const QString& getLastError() const { return lastError_; }

    static bool canDisplayNode(const QDomNode& node);
    static XmlElementViewer* createTreeNode(const QDomNode& node);

    QStandardItemModel* getTreeModel() const { return m_model; }
    AttrTableModel* getAttrTableModel() const { return m_tableModel; }
    FindDialog* getFindDialog() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class OkFindMessage;
    class CancelFindMessage;

    void addPopup();
    void showError(const QString& message);
    void selectItem(QStandardItem* item);
    void findNext();
    void endFind();
    void copyText(const QString& text);
    QString selectedAttributesText() const;
    static bool nodeMatches(const QDomNode& node, const QString& key, Qt::CaseSensitivity cs);

    QPointer<QWidget> parent;
    ActionListener* parentAL;
    LanguageBundle::Ptr labels;
    QTreeView* m_tree = nullptr;
    QStandardItemModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    AttrTableModel* m_tableModel = nullptr;
    QSplitter* split = nullptr;
    QMenu* shortTreePopup = nullptr;
    QMenu* shortTablePopup = nullptr;
    QPointer<FindDialog> fd;
    QString searchString;
    QList<QPersistentModelIndex> enumOfTree;
    std::unique_ptr<OkFindMessage> okFindMessage_;
    std::unique_ptr<CancelFindMessage> cancelFindMessage_;
    QString lastError_;
};
