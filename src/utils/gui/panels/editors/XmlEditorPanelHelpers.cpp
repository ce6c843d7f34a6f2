/*
 * Links three parts of the XML panel to its DOM document: a table of one element's attributes, the
 * in-place editing of tree rows, and dragging elements with the mouse. The helpers keep little
 * themselves and meet in fields of the panel: edits set _dirty, createEditor() notes
 * m_editingNode, and the drag fields serve both the mouse filter and the highlight that the
 * delegate paints. The attribute table needs setNode() followed by refresh() to show another node.
 * A drag runs from press through move to release, where moveElement() gets the result.
 */
#include "utils/gui/panels/editors/XmlEditorPanelHelpers.h"

#include "utils/gui/panels/editors/XmlNodeEditor.h"
#include "utils/handlers/XMLRoutines.h"

#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTreeView>

// --- AttrTableModel

XmlEditorPanel::AttrTableModel::AttrTableModel(XmlEditorPanel* panel) : QAbstractTableModel(panel), panel_(panel) {}

// Just stores the node. The rows come from m_attrs and stay those of the former node until
// refresh() runs, while setData() already writes to the new one.
void XmlEditorPanel::AttrTableModel::setNode(const QDomNode& node) {
    m_node = node;
}

void XmlEditorPanel::AttrTableModel::refresh() {
    beginResetModel();
    m_attrs = m_node.isElement() ? XMLRoutines::sortedAttributes(m_node.toElement()) : QList<QDomAttr>();
    endResetModel();
}

int XmlEditorPanel::AttrTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_attrs.size());
}

int XmlEditorPanel::AttrTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant XmlEditorPanel::AttrTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (!index.isValid() || index.row() >= m_attrs.size())
        return QString();
    const QDomAttr& a = m_attrs[index.row()];
    return index.column() == NAME_COLUMN ? a.name() : a.value();
}

QVariant XmlEditorPanel::AttrTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return panel_->labels->getString(section == NAME_COLUMN ? "tbl.attribute" : "tbl.value");
}

Qt::ItemFlags XmlEditorPanel::AttrTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == VALUE_COLUMN)
        f |= Qt::ItemIsEditable;
    return f;
}

bool XmlEditorPanel::AttrTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_attrs.size() || !m_node.isElement())
        return false;
    // QDom objects are handles to shared nodes, so this changes the document itself. Looking the
    // attribute up by name works because flags() leaves the name column read-only.
    m_node.toElement().setAttribute(m_attrs[index.row()].name(), value.toString());
    panel_->_dirty = true;
    emit dataChanged(index, index);
    return true;
}

// --- XmlEditorListener

XmlEditorPanel::XmlEditorListener::XmlEditorListener(XmlEditorPanel* panel)
    : QStyledItemDelegate(panel), panel_(panel) {}

QWidget* XmlEditorPanel::XmlEditorListener::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                         const QModelIndex& index) const {
    QStandardItem* item = panel_->m_model->itemFromIndex(index);
    if (!item || item->type() != XmlNodeEditor::Type)
        return nullptr;
    const QDomNode node = static_cast<XmlNodeEditor*>(item)->getXmlNode();
    // Returning null keeps the row from being edited; it happens before m_editingNode is set, so a
    // refused row leaves that field alone.
    if (!node.isElement() && !node.isText())
        return nullptr;
    panel_->m_editingNode = node;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void XmlEditorPanel::XmlEditorListener::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                     const QModelIndex& index) const {
    // The base class writes the editor's text through the model, which ends in
    // XmlNodeEditor::setData() and, for a text node, in the DOM.
    QStyledItemDelegate::setModelData(editor, model, index);
    panel_->_dirty = true;
    panel_->m_editingNode.clear();
}

void XmlEditorPanel::XmlEditorListener::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // An edit that is cancelled gets here without setModelData(), so the node is forgotten here as
    // well.
    panel_->m_editingNode.clear();
    QStyledItemDelegate::destroyEditor(editor, index);
}

void XmlEditorPanel::XmlEditorListener::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QStandardItem* over = panel_->m_draggingOverNode;
    if (over && panel_->m_model->itemFromIndex(index) == over) {
        // Without this a selected row would be painted in the selection colour and hide the drop
        // highlight.
        option->state &= ~QStyle::State_Selected;
        option->backgroundBrush = QColor(0, 0, 128);
        option->palette.setColor(QPalette::Text, Qt::white);
    }
}

// --- TreeMouseListener

XmlEditorPanel::TreeMouseListener::TreeMouseListener(XmlEditorPanel* panel) : QObject(panel), panel_(panel) {}

bool XmlEditorPanel::TreeMouseListener::eventFilter(QObject* watched, QEvent* event) {
    auto* viewport = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        // A press of whichever button drops the state left by an earlier drag; a left press on an
        // element then arms a new one.
        panel_->m_draggingOverNode = nullptr;
        panel_->m_draggingTreeNode = nullptr;
        m_isDragging = false;
        if (e->button() != Qt::LeftButton)
            return false;
        QStandardItem* item = panel_->m_model->itemFromIndex(panel_->m_tree->indexAt(e->position().toPoint()));
        if (item && item->type() == XmlNodeEditor::Type && static_cast<XmlNodeEditor*>(item)->getXmlNode().isElement())
            panel_->m_draggingTreeNode = static_cast<XmlNodeEditor*>(item);
        return false;
    }
    case QEvent::MouseMove: {
        if (!panel_->m_draggingTreeNode)
            return false;
        auto* e = static_cast<QMouseEvent*>(event);
        if (!m_isDragging) {
            m_isDragging = true;
            viewport->setCursor(panel_->m_dragCursor);
        }
        // Mouse positions are relative to the viewport, while dragElementOverTree() is given panel
        // coordinates.
        const QPoint inPanel = viewport->mapTo(panel_, e->position().toPoint());
        viewport->setCursor(panel_->dragElementOverTree(inPanel.x(), inPanel.y()) ? panel_->m_dragCursor
                                                                                  : panel_->m_nodropCursor);
        return true; // the view would otherwise move the selection along
    }
    case QEvent::MouseButtonRelease: {
        if (!panel_->m_draggingTreeNode)
            return false;
        viewport->unsetCursor();
        XmlNodeEditor* moving = panel_->m_draggingTreeNode;
        // Without a move between press and release the target is null, and moveElement() is called
        // with that.
        XmlNodeEditor* target = m_isDragging ? panel_->m_draggingOverNode : nullptr;
        const bool dragged = m_isDragging;
        m_isDragging = false;
        panel_->m_draggingTreeNode = nullptr;
        panel_->m_draggingOverNode = nullptr;
        panel_->moveElement(moving, target);
        viewport->update();
        return dragged; // a plain click stays a click
    }
    default:
        return false;
    }
}
