/*
 * Keeps a DOM document and two views of it in step: a tree of its elements and text, and a table
 * of the selected element's attributes. The read methods parse first, and showDocument then swaps
 * in the result and rebuilds the tree. Selecting a tree row points the table at that row's node
 * and updates the buttons. Adding, deleting and moving change the DOM, bring the views up to date
 * and mark the document dirty. Saving turns the DOM, not the tree, into text, with the prolog kept
 * from reading in front.
 */
#include "utils/gui/panels/editors/XmlEditorPanel.h"

#include "images/Anchor.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/panels/editors/XmlEditorPanelHelpers.h"
#include "utils/gui/panels/editors/XmlNodeEditor.h"
#include "utils/gui/renderers/OwnDirectionTextDelegate.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SafeXmlReader.h"
#include "utils/handlers/XMLRoutines.h"
#include "utils/handlers/XmlDeclaration.h"

#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

#include <memory>

namespace {

// The owner window shows the wait cursor while a step runs.
class WaitCursor {
public:
    explicit WaitCursor(QWidget* window) : window_(window) {
        if (window_)
            window_->setCursor(Qt::WaitCursor);
    }
    // Runs on an exception too, so a failed parse does not leave the wait cursor behind.
    ~WaitCursor() {
        if (window_)
            window_->unsetCursor();
    }

private:
    // Guarded, because the window may be destroyed while the step runs.
    QPointer<QWidget> window_;
};

// A missing image gives the pointing hand, whose shape is not BitmapCursor; the constructor relies
// on that to detect the failure.
QCursor cursorFrom(const QString& path, int hotX, int hotY) {
    const QPixmap pixmap = Anchor::getPixmap(path);
    return pixmap.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(pixmap, hotX, hotY);
}

// Takes whichever separator comes last, since a Windows path may mix both: in C:\docs/a.xml they
// stand at 2 and 7, so the name starts at 8. A path without a separator is returned whole.
QString fileNameOf(const QString& path) {
    const qsizetype sep = std::max(path.lastIndexOf(QDir::separator()), path.lastIndexOf(u'/'));
    return sep >= 0 ? path.mid(sep + 1) : path;
}

// Slot 0 (add) needs a place to add to, while the other two need something selected, hence two
// flags. Short lists and null entries are accepted.
void enableSlots(const QList<QAction*>& actions, bool first, bool rest) {
    for (qsizetype i = 0; i < actions.size() && i < 3; ++i)
        if (actions[i])
            actions[i]->setEnabled(i == 0 ? first : rest);
}

// The same rule for buttons; QAction and QWidget have no common base with setEnabled, so the loop
// is written twice.
void enableSlots(const QList<QWidget*>& widgets, bool first, bool rest) {
    for (qsizetype i = 0; i < widgets.size() && i < 3; ++i)
        if (widgets[i])
            widgets[i]->setEnabled(i == 0 ? first : rest);
}

} // namespace

// The window is not made the Qt parent: it is only remembered, for the wait cursor and the initial
// width. The caller has to put the panel into a layout or delete it.
XmlEditorPanel::XmlEditorPanel(QWidget* parentWindow)
    : QWidget(nullptr), parent(parentWindow), labels(LanguageBundle::load(LanguageBundle::UTILS)) {
    Logger::log(MY_NAME, "<init>", QString());
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(0, 0, 0, 0);

    m_model = new QStandardItemModel(this);
    // This placeholder is a plain QStandardItem, so the type check in getSelectedTreeNode keeps
    // the commands from treating it as an XML node.
    m_model->appendRow(new QStandardItem(labels->getString("popup.noxmlloaded")));
    m_tree = new QTreeView;
    m_treeScrollPane = m_tree;
    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setRootIsDecorated(true);
    m_tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_treeEditor = new XmlEditorListener(this);
    m_tree->setItemDelegate(m_treeEditor);

    m_tableModel = new AttrTableModel(this);
    m_table = new QTableView;
    m_table->setModel(m_tableModel);
    m_table->setItemDelegate(new OwnDirectionTextDelegate(m_table));
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->resizeSection(AttrTableModel::NAME_COLUMN, 145);

    // Qt mirrors the splitter by itself under a right-to-left locale.
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(m_tree);
    split->addWidget(m_table);
    split->setHandleWidth(5);
    const int width = parent ? parent->width() : 600;
    // The second size is the remainder, so an odd width loses no pixel: 601 gives 300 and 301.
    split->setSizes({width / 2, width - width / 2});
    layout()->addWidget(split);

    // These connections must follow setModel, which gives the view a new selection model. The
    // table is switched first because enableAttrButtons asks the table model which node it shows.
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        setNodeToTable(getSelectedNode());
        enableNodeButtons();
        enableAttrButtons();
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { enableAttrButtons(); });
    // A model reset clears the selection without selectionChanged, so the attribute buttons have
    // to listen to the reset as well.
    connect(m_tableModel, &QAbstractItemModel::modelReset, this, [this] { enableAttrButtons(); });
    enableNodeButtons();
    enableAttrButtons();

    m_dragCursor = cursorFrom(QStringLiteral("images/dragcursor.gif"), 5, 5);
    m_nodropCursor = cursorFrom(QStringLiteral("images/nodropcursor.gif"), 15, 15);
    // If one image is missing both cursors fall back, so a drag does not mix a picture with a
    // system cursor.
    if (m_dragCursor.shape() != Qt::BitmapCursor || m_nodropCursor.shape() != Qt::BitmapCursor)
        m_dragCursor = m_nodropCursor = QCursor(Qt::PointingHandCursor);
    treeMouseListener_ = new TreeMouseListener(this);
    m_tree->viewport()->installEventFilter(treeMouseListener_);
    okFindMessage_ = new OkFindMessage(this);
    cancelFindMessage_ = new CancelFindMessage(this);
    setLayoutDirection(QLocale().textDirection());
}

// The dialog may be gone already, which the guarded pointer shows. It is deleted before the two
// find listeners, so they outlive it.
XmlEditorPanel::~XmlEditorPanel() {
    if (fd)
        delete fd.data();
    delete okFindMessage_;
    delete cancelFindMessage_;
}

// Row 0 is the placeholder until a document is shown, then the document element; null when the
// model is empty.
QStandardItem* XmlEditorPanel::treeRoot() const {
    return m_model->item(0);
}

void XmlEditorPanel::setCompleteFileName(const QString& path) {
    _completeFileName = path;
    _name = fileNameOf(path);
}

// Affects texts fetched from now on; the placeholder row keeps the language it was created in.
void XmlEditorPanel::setMyLang(const QLocale& locale) {
    labels = LanguageBundle::load(LanguageBundle::UTILS, locale);
}

bool XmlEditorPanel::canDisplayNode(const QDomNode& node) {
    if (node.isElement())
        return true;
    // Qt's isText is true for CDATA sections as well, so they need their own test to stay out of
    // the tree.
    if (!node.isText() || node.isCDATASection())
        return false;
    // Text made up of white space, such as the indentation between elements, gets no row, yet it
    // stays in the DOM.
    const QString trimmed = node.nodeValue().trimmed();
    return !trimmed.isEmpty() && trimmed != u"\n" && trimmed != u"\r\n";
}

// Builds the rows depth first and returns null for a node that is not displayed, whose children
// are then not visited. The returned item has no owner until the caller appends it.
XmlNodeEditor* XmlEditorPanel::createTreeNode(const QDomNode& node) {
    if (!canDisplayNode(node))
        return nullptr;
    auto* item = new XmlNodeEditor(node);
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (XmlNodeEditor* row = createTreeNode(child))
            item->appendRow(row);
    return item;
}

// Callers parse before they come here, so a parse that throws leaves the old document, prolog and
// tree together. QDomDocument is a shared handle: the tree items refer to the same nodes as m_doc,
// and an edit through an item changes what is saved.
void XmlEditorPanel::showDocument(const QDomDocument& doc, const XmlProlog& prolog) {
    m_doc = doc;
    prolog_ = prolog;
    // The reader has merged adjacent text already; the DOM's own normalising would merge CDATA sections
    // into the text around them.
    m_model->clear();
    m_model->appendRow(createTreeNode(m_doc.documentElement()));
    // Clearing the model resets the selection without selectionChanged, so the table would
    // otherwise keep showing an element of the previous document.
    setNodeToTable(QDomNode());
}

void XmlEditorPanel::readXmlFile(const QString& path) {
    Logger::log(MY_NAME, "readXml", path);
    setCompleteFileName(path);
    {
        // The inner block ends the wait cursor before the root is selected; if parseFile throws,
        // unwinding ends it and showDocument is not reached.
        WaitCursor wait(parent);
        XmlProlog prolog;
        const QDomDocument doc = SafeXmlReader::parseFile(path, &prolog);
        showDocument(doc, prolog);
    }
    selectNode(treeRoot());
}

namespace {

// The ">" that closes the DOCTYPE at "at": one inside a quoted literal, a comment or the internal
// subset's "[...]" belongs to the declaration; -1 when it never closes.
qsizetype doctypeEnd(const QString& text, qsizetype at) {
    // Counts open brackets. In <!DOCTYPE a [<!ENTITY b ">">]> the bracket at 12 makes it 1, the
    // literal is skipped from 24 to 26, the ">" at 27 is passed over at depth 1, the bracket at 28
    // brings it back to 0, and 29 is returned.
    int depth = 0;
    // Nine is the length of "<!DOCTYPE", so the scan starts right behind the keyword.
    for (qsizetype i = at + 9; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            // Jumps to the closing quote, which the loop then steps past; an unclosed literal
            // means the declaration has no end.
            i = text.indexOf(c, i + 1);
            if (i < 0)
                return -1;
        } else if (text.mid(i, 4) == QLatin1String("<!--")) {
            i = text.indexOf(QStringLiteral("-->"), i + 4);
            if (i < 0)
                return -1;
            // Moves to the last character of "-->", so the loop continues behind the comment and
            // does not take its ">" for the end of the declaration.
            i += 2;
        } else if (c == u'[') {
            ++depth;
        } else if (c == u']') {
            --depth;
        } else if (c == u'>' && depth <= 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

// The reader tells a declared standalone="yes" only; the declaration itself tells "no" too.
XmlProlog XmlEditorPanel::withStandaloneOf(const QString& text, XmlProlog prolog) {
    prolog.standalone = XmlDeclaration::standaloneOf(text);
    return prolog;
}

// Collects the first processing instruction and the DOCTYPE declarations that follow it, each
// ended by a line feed, by searching the raw text. Without an instruction the DOCTYPE search
// starts at 0, and text with neither leaves the prefix empty. The result is for getPrefix;
// documentText uses prolog_ instead.
void XmlEditorPanel::recordPrefix(const QString& text) {
    _prefix.clear();
    qsizetype from = 0;
    const qsizetype piStart = text.indexOf(QStringLiteral("<?"));
    const qsizetype piEnd = piStart >= 0 ? text.indexOf(QStringLiteral("?>"), piStart) : -1;
    if (piEnd >= 0) {
        _prefix = text.mid(piStart, piEnd + 2 - piStart) + u'\n';
        // Skips the two characters of "?>": for <?xml version="1.0"?> the end is found at 19 and
        // the search goes on at 21.
        from = piEnd + 2;
    }
    for (qsizetype at = text.indexOf(QStringLiteral("<!DOCTYPE"), from); at >= 0;
         at = text.indexOf(QStringLiteral("<!DOCTYPE"), from)) {
        const qsizetype end = doctypeEnd(text, at);
        // An unclosed declaration has no end to continue from, so the search stops and keeps what
        // it has collected.
        if (end < 0)
            break;
        _prefix += text.mid(at, end + 1 - at) + u'\n';
        from = end + 1;
    }
}

void XmlEditorPanel::readXmlText(const QString& text) {
    Logger::log(MY_NAME, "readXml", QString());
    {
        WaitCursor wait(parent);
        XmlProlog prolog;
        QDomDocument doc = SafeXmlReader::parse(text, true, &prolog);
        // Comes after the parse, so text that is refused leaves the prefix of the document still
        // shown.
        recordPrefix(text);
        showDocument(doc, withStandaloneOf(text, prolog));
    }
    selectNode(treeRoot());
}

void XmlEditorPanel::readXml(const QString& text) {
    Logger::log(MY_NAME, "readXml", QString());
    recordPrefix(text);
    try {
        // Declared inside the try, so unwinding has restored the cursor before a handler opens its
        // message box.
        WaitCursor wait(parent);
        XmlProlog prolog;
        const QDomDocument doc = SafeXmlReader::parse(text, false, &prolog);
        showDocument(doc, withStandaloneOf(text, prolog));
    } catch (const XmlParseError& e) {
        showError(labels->withDetail(labels->getString("popup.errorreadingorparsing"), e.getMessage()));
    } catch (const std::exception& e) {
        showError(labels->withDetail(labels->getString("popup.errorreadingorparsing"), QString::fromUtf8(e.what())));
    }
    // Reached after a failure too, when it selects the root of the tree that stayed, or the
    // placeholder.
    selectNode(treeRoot());
}

// Cancelling and confirming an empty field both give an empty string, which isLegalXmlName turns
// down without a message, so callers need no separate test for a cancel.
QString XmlEditorPanel::askName(const QString& prompt) {
    QInputDialog box(this);
    box.setWindowTitle(labels->getString("xmleditor"));
    box.setWindowIcon(Anchor::getIcon(QStringLiteral("images/document-properties.png")));
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(QString());
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
}

bool XmlEditorPanel::confirm(const QString& text) {
    QMessageBox box(QMessageBox::Question, labels->getString("xmleditor"), text, QMessageBox::Yes | QMessageBox::No,
                    this);
    // The question contains names taken from the document; plain text keeps Qt from interpreting
    // them as markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void XmlEditorPanel::showError(const QString& text) {
    Logger::log(MY_NAME, "showError", "Error: " + text);
    QMessageBox box(QMessageBox::Warning, labels->getString("xmleditor"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Despite its name this also talks to the user: a wrong name is reported here, so callers just
// return on false. An empty name gives false silently, since it usually means a cancelled prompt.
bool XmlEditorPanel::isLegalXmlName(const QString& name) {
    if (name.isEmpty())
        return false;
    if (XMLRoutines::isLegalXmlName(name))
        return true;
    QMessageBox box(QMessageBox::Warning, labels->getString("xmleditor"), labels->getString("popup.invalidxmlname"),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

void XmlEditorPanel::newXml() {
    const QString name = askName(labels->getString("popup.enterrootnodename"));
    if (!isLegalXmlName(name))
        return;
    try {
        WaitCursor wait(parent);
        QDomDocument doc{QDomDocumentType()};
        QDomElement root = doc.createElement(name);
        root.normalize();
        doc.appendChild(root);
        // The default prolog replaces the one of the previous document, so its declaration is not
        // carried over into the new one.
        showDocument(doc);
        // Without a file name saveFile reports an error until setCompleteFileName is called, so
        // the new document cannot overwrite the file opened before.
        _completeFileName.clear();
    } catch (const std::exception& e) {
        showError(labels->withDetail(labels->getString("popup.errorreadingorparsing"), QString::fromUtf8(e.what())));
    }
    selectNode(treeRoot());
}

// The argument is ignored. No document gives false without a message; other failures are shown.
// The dirty mark is cleared only after the commit has succeeded.
bool XmlEditorPanel::saveFile(bool) {
    if (m_doc.isNull())
        return false;
    QString error;
    {
        WaitCursor wait(parent);
        // QSaveFile writes to a temporary file and replaces the target on commit, so a failed
        // write leaves the existing file as it was.
        QSaveFile file(_completeFileName);
        if (_completeFileName.isEmpty() || !file.open(QIODevice::WriteOnly))
            error = _completeFileName.isEmpty() ? QStringLiteral("no file name") : file.errorString();
        else if (file.write(documentText().toUtf8()) < 0 || !file.commit())
            error = file.errorString();
    }
    if (!error.isEmpty()) {
        showError(labels->withDetail(labels->getString("popup.errorsavingxmlfile"), error));
        return false;
    }
    _dirty = false;
    return true;
}

// Handing out the text counts as saving, so the dirty mark is cleared; use documentText to look at
// the text without that effect. The argument is ignored.
QString XmlEditorPanel::getXmlData(bool) {
    if (m_doc.isNull())
        return QString();
    WaitCursor wait(parent);
    const QString text = documentText();
    _dirty = false;
    return text;
}

QString XmlEditorPanel::documentText() const {
    return m_doc.isNull() ? QString() : XMLRoutines::documentToText(m_doc, prolog_);
}

XmlNodeEditor* XmlEditorPanel::getSelectedTreeNode() const {
    const QModelIndexList rows = m_tree->selectionModel()->selectedIndexes();
    if (rows.isEmpty())
        return nullptr;
    QStandardItem* item = m_model->itemFromIndex(rows.front());
    // The cast is valid only for rows of this type; the placeholder is a plain item and yields
    // null.
    return item && item->type() == XmlNodeEditor::Type ? static_cast<XmlNodeEditor*>(item) : nullptr;
}

QDomNode XmlEditorPanel::getSelectedNode() const {
    const XmlNodeEditor* node = getSelectedTreeNode();
    return node ? node->getXmlNode() : QDomNode();
}

QString XmlEditorPanel::getSelectedItem() const {
    const QDomNode node = getSelectedNode();
    if (node.isElement())
        return node.nodeName();
    if (node.isText())
        return node.nodeValue();
    return QString();
}

// Joins the two cells without quotes or escaping: name id with value 5 gives id=5. Without a
// selected row the result is empty.
QString XmlEditorPanel::getSelectedAttribute() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return QString();
    const int row = rows.front().row();
    return m_tableModel->index(row, AttrTableModel::NAME_COLUMN).data().toString() + u'=' +
           m_tableModel->index(row, AttrTableModel::VALUE_COLUMN).data().toString();
}

QModelIndex XmlEditorPanel::getTreePathForElement(const QStandardItem* node) {
    return node ? node->index() : QModelIndex();
}

// Changing the current index emits selectionChanged, and through the constructor's connection the
// table and buttons follow, so callers need not update them. A null or detached item has no valid
// index and is ignored.
void XmlEditorPanel::selectNode(const QStandardItem* node) {
    const QModelIndex index = getTreePathForElement(node);
    if (!index.isValid())
        return;
    m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_tree->scrollTo(index);
}

void XmlEditorPanel::addNewNode() {
    XmlNodeEditor* selected = getSelectedTreeNode();
    if (m_doc.isNull() || !selected || selected->getXmlNode().isNull())
        return;
    const QString name = askName(labels->getString("popup.enternamenewxmlelement"));
    if (!isLegalXmlName(name))
        return;
    try {
        // The smart pointer owns the row until addXmlNode has returned, so an exception from that
        // call does not leak it.
        auto made = std::make_unique<XmlNodeEditor>(m_doc.createElement(name));
        selected->addXmlNode(made.get());
        XmlNodeEditor* child = made.release(); // the tree owns it now
        m_tree->expand(getTreePathForElement(selected));
        selectNode(child);
        _dirty = true;
    } catch (const std::exception&) {
        showError(QStringLiteral("Error adding new node"));
    }
}

void XmlEditorPanel::addNewAttribute() {
    // The element comes from the table, which follows the tree selection; a null or text node
    // converts to a null element and ends the command.
    QDomElement element = m_tableModel->getNode().toElement();
    if (element.isNull())
        return;
    const QString name = askName(labels->getString("popup.enternewattributename"));
    if (!isLegalXmlName(name))
        return;
    try {
        element.setAttribute(name, QString());
        m_tableModel->refresh();
        if (XmlNodeEditor* node = getSelectedTreeNode())
            node->nodeChanged(); // the icon shows attributes now
        _dirty = true;
        // The new row is looked up by name, as its position after the refresh is not assumed. Its
        // value is still empty, so the editor opens on it at once.
        for (int row = 0; row < m_tableModel->rowCount(); ++row) {
            if (m_tableModel->index(row, AttrTableModel::NAME_COLUMN).data().toString() == name) {
                const QModelIndex value = m_tableModel->index(row, AttrTableModel::VALUE_COLUMN);
                m_table->setCurrentIndex(value);
                m_table->edit(value);
                break;
            }
        }
    } catch (const std::exception&) {
        showError(QStringLiteral("Error adding attribute"));
    }
}

void XmlEditorPanel::editAttribute() {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // Whichever cell was clicked, the value cell is edited; this command does not rename an
    // attribute.
    const QModelIndex value = m_tableModel->index(rows.front().row(), AttrTableModel::VALUE_COLUMN);
    m_table->setCurrentIndex(value);
    m_table->edit(value);
}

// Text is edited in place. For an element the editor opens on its first text row, so <a>hi</a>
// edits "hi"; an element without one first gets an empty text node to type into.
void XmlEditorPanel::editNode() {
    XmlNodeEditor* selected = getSelectedTreeNode();
    if (!selected || selected->getXmlNode().isNull())
        return;
    try {
        const QDomNode node = selected->getXmlNode();
        if (node.isElement()) {
            XmlNodeEditor* textChild = nullptr;
            for (int i = 0; i < selected->rowCount() && !textChild; ++i)
                if (XmlNodeEditor* c = selected->getChild(i); c && c->getXmlNode().isText())
                    textChild = c;
            if (!textChild) {
                auto made = std::make_unique<XmlNodeEditor>(m_doc.createTextNode(QString()));
                selected->addXmlNode(made.get());
                textChild = made.release();
            }
            m_tree->expand(getTreePathForElement(selected));
            selectNode(textChild);
            m_tree->edit(getTreePathForElement(textChild));
        } else if (node.isText()) {
            m_tree->edit(getTreePathForElement(selected));
        }
    } catch (const std::exception&) {
        showError(QStringLiteral("Error editing node"));
    }
}

void XmlEditorPanel::deleteAttribute() {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    QDomElement element = m_tableModel->getNode().toElement();
    if (rows.isEmpty() || element.isNull())
        return;
    // The name is read before anything changes, because the refresh after removal may leave this
    // row number on another attribute or on none.
    const QString name = m_tableModel->index(rows.front().row(), AttrTableModel::NAME_COLUMN).data().toString();
    if (!confirm(labels->format("popup.deleteattributequestion", {name})))
        return;
    try {
        element.removeAttribute(name);
        m_tableModel->refresh();
        if (XmlNodeEditor* node = getSelectedTreeNode())
            node->nodeChanged();
        _dirty = true;
    } catch (const std::exception& e) {
        showError(labels->withDetail(labels->getString("popup.errordeletingattribute"), QString::fromUtf8(e.what())));
    }
}

void XmlEditorPanel::deleteNode() {
    XmlNodeEditor* selected = getSelectedTreeNode();
    if (!selected || selected->getXmlNode().isNull())
        return;
    if (!confirm(labels->format("popup.deletenodequestion", {selected->getXmlNode().nodeName()})))
        return;
    try {
        // Must be read before remove, after which the item no longer has a parent. It is null for
        // the top row, and then no new selection is made here.
        QStandardItem* treeParent = selected->parent();
        selected->remove();
        // Removing only detaches the item, as moveElement relies on, so it has to be deleted here.
        delete selected;
        if (treeParent)
            selectNode(treeParent);
        _dirty = true;
    } catch (const std::exception& e) {
        showError(labels->withDetail(labels->getString("popup.errordeletingnode"), QString::fromUtf8(e.what())));
    }
}

void XmlEditorPanel::setNodeToTable(const QDomNode& node) {
    m_tableModel->setNode(node);
    m_tableModel->refresh();
}

// Only stores the lists, replacing earlier ones; the states are applied at the next selection
// change or call to enableNodeButtons. The pointers are not guarded, so the actions and buttons
// must live as long as the panel uses them.
void XmlEditorPanel::setElementButtonsAndItems(const QList<QAction*>& items, const QList<QWidget*>& buttons,
                                               const QList<QAction*>& popupItems) {
    elementItems = items;
    elementCButtons = buttons;
    elementPopup = popupItems;
}

void XmlEditorPanel::setAttributeButtonsAndItems(const QList<QAction*>& items, const QList<QWidget*>& buttons,
                                                 const QList<QAction*>& popupItems,
                                                 const QList<QAction*>& popupItems2) {
    attributeItems = items;
    attributeCButtons = buttons;
    attributePopup = popupItems;
    attributePopup2 = popupItems2;
}

// A selected text node can be edited and deleted but takes no child element, so add is off while
// the other two are on.
void XmlEditorPanel::enableNodeButtons() {
    const bool selected = getSelectedTreeNode() != nullptr;
    const bool element = getSelectedNode().isElement();
    enableSlots(elementItems, element, selected);
    enableSlots(elementCButtons, element, selected);
    enableSlots(elementPopup, element, selected);
}

// Adding needs just an element in the table, even one without attributes; editing and deleting
// need a selected row.
void XmlEditorPanel::enableAttrButtons() {
    const bool element = m_tableModel->getNode().isElement();
    const bool row = m_table->selectionModel()->hasSelection();
    enableSlots(attributeItems, element, row);
    enableSlots(attributeCButtons, element, row);
    enableSlots(attributePopup, element, row);
    enableSlots(attributePopup2, element, row);
}

// Meant to be called once per panel: each call connects the handlers again. The menus are held by
// guarded pointers, so a deleted one is simply not shown.
void XmlEditorPanel::setTreeMouseListener(QMenu* treePopup, QMenu* tablePopup) {
    shortTreePopup = treePopup;
    shortTablePopup = tablePopup;
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = m_tree->indexAt(at);
        if (!index.isValid() || !shortTreePopup)
            return;
        // The row under the pointer is selected first, because the menu's commands act on the
        // selection and not on the clicked position.
        m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        // For a scroll area Qt gives this position in viewport coordinates, so the viewport and
        // not the tree does the mapping.
        shortTreePopup->popup(m_tree->viewport()->mapToGlobal(at));
    });
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (shortTablePopup)
            shortTablePopup->popup(m_table->viewport()->mapToGlobal(at));
    });
}

void XmlEditorPanel::moveElement(XmlNodeEditor* moving, XmlNodeEditor* target) {
    // A node cannot go into itself or its own subtree, which would cut both off from the document.
    // This also keeps the root in place, as every other row lies below it. Text is refused as a
    // target.
    if (!moving || !target || isChildNode(moving, target) || !target->getXmlNode().isElement())
        return;
    try {
        // An item can have only one parent, so it must be detached before it is added elsewhere.
        moving->remove();
        target->addXmlNode(moving);
        m_tree->expand(getTreePathForElement(target));
        selectNode(moving);
        _dirty = true;
    } catch (const std::exception&) {
        showError(QStringLiteral("Error moving node"));
    }
}

bool XmlEditorPanel::isChildNode(const QStandardItem* a, const QStandardItem* b) {
    if (!a || !b)
        return false;
    // Climbs from b to the top and starts with b itself, so a node counts as its own child;
    // moveElement needs that to refuse a drop onto the same node.
    for (const QStandardItem* p = b; p; p = p->parent())
        if (p == a)
            return true;
    return false;
}

void XmlEditorPanel::expandTree() {
    WaitCursor wait(parent);
    expandTree(m_tree);
}

void XmlEditorPanel::collapseTree() {
    WaitCursor wait(parent);
    collapseTree(m_tree);
}

void XmlEditorPanel::expandTree(QTreeView* tree) {
    if (tree)
        tree->expandAll();
}

void XmlEditorPanel::collapseTree(QTreeView* tree) {
    if (!tree || !tree->model())
        return;
    tree->collapseAll();
    // The first level stays visible.
    for (int row = 0; row < tree->model()->rowCount(); ++row)
        tree->expand(tree->model()->index(row, 0));
}

// Takes panel coordinates and maps them to the tree and then to its viewport, which is what
// indexAt expects.
bool XmlEditorPanel::dragElementOverTree(int x, int y) {
    const QPoint inPane = m_treeScrollPane->mapFrom(this, QPoint(x, y));
    const QRect pane = m_treeScrollPane->rect();
    // Cleared first, so a pointer that has left the elements does not keep the previous target.
    m_draggingOverNode = nullptr;
    bool overElement = false;
    if (pane.contains(inPane)) {
        const QPoint inView = m_tree->viewport()->mapFrom(m_treeScrollPane, inPane);
        QStandardItem* item = m_model->itemFromIndex(m_tree->indexAt(inView));
        // An invalid index gives a null item, so empty space below the rows is no target; neither
        // is a text row.
        if (item && item->type() == XmlNodeEditor::Type &&
            static_cast<XmlNodeEditor*>(item)->getXmlNode().isElement()) {
            m_draggingOverNode = static_cast<XmlNodeEditor*>(item);
            m_tree->scrollTo(item->index());
            overElement = true;
        }
    } else if (inPane.x() > 0 && inPane.x() < pane.width()) {
        // Above or below the pane: scroll towards the pointer; the scroll bar keeps within its ends.
        QScrollBar* bar = m_tree->verticalScrollBar();
        // The tree scrolls per pixel, so each call moves it by 3 pixels. With a pane 200 wide and
        // 100 high, (50, -4) scrolls up and (50, 104) down, while (250, 20) lies beside it and
        // does nothing.
        bar->setValue(bar->value() + (inPane.y() < 0 ? -3 : 3));
    }
    m_tree->viewport()->update();
    return overElement;
}
