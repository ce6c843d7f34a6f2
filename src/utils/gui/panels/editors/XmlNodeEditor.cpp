/*
 * Ties a tree row to a DOM node so that one change reaches both. Unless the node is null, the
 * display text is read from it on each request instead of being stored in the row, and a committed
 * text edit is written back to it. Adding and removing check first, then change the document and
 * last the tree; a failed check throws before the tree is touched.
 */
#include "utils/gui/panels/editors/XmlNodeEditor.h"

#include "images/Anchor.h"

#include <stdexcept>

XmlNodeEditor::XmlNodeEditor(const QDomNode& node) : node_(node), labels_(LanguageBundle::load(LanguageBundle::UTILS)) {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // isText() is true for CDATA sections as well, so they are ruled out explicitly; they show
    // their text but cannot be edited.
    if (node.isElement() || (node.isText() && !node.isCDATASection()))
        flags |= Qt::ItemIsEditable;
    setFlags(flags);
}

QString XmlNodeEditor::text() const {
    // The base class's data() is named outright: the override calls text() and would recurse
    // without end.
    if (node_.isNull())
        return QStandardItem::data(Qt::DisplayRole).toString();
    if (node_.isElement())
        return node_.nodeName();
    if (node_.isText())
        return node_.nodeValue();
    return QString();
}

QVariant XmlNodeEditor::data(int role) const {
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text();
    case Qt::DecorationRole:
        if (node_.isElement())
            return Anchor::getIcon(node_.attributes().isEmpty() ? QStringLiteral("images/16/tag.gif")
                                                                : QStringLiteral("images/16/tag_attr.gif"));
        return Anchor::getIcon(QStringLiteral("images/16/elementdata.gif"));
    default:
        return QStandardItem::data(role);
    }
}

void XmlNodeEditor::setData(const QVariant& value, int role) {
    if (role != Qt::EditRole) {
        QStandardItem::setData(value, role);
        return;
    }
    if (node_.isText())
        node_.setNodeValue(value.toString());
    emitDataChanged();
}

void XmlNodeEditor::addXmlNode(XmlNodeEditor* child) {
    if (node_.isNull())
        throw std::runtime_error(labels_->getString("popup.corruptedxmlnode").toStdString());
    // The toolkit's tree would take a child under a text node too, and the writer would then drop it.
    if (!node_.isElement() && !node_.isDocument())
        throw std::runtime_error("An attempt was made to insert a node where it is not permitted.");
    if (node_.appendChild(child->getXmlNode()).isNull())
        throw std::runtime_error("An attempt was made to insert a node where it is not permitted.");
    appendRow(child);
}

QList<XmlNodeEditor*> XmlNodeEditor::childList() {
    QList<XmlNodeEditor*> list;
    listChilds(this, list);
    return list;
}

void XmlNodeEditor::remove() {
    if (node_.isNull())
        throw std::runtime_error(labels_->getString("popup.corruptedxmlnode").toStdString());
    QDomNode domParent = node_.parentNode();
    // The document node has no parent, so it is refused here; a top-level row has no parent() item
    // and is refused below.
    if (domParent.isNull())
        throw std::runtime_error(labels_->getString("popup.cannotremoverootnode").toStdString());
    QStandardItem* treeParent = parent();
    if (!treeParent)
        throw std::runtime_error(labels_->getString("popup.cannotremovetreenode").toStdString());
    domParent.removeChild(node_);
    // takeRow() releases the row without deleting it, whereas removeRow() would destroy this
    // object inside its own method.
    const QList<QStandardItem*> taken = treeParent->takeRow(row());
    Q_ASSERT(taken.size() == 1 && taken.front() == this);
}

XmlNodeEditor* XmlNodeEditor::getChild(int index) const {
    QStandardItem* item = child(index);
    return item && item->type() == Type ? static_cast<XmlNodeEditor*>(item) : nullptr;
}

void XmlNodeEditor::listChilds(XmlNodeEditor* node, QList<XmlNodeEditor*>& list) {
    if (!node)
        return;
    list.append(node);
    // getChild() gives null for a row of another type, and the check above then leaves out that
    // row and what is below it.
    for (int i = 0; i < node->rowCount(); ++i)
        listChilds(node->getChild(i), list);
}
