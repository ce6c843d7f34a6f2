#pragma once

#include "utils/gui/panels/editors/XmlEditorPanel.h"

#include <QAbstractTableModel>
#include <QDomElement>
#include <QStyledItemDelegate>

// The attributes of one element: name and value, ordered by name; only values can be edited.
class XmlEditorPanel::AttrTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int NAME_COLUMN = 0;
    static constexpr int VALUE_COLUMN = 1;

    explicit AttrTableModel(XmlEditorPanel* panel);

    void setNode(const QDomNode& node);
    QDomNode getNode() const { return m_node; }
    // Rebuilds the rows from the node, telling the views.
    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    XmlEditorPanel* panel_;
    QDomNode m_node;
    QList<QDomAttr> m_attrs;
};

// The tree's in-place editor: remembers which node is edited, commits the text and draws the drop target.
class XmlEditorPanel::XmlEditorListener : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit XmlEditorListener(XmlEditorPanel* panel);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    XmlEditorPanel* panel_;
};

// Moves elements by dragging them with the mouse onto another element.
class XmlEditorPanel::TreeMouseListener : public QObject {
    Q_OBJECT
public:
    explicit TreeMouseListener(XmlEditorPanel* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    XmlEditorPanel* panel_;
    bool m_isDragging = false;
};

class XmlEditorPanel::OkFindMessage : public ActionListener {
public:
    explicit OkFindMessage(XmlEditorPanel* panel) : panel_(panel) {}
    void actionPerformed(const ActionEvent& event) override;

private:
    XmlEditorPanel* panel_;
};

class XmlEditorPanel::CancelFindMessage : public ActionListener {
public:
    explicit CancelFindMessage(XmlEditorPanel* panel) : panel_(panel) {}
    void actionPerformed(const ActionEvent& event) override;

private:
    XmlEditorPanel* panel_;
};
