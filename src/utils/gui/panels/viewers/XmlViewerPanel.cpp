/*
 * Builds a splitter with a tree of XML nodes on one side and a sortable attribute table on the
 * other. Text goes through the parser into a DOM document, whose displayable nodes become tree
 * items that each hold a handle to their node. When the tree's current item changes, its node is
 * handed to the table model, so the table follows the tree. Menu commands arrive in
 * actionPerformed, while the find dialog answers through two small listener objects. A search
 * keeps its position in a queue of tree indexes, which has to be dropped before the tree is
 * rebuilt.
 */
#include "utils/gui/panels/viewers/XmlViewerPanel.h"

#include "images/Anchor.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/handlers/TreeItemWalk.h"
#include "utils/gui/panels/editors/XmlEditorPanel.h"
#include "utils/gui/renderers/OwnDirectionTextDelegate.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SafeXmlReader.h"
#include "utils/handlers/StringUtils.h"
#include "utils/handlers/XMLRoutines.h"
#include "utils/lang/LocaleName.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

namespace {

void log(const char* method, const QString& text = QString()) {
    Logger::log(QLatin1String(XmlViewerPanel::MY_NAME), QLatin1String(method), text);
}

} // namespace

// Passes the find dialog's confirmation on to findNext. The panel owns this listener through a
// unique_ptr, so the plain back pointer does not outlive its target.
class XmlViewerPanel::OkFindMessage : public ActionListener {
public:
    explicit OkFindMessage(XmlViewerPanel* panel) : panel_(panel) {}
    void actionPerformed(const ActionEvent&) override {
        log("OkFindMessage:actionPerformed");
        panel_->findNext();
    }

private:
    XmlViewerPanel* panel_;
};

// Ends the search. It serves both the find dialog and the message shown when the walk runs out of
// nodes.
class XmlViewerPanel::CancelFindMessage : public ActionListener {
public:
    explicit CancelFindMessage(XmlViewerPanel* panel) : panel_(panel) {}
    void actionPerformed(const ActionEvent&) override {
        log("CancelFindMessage:<init>");
        panel_->endFind();
    }

private:
    XmlViewerPanel* panel_;
};

// ---- tree nodes and the attribute table

XmlViewerPanel::XmlElementViewer::XmlElementViewer(const QDomNode& node) : node(node) {
    // Leaving out ItemIsEditable and the drag and drop flags keeps the node read-only.
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

// An element gives its tag name and a text node its content, so `<b>x</b>` is shown as a row "b"
// with a child row "x".
QString XmlViewerPanel::XmlElementViewer::toString() const {
    if (node.isElement())
        return node.nodeName();
    if (node.isText())
        return node.nodeValue();
    return QString();
}

// Text and icon are worked out from the node on each request and are not stored in the item. Other
// roles fall through to QStandardItem.
QVariant XmlViewerPanel::XmlElementViewer::data(int role) const {
    if (role == Qt::DisplayRole)
        return toString();
    if (role == Qt::DecorationRole) {
        if (node.isElement())
            return Anchor::getIcon(node.attributes().isEmpty() ? QStringLiteral("images/16/tag.gif")
                                                               : QStringLiteral("images/16/tag_attr.gif"));
        return Anchor::getIcon(QStringLiteral("images/16/elementdata.gif"));
    }
    return QStandardItem::data(role);
}

XmlViewerPanel::AttrTableModel::AttrTableModel(const LanguageBundle::Ptr& labels, QObject* parent)
    : QAbstractTableModel(parent), labels(labels) {}

// Copies the attributes into a flat list, so that row numbers index it directly. A null node or a
// text node leaves the list empty and the table without rows. The reset calls must enclose the
// whole change, because attached views and proxies drop their cached indexes on them.
void XmlViewerPanel::AttrTableModel::setNode(const QDomNode& node) {
    beginResetModel();
    m_node = node;
    m_attrs.clear();
    if (node.isElement())
        for (const QDomAttr& a : XMLRoutines::sortedAttributes(node.toElement()))
            m_attrs.append({a.name(), a.value()});
    endResetModel();
}

int XmlViewerPanel::AttrTableModel::rowCount(const QModelIndex& parent) const {
    // A table model has no children, so a valid parent must report zero rows.
    return parent.isValid() ? 0 : int(m_attrs.size());
}

int XmlViewerPanel::AttrTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant XmlViewerPanel::AttrTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_attrs.size())
        return {};
    const auto& [name, value] = m_attrs[index.row()];
    return index.column() == NAME_COLUMN ? name : value;
}

QVariant XmlViewerPanel::AttrTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return labels->getString(section == NAME_COLUMN ? QStringLiteral("tbl.attribute") : QStringLiteral("tbl.value"));
}

// ---- the panel

XmlViewerPanel::XmlViewerPanel(QWidget* parent, ActionListener* parentAL)
    : QWidget(parent), parent(parent), parentAL(parentAL),
      labels(LanguageBundle::load(QLatin1String(LanguageBundle::UTILS))),
      okFindMessage_(std::make_unique<OkFindMessage>(this)),
      cancelFindMessage_(std::make_unique<CancelFindMessage>(this)) {
    log("<init>");
    const bool rtl = LocaleName::isDefaultRightToLeft();
    m_model = new QStandardItemModel(this);
    // The placeholder is a plain QStandardItem, not an XmlElementViewer. getSelectedTreeNode tells
    // them apart by type and returns null for it, so selecting it leaves the attribute table
    // empty.
    auto* root = new QStandardItem(labels->getString(QStringLiteral("popup.noxmlloaded")));
    root->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m_model->appendRow(root);
    m_tree = new QTreeView(this);
    m_tree->setModel(m_model);
    m_tree->setItemDelegate(new OwnDirectionTextDelegate(m_tree));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);

    m_tableModel = new AttrTableModel(labels, this);
    m_table = new QTableView(this);
    m_table->horizontalHeader()->setSectionsMovable(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setDefaultAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    m_table->verticalHeader()->hide();
    // Row height follows the font: a font height of 16 gives rows of 22 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_table->font()).height() + 6);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setItemDelegate(new OwnDirectionTextDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSortingEnabled(true);
    // Gives the table its first sorting proxy, so both the table and its model must exist by now.
    setNodeToTable(QDomNode());

    split = new QSplitter(Qt::Horizontal, this);
    split->setHandleWidth(5);
    split->setChildrenCollapsible(false);
    // The splitter follows the layout direction itself: the tree stands at the reading start either way.
    split->addWidget(m_tree);
    split->addWidget(m_table);
    // The splitter treats these as proportions once it is laid out: left to right the tree gets
    // about four sevenths of the width, right to left one half.
    split->setSizes({rtl ? 300 : 400, 300});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    addPopup();
    // The selection model exists only after setModel on the tree. readXml refills the same model
    // instead of replacing it, so this connection stays valid across reads.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { setNodeToTable(getSelectedNode()); });
    setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
}

// The QPointer is null if the dialog has already been destroyed, so only a living one is scheduled
// for deletion.
XmlViewerPanel::~XmlViewerPanel() {
    if (fd)
        fd->deleteLater();
}

// Both popups report to this panel's actionPerformed, which is why copying from the tree and from
// the table use different commands. Close goes straight to parentAL instead.
void XmlViewerPanel::addPopup() {
    log("addPopup");
    shortTreePopup = new QMenu(this);
    shortTreePopup->setObjectName(QLatin1String(TREE_POPUP_NAME));
    shortTreePopup->addAction(MyMenuItem::createMenuItemWithIcon(
        labels->getString("menu.copy"), "images/16/copy.png", this, CmdsConstants::Copy, 0, 0, true, shortTreePopup));
    shortTreePopup->addSeparator();
    shortTreePopup->addAction(MyMenuItem::createMenuItemWithIcon(
        labels->getString("menu.find"), "images/16/find.gif", this, CmdsConstants::Find, 0, 0, true, shortTreePopup));
    shortTreePopup->addSeparator();
    shortTreePopup->addAction(MyMenuItem::createMenuItemWithIcon(labels->getString("menu.close"), QString(), parentAL,
                                                                 CmdsConstants::CloseCmd, 0, 0, true, shortTreePopup));
    shortTablePopup = new QMenu(this);
    shortTablePopup->setObjectName(QLatin1String(TABLE_POPUP_NAME));
    shortTablePopup->addAction(MyMenuItem::createMenuItemWithIcon(labels->getString("menu.copy"), "images/16/copy.gif",
                                                                  this, CmdsConstants::CopyAttribute, 0, 0, true,
                                                                  shortTablePopup));
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = m_tree->indexAt(at);
        if (!index.isValid())
            return;
        // The clicked row becomes current before the menu opens, because Copy works on the current
        // item. A click below the last row opens no menu.
        m_tree->setCurrentIndex(index);
        shortTreePopup->popup(m_tree->viewport()->mapToGlobal(at));
    });
    // The table's popup opens on the right button anywhere over it and leaves the selection as it is.
    m_table->viewport()->installEventFilter(this);
}

bool XmlViewerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            shortTablePopup->popup(press->globalPosition().toPoint());
            // Returning true keeps the press from the table, so the rows selected earlier are
            // still there for CopyAttribute.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Decides which nodes get a row. Qt's isText is also true for CDATA sections, hence the separate
// test that leaves them out. Comments and processing instructions are neither elements nor text
// and are refused too.
bool XmlViewerPanel::canDisplayNode(const QDomNode& node) {
    if (node.isElement())
        return true;
    return node.isText() && !node.isCDATASection() && !StringUtils::trimControl(node.nodeValue()).isEmpty();
}

// Builds the subtree depth first and returns null for a node that gets no row; its children are
// then not visited. For `<a><!--n--><b>x</b></a>` the result is a, below it b, below that x. The
// caller owns the returned item until appendRow hands it to a parent or model.
XmlViewerPanel::XmlElementViewer* XmlViewerPanel::createTreeNode(const QDomNode& node) {
    if (!canDisplayNode(node))
        return nullptr;
    auto* item = new XmlElementViewer(node);
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (XmlElementViewer* row = createTreeNode(child))
            item->appendRow(row);
    return item;
}

void XmlViewerPanel::readXml(const QString& text) {
    log("readXml");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The reader merges adjacent text already and keeps CDATA sections apart, as normalising would.
        const QDomDocument doc = SafeXmlReader::parse(text);
        // Parsing comes first, so a failure leaves the old tree and a running search untouched.
        // The search must end before the model is cleared, because its queue holds indexes into
        // that model.
        endFind();
        m_model->clear();
        m_model->appendRow(createTreeNode(doc.documentElement()));
        // Clearing the model resets the selection without a currentChanged signal, so the table is
        // emptied explicitly here.
        setNodeToTable(QDomNode());
        lastError_.clear();
    } catch (const XmlParseError& e) {
        showError(labels->withDetail(labels->getString("popup.errorreadingorparsing"), e.getMessage()));
    } catch (const std::exception& e) {
        showError(
            labels->withDetail(labels->getString("popup.errorreadingorparsing"), QString::fromStdString(e.what())));
    }
    // Reached after success and after a caught error alike, which keeps the override cursor
    // balanced.
    QApplication::restoreOverrideCursor();
    // Making the top row current fires currentChanged, which fills the table with the root
    // element's attributes.
    selectItem(m_model->item(0));
}

void XmlViewerPanel::showError(const QString& message) {
    log("showError", QStringLiteral("Error: ") + message);
    lastError_ = message;
    // The parent is a QPointer, so the panel itself stands in if that window is absent or gone.
    ShowMessageDialog(parent ? parent.data() : this, message, labels->getString("viewer.xmlviewertitle"), 2, nullptr);
}

// Fills the model and puts a fresh sorting proxy in front of it, so a sort chosen for one element
// does not carry over to the next.
void XmlViewerPanel::setNodeToTable(const QDomNode& node) {
    log("setNodeToTable");
    m_tableModel->setNode(node);
    QAbstractItemModel* old = m_table->model();
    auto* sorter = new QSortFilterProxyModel(m_table);
    sorter->setSourceModel(m_tableModel);
    m_table->setModel(sorter);
    // Column -1 means no sorting: the rows appear in the source model's order until a header is
    // clicked.
    m_table->sortByColumn(-1, Qt::AscendingOrder);
    // Only a replaced proxy is deleted; m_tableModel is kept for the panel's lifetime.
    if (old != m_tableModel && old)
        old->deleteLater();
}

void XmlViewerPanel::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    log("actionPerformed", QStringLiteral("actionCmd=") + command);
    if (command == QLatin1String(CmdsConstants::Copy))
        copyText(getSelectedItem());
    else if (command == QLatin1String(CmdsConstants::Find))
        handleFindText(true);
    else if (command == QLatin1String(CmdsConstants::CopyAttribute))
        copyText(selectedAttributesText());
}

void XmlViewerPanel::copyText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

QString XmlViewerPanel::selectedAttributesText() const {
    // Rows in the order shown, each "name value", one after the other.
    QModelIndexList rows = m_table->selectionModel() ? m_table->selectionModel()->selectedRows() : QModelIndexList();
    // selectedRows promises no particular order, so the rows are sorted by their position on
    // screen.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QString text;
    for (const QModelIndex& row : rows) {
        const QAbstractItemModel* shown = m_table->model();
        // Row numbers here belong to the proxy, so the cells are read through it. With a and b
        // sorted descending, row 0 is b in the proxy but a in m_tableModel.
        text += shown->index(row.row(), AttrTableModel::NAME_COLUMN).data().toString() + u' ' +
                shown->index(row.row(), AttrTableModel::VALUE_COLUMN).data().toString();
    }
    return text;
}

// The type check is what makes the cast valid. With no current index itemFromIndex gives null, and
// so does this method.
XmlViewerPanel::XmlElementViewer* XmlViewerPanel::getSelectedTreeNode() const {
    QStandardItem* item = m_model->itemFromIndex(m_tree->currentIndex());
    return item && item->type() == XmlElementViewer::Type ? static_cast<XmlElementViewer*>(item) : nullptr;
}

QDomNode XmlViewerPanel::getSelectedNode() const {
    const XmlElementViewer* node = getSelectedTreeNode();
    return node ? node->getXmlNode() : QDomNode();
}

QString XmlViewerPanel::getSelectedItem() const {
    log("getSelectedItem");
    const XmlElementViewer* node = getSelectedTreeNode();
    return node ? node->toString() : QString();
}

QString XmlViewerPanel::getSelectedAttribute() const {
    log("getSelectedAttribute");
    const QModelIndexList rows =
        m_table->selectionModel() ? m_table->selectionModel()->selectedRows() : QModelIndexList();
    if (rows.isEmpty())
        return QString();
    const QAbstractItemModel* shown = m_table->model();
    // Takes just the first row of the selection list, giving for example "id=7".
    const int row = rows.first().row();
    return shown->index(row, AttrTableModel::NAME_COLUMN).data().toString() + u'=' +
           shown->index(row, AttrTableModel::VALUE_COLUMN).data().toString();
}

// Also drives the attribute table, through the currentChanged connection. A null item, as from an
// empty model, is ignored.
void XmlViewerPanel::selectItem(QStandardItem* item) {
    if (!item)
        return;
    const QModelIndex index = item->index();
    m_tree->scrollTo(index);
    m_tree->setCurrentIndex(index);
}

void XmlViewerPanel::expandTree() {
    log("expandTree");
    XmlEditorPanel::expandTree(m_tree);
}

void XmlViewerPanel::collapseTree() {
    log("collapseTree");
    m_tree->collapseAll();
}

// ---- find: a breadth-first walk that goes on after the last hit each time the find dialog answers

FindDialog* XmlViewerPanel::getFindDialog() const {
    return fd;
}

void XmlViewerPanel::handleFindText(bool) {
    log("handleFindText");
    selectItem(m_model->item(0));
    // Each call starts a new walk from the top and replaces any open dialog. The last search
    // string is passed on to the new one.
    enumOfTree = TreeItemWalk::breadthFirst(m_model->item(0));
    if (fd)
        fd->deleteLater();
    fd = FindDialog::open(parent ? parent.data() : this, searchString, okFindMessage_.get(), cancelFindMessage_.get());
}

// An element matches by its tag name or by the name or value of an attribute; its text is tested
// separately, at the child text node.
bool XmlViewerPanel::nodeMatches(const QDomNode& node, const QString& key, Qt::CaseSensitivity cs) {
    if (node.isElement()) {
        if (node.nodeName().contains(key, cs))
            return true;
        const QDomNamedNodeMap attributes = node.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr a = attributes.item(i).toAttr();
            if (a.name().contains(key, cs) || a.value().contains(key, cs))
                return true;
        }
        return false;
    }
    return node.isText() && node.nodeValue().contains(key, cs);
}

// Continues the walk up to the next hit. Each index leaves the queue before it is tested, so with
// b, c, d waiting and a hit at c, only d remains for the next call. The key and case option are
// read afresh each time, but changing them does not restart the walk.
void XmlViewerPanel::findNext() {
    if (!fd)
        return;
    searchString = fd->getSearchString();
    const Qt::CaseSensitivity cs = fd->isCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    while (!enumOfTree.isEmpty()) {
        const QPersistentModelIndex index = enumOfTree.takeFirst();
        // A persistent index turns invalid when its row is removed; such entries are skipped.
        QStandardItem* item = index.isValid() ? m_model->itemFromIndex(index) : nullptr;
        if (!item || item->type() != XmlElementViewer::Type)
            continue;
        if (nodeMatches(static_cast<XmlElementViewer*>(item)->getXmlNode(), searchString, cs)) {
            selectItem(item);
            fd->showDialog();
            return;
        }
    }
    // The queue is used up. The message carries the cancel listener, whose action ends the search.
    ShowMessageDialog(parent ? parent.data() : this, labels->getString("popup.bottomreachnotfound"),
                      labels->getString("popup.findnofoundtitle"), 1, cancelFindMessage_.get());
}

// Safe to call with no search running. The dialog may be the caller, so its deletion is deferred;
// fd is cleared at once because a QPointer would otherwise keep pointing to it until then.
void XmlViewerPanel::endFind() {
    enumOfTree.clear();
    if (fd)
        fd->deleteLater();
    fd = nullptr;
}
