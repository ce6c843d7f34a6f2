#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QDomNode>
#include <QList>
#include <QStandardItem>

// One row of the XML editor's tree: it stands for one DOM node, and keeps the tree and the document in
// step when nodes are added or removed. Failures are std::runtime_error with a text meant for the user.
class XmlNodeEditor : public QStandardItem {
public:
    static constexpr const char* MY_NAME = "XmlNodeEditor";
    static constexpr int Type = QStandardItem::UserType + 1;

    explicit XmlNodeEditor(const QDomNode& node);

    int type() const override { return Type; }
    QVariant data(int role = Qt::UserRole + 1) const override;
    // A committed in-place edit: the text becomes the node's value (an element's name stays).
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;

    // Appends the child's DOM node to this node's DOM node, then the child to this row.
    virtual void addXmlNode(XmlNodeEditor* child);
    // This row and every row below it, in pre-order.
    virtual QList<XmlNodeEditor*> childList();
    virtual QDomNode getXmlNode() const { return node_; }
    // Takes this node out of the document and this row out of the tree; the caller then owns the row.
    // Nothing is changed when it fails.
    virtual void remove();

    XmlNodeEditor* getChild(int index) const;
    static void listChilds(XmlNodeEditor* node, QList<XmlNodeEditor*>& list);

    // Tells the views that the row's text or icon changed.
    void nodeChanged() { emitDataChanged(); }

    // What the row shows: an element's name, a text node's text.
    QString text() const;

private:
    QDomNode node_;
    LanguageBundle::Ptr labels_;
};
