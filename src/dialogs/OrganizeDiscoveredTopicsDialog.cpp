/*
 * Shows a profile's discovered topics in a one-column table where the user adds, deletes and saves
 * entries. Button commands reach actionPerformed, which picks the handler; the handlers change the
 * model and dtchanged, and updateButtons derives the states of Delete and Save from them. Nothing
 * is written to storage here: handleSave copies the rows into updateTopicStrings and notifies the
 * listener, which can fetch them with getTopicStrings. With unsaved changes, the Close button,
 * Escape and the window's close box all end in handleClose.
 */
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"

#include "chooser/DockPrompts.h"
#include "models/OrganizeTopicsModel.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/renderers/OwnDirectionTextDelegate.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

// The initializers read the labels parameter, not the member of the same name: myTitle is declared
// before that member, which is therefore not yet set when the title is looked up.
OrganizeDiscoveredTopicsDialog::OrganizeDiscoveredTopicsDialog(const LanguageBundle::Ptr& labels, QWidget* owner,
                                                               const QString& title)
    : QDialog(owner), myTitle(title.isEmpty() ? labels->getString(QStringLiteral("dialog.topicsdiscovered")) : title),
      labels(labels) {
    setWindowTitle(myTitle);
    resize(MIN_WIDTH, MIN_HEIGHT);
    otm = new OrganizeTopicsModel({text("dialog.topicstring")}, {}, this);
    table = new QTableView;
    table->setObjectName(QStringLiteral("dialog.topicstring"));
    table->setModel(otm);
    table->setItemDelegate(new OwnDirectionTextDelegate(table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto make = [this](const char* key, const char* icon, const char* command) {
        auto* b = new MyJButtonWithImage(text(key), this, QLatin1String(icon), true, QLatin1String(command));
        b->setProperty("command", QLatin1String(command));
        return b;
    };
    addButton = make("button.add", "images/16/user-new.png", CmdsConstants::AddRow);
    deleteButton = make("button.delete", "images/16/dialog-cancel-4.png", CmdsConstants::DeleteRow);
    saveButton = make("button.save", "images/16/media-floppy-3.5-2.png", CmdsConstants::SaveFile);
    closeButton = make("button.close", "images/16/document-close-3.png", CmdsConstants::CloseCmd);
    // The list's own actions stay beside it; Save and Close go on the dialogs' one button row.
    auto* column = new QVBoxLayout;
    column->addSpacing(110);
    for (QPushButton* b : {addButton, deleteButton})
        column->addWidget(b);
    column->addStretch(1);
    auto* list = new QHBoxLayout;
    list->addWidget(table, 1);
    list->addLayout(column);
    auto* buttons = new DialogButtonRow;
    buttons->add(saveButton, DialogButtonRow::AcceptRole);
    buttons->add(closeButton, DialogButtonRow::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addWidget(buttons);
}

// Looks a button up by its "command" property; the result is null when no button carries the
// command.
QPushButton* OrganizeDiscoveredTopicsDialog::button(const char* command) const {
    for (QPushButton* b : {addButton, deleteButton, saveButton, closeButton})
        if (b->property("command").toString() == QLatin1String(command))
            return b;
    return nullptr;
}

QStringList OrganizeDiscoveredTopicsDialog::rows() const {
    QStringList topics;
    for (int r = 0; r < otm->getRowCount(); ++r)
        topics << otm->getValueAt(r, 0).toString().trimmed();
    return topics;
}

// Replaces the whole content of the model. Sorting goes by character code, so "Zeta" comes before
// "alpha"; duplicates in the input are kept.
void OrganizeDiscoveredTopicsDialog::setRows(const QStringList& topics) {
    QStringList sorted = topics;
    std::sort(sorted.begin(), sorted.end());
    OrganizeTopicsModel::Cells cells;
    for (const QString& t : sorted)
        cells.append({t});
    otm->setAllData(cells);
}

void OrganizeDiscoveredTopicsDialog::updateButtons() {
    deleteButton->setEnabled(otm->getRowCount() > 0);
    // An emptied list is a change the user may save.
    saveButton->setEnabled(otm->getRowCount() > 0 || dtchanged);
}

// The profile must be set before this call to appear in the title. With changed true, Close asks
// first and Save is enabled even for an empty list, though the user has edited nothing yet.
void OrganizeDiscoveredTopicsDialog::setTopicStrings(const QStringList& topics, bool changed) {
    if (bpo)
        setWindowTitle(myTitle + QStringLiteral(" - ") + bpo->brkrProfileName);
    setRows(topics);
    dtchanged = changed;
    updateButtons();
    if (otm->getRowCount() > 0)
        table->selectRow(0);
}

void OrganizeDiscoveredTopicsDialog::warn(const char* key) {
    StandardBoxes::showMessage(
        {this, text(key), text("popup.warning"), StandardBoxes::INFORMATION_MESSAGE, nullptr, 0});
}

void OrganizeDiscoveredTopicsDialog::addTopicString(const QString& typed) {
    dtchanged = true;
    const QString topic = typed.trimmed();
    if (topic.isEmpty())
        return warn("popup.blanktopicstring");
    // Both sides are trimmed and case counts: typing " a/b " is a duplicate of "a/b", while "A/b"
    // is not.
    if (rows().contains(topic))
        return warn("popup.topicstringalreadyexists");
    // Reloading through setRows puts the new topic in its sorted place instead of at the end.
    setRows(rows() << topic);
    updateButtons();
}

void OrganizeDiscoveredTopicsDialog::handleAdd() {
    // The prompt answers through a callback, and the dialog may be gone by then; the QPointer is
    // null in that case and the answer is dropped.
    QPointer<OrganizeDiscoveredTopicsDialog> self = this;
    DockPrompts::askText(this, text("popup.topicstringtobeadded"), text("dialog.topicstring"), {},
                         [self](const QString& typed) {
                             if (self)
                                 self->addTopicString(typed);
                         });
}

void OrganizeDiscoveredTopicsDialog::handleDelete() {
    QList<int> selected;
    for (const QModelIndex& i : table->selectionModel()->selectedRows())
        selected << i.row();
    if (selected.isEmpty())
        return warn("popup.selectitem");
    dtchanged = true;
    // Rows are removed from the bottom up, because each removal shifts the rows below it. With 2,
    // 4 and 5 selected the order is 5, 4, 2; removing 2 first would move old row 4 to 3 and the
    // wrong row would go.
    std::sort(selected.begin(), selected.end(), std::greater<int>());
    for (int row : selected)
        otm->removeRow(row);
    // After the descending sort last() is the topmost deleted row, so the row above it gets
    // selected: 1 in the example, and 0 when row 0 was deleted.
    if (otm->getRowCount() > 0)
        table->selectRow(std::max(0, selected.last() - 1));
    updateButtons();
}

// The rows are copied before the listener runs, so it finds the new list in getTopicStrings(). The
// flags are set before hide(), so a later close event is accepted without a question.
void OrganizeDiscoveredTopicsDialog::handleSave() {
    updateTopicStrings = rows();
    saveButton->setEnabled(false);
    dtchanged = false;
    closing_ = true;
    hide();
    if (al)
        al->actionPerformed(ActionEvent(this, QLatin1String(COMMAND)));
}

void OrganizeDiscoveredTopicsDialog::handleClose() {
    if (!dtchanged) {
        closing_ = true;
        hide();
        return;
    }
    QPointer<OrganizeDiscoveredTopicsDialog> self = this;
    DockPrompts::ask(this, text("popup.warningnotsavedyourchanges") + QLatin1Char('\n') + text("popup.saveyourchanges"),
                     text("popup.warning"), [self](int answer) {
                         if (!self)
                             return;
                         // Answer 0 goes through handleSave, which hides the dialog itself. Any
                         // other answer hides it with updateTopicStrings as it was and without
                         // calling the listener.
                         if (answer == 0) {
                             self->handleSave();
                             return;
                         }
                         self->closing_ = true;
                         self->hide();
                     });
}

void OrganizeDiscoveredTopicsDialog::closeEvent(QCloseEvent* event) {
    // The close box asks like Close before unsaved changes go.
    if (closing_ || !dtchanged) {
        event->accept();
        return;
    }
    event->ignore();
    handleClose();
}

void OrganizeDiscoveredTopicsDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Pushes a size that is too small back up: 500 x 700 becomes 680 x 700. The resize event this
    // causes finds both sides large enough, so the recursion ends there.
    if (width() < MIN_WIDTH || height() < MIN_HEIGHT)
        resize(std::max(width(), MIN_WIDTH), std::max(height(), MIN_HEIGHT));
}

void OrganizeDiscoveredTopicsDialog::actionPerformed(const ActionEvent& event) {
    const QString& cmd = event.getActionCommand();
    if (cmd == QLatin1String(CmdsConstants::AddRow))
        handleAdd();
    else if (cmd == QLatin1String(CmdsConstants::DeleteRow))
        handleDelete();
    else if (cmd == QLatin1String(CmdsConstants::SaveFile))
        handleSave();
    else if (cmd == QLatin1String(CmdsConstants::CloseCmd))
        handleClose();
}
