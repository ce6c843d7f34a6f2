// Finding text in the XML editor's tree: a breadth-first walk that goes on from the last hit each time
// the find dialog answers.
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/handlers/TreeItemWalk.h"
#include "utils/gui/panels/editors/XmlEditorPanelHelpers.h"
#include "utils/gui/panels/editors/XmlNodeEditor.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/XMLRoutines.h"

#include <QStandardItemModel>
#include <QTreeView>

FindDialog* XmlEditorPanel::getFindDialog() const {
    return fd;
}

// Each search starts over from the top: the root is selected first because the walk is taken from
// getSelectedTreeNode(). enumOfTree then holds the nodes still to be looked at, and findNext()
// uses it up from the front.
void XmlEditorPanel::handleFindText(bool) {
    Logger::log(MY_NAME, "handleFindText", QString());
    selectNode(treeRoot());
    enumOfTree = TreeItemWalk::breadthFirst(getSelectedTreeNode());
    if (fd)
        fd->deleteLater();
    fd = FindDialog::open(parent ? parent.data() : this, searchString, okFindMessage_, cancelFindMessage_);
}

// An element matches by its name or by the name or value of one attribute; text, CDATA included,
// matches by its value. Other nodes, such as comments, give false.
bool XmlEditorPanel::nodeMatches(const QDomNode& node, const QString& key, Qt::CaseSensitivity cs) {
    if (node.isElement()) {
        if (node.nodeName().contains(key, cs))
            return true;
        for (const QDomAttr& a : XMLRoutines::sortedAttributes(node.toElement()))
            if (a.name().contains(key, cs) || a.value().contains(key, cs))
                return true;
        return false;
    }
    return node.isText() && node.nodeValue().contains(key, cs);
}

void XmlEditorPanel::findNext(const QString& key, bool caseSensitive) {
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    while (!enumOfTree.isEmpty()) {
        // Taking the entry out before testing it is what makes the next call go on behind the last
        // hit.
        const QPersistentModelIndex index = enumOfTree.takeFirst();
        // A persistent index turns invalid when its row is removed between two answers of the
        // dialog, so such an entry is skipped.
        QStandardItem* item = index.isValid() ? m_model->itemFromIndex(index) : nullptr;
        if (!item || item->type() != XmlNodeEditor::Type)
            continue;
        if (nodeMatches(static_cast<XmlNodeEditor*>(item)->getXmlNode(), key, cs)) {
            selectNode(item);
            if (fd)
                fd->showDialog();
            return;
        }
    }
    showNotFound();
}

void XmlEditorPanel::endFind() {
    enumOfTree.clear();
    if (fd)
        fd->deleteLater();
    fd = nullptr;
}

void XmlEditorPanel::OkFindMessage::actionPerformed(const ActionEvent&) {
    if (!panel_->fd)
        return;
    panel_->searchString = panel_->fd->getSearchString();
    const bool caseSensitive = panel_->fd->isCaseSensitive();
    // searchString keeps the spelling as typed for the next dialog; the lowered copy is used just
    // for case-insensitive matching.
    panel_->findNext(caseSensitive ? panel_->searchString : panel_->searchString.toLower(), caseSensitive);
}

void XmlEditorPanel::CancelFindMessage::actionPerformed(const ActionEvent&) {
    panel_->endFind();
}

void XmlEditorPanel::showNotFound() {
    // The message gets the Cancel listener, whose actionPerformed() ends the search through
    // endFind().
    ShowMessageDialog(parent ? parent.data() : this, labels->getString("popup.bottomreachnotfound"),
                      labels->getString("popup.findnofoundtitle"), 1, cancelFindMessage_);
}
