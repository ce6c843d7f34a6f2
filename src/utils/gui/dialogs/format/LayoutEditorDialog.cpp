/*
 * Provides the common frame of a layout editor: a table of rows with a button column and popup
 * menu, the options below it, and the handling of unsaved edits. buildWindow assembles the
 * widgets, and handleCommonCommand then routes button and menu commands to the handlers. Edits
 * pass through markChanged, which sets madeChange and enables Save; saved clears the flag again.
 * handleClose looks at that flag to decide between closing at once and asking first. The two
 * nested listeners receive the answers of the list dialog and of the save question.
 */
#include "utils/gui/dialogs/format/LayoutEditorDialog.h"

#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/format/FormatDialogKit.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

// Receives the result of the dialog opened by handleUpdateObjectNames.
class LayoutEditorDialog::HandleSave : public ActionListener {
public:
    explicit HandleSave(LayoutEditorDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override {
        if (!d_->uld)
            return;
        // Without a value the field and the change flag stay untouched. A value that is present
        // counts as a change even if the text is the same as before.
        if (const auto values = d_->uld->getListValues()) {
            d_->objectNames->setText(*values);
            d_->markChanged();
        }
        d_->uld = nullptr;
    }

private:
    LayoutEditorDialog* d_;
};

// Receives the answer to the question asked by handleClose.
class LayoutEditorDialog::OkToSave : public ActionListener {
public:
    explicit OkToSave(LayoutEditorDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override {
        // Answer 0 means save, and the editor then closes only if handleSave succeeds. Every other
        // answer, including the -1 used when there is no question dialog, closes without saving.
        const int answer = d_->scd ? d_->scd->getResponse() : -1;
        // A save the store refused keeps the editor open with its edits.
        const bool close = answer != 0 || d_->handleSave();
        // Resetting scd destroys the dialog that is still calling this listener, so it waits for
        // the next turn of the event loop. With the editor as context object the timer does not
        // fire if the editor is gone by then, and the lambda holds the editor, not this listener.
        QTimer::singleShot(0, d_, [d = d_, close] {
            d->scd.reset();
            if (close)
                d->dialogCleanUp();
        });
    }

private:
    LayoutEditorDialog* d_;
};

LayoutEditorDialog::LayoutEditorDialog(const GuiPreferences& gP, QWidget* parent, LanguageBundle::Ptr labels,
                                       const char* myName, int minWidth, int minHeight)
    : QDialog(parent), myName_(myName), gP(gP), labels(std::move(labels)) {
    Logger::log(myName, "<init>", QString());
    // A large font needs wider columns: a minimum width of 600 becomes 700, while the height is
    // unchanged.
    extraWidth = gP.isLargeFont() ? 100 : 0;
    setMinimumSize(minWidth + extraWidth, minHeight);
    resize(minWidth + extraWidth, minHeight);
}

LayoutEditorDialog::~LayoutEditorDialog() = default;

// The order matters beyond the layout, because the popup list of buildWindow refers to these
// entries by index: 0 is Add, 3 is Move up, 6 is Close. Only the first gap is left to the caller.
std::vector<LayoutEditorDialog::ButtonSpec> LayoutEditorDialog::rowButtons(int gapAbove) {
    return {{"button.add", "images/16/user-new.png", CmdsConstants::AddRow, gapAbove},
            {"button.edit", "images/16/edit-2.png", CmdsConstants::EditRow, 0},
            {"button.delete", "images/16/dialog-cancel-4.png", CmdsConstants::DeleteRow, 0},
            {"button.moveup", "images/16/up_arrow.gif", CmdsConstants::MoveUp, 20},
            {"button.movedown", "images/16/down_arrow.gif", CmdsConstants::MoveDown, 0},
            {"button.save", "images/16/media-floppy-3.5-2.png", CmdsConstants::SaveFile, 20},
            {"button.close", "images/16/document-close-3.png", CmdsConstants::CloseCmd, 0}};
}

// Expects a table that already has its model, since the selection model connected below does not
// exist before that. The popup list holds indexes into buttonSpecs, and a negative number stands
// for a separator: with the specs of rowButtons, {0, 1, -1, 3} gives Add, Edit, a line and Move
// up.
void LayoutEditorDialog::buildWindow(QTableView* rows, const std::vector<ButtonSpec>& buttonSpecs,
                                     std::initializer_list<const char*> widthKeys, std::initializer_list<int> popup,
                                     bool removeFirst, const QString& targets, QWidget* choices) {
    table = rows;
    table->setObjectName(QLatin1String(TABLE_NAME));
    auto* outer = new QVBoxLayout(this);
    auto* upper = new QGridLayout;
    upper->addWidget(table, 0, 0);
    auto* column = new QVBoxLayout;
    const QSize size = FormatDialogKit::buttonSize(*labels, widthKeys, 110);
    for (const ButtonSpec& b : buttonSpecs) {
        if (b.gapAbove > 0)
            column->addSpacing(b.gapAbove);
        auto* button = new MyJButtonWithImage(labels->getString(QString::fromLatin1(b.key)), this,
                                              QString::fromLatin1(b.icon), size, true, QString::fromLatin1(b.command));
        // Keyed by command, so that setButton can reach a button and its menu item with the same
        // string.
        buttons_.insert(QString::fromLatin1(b.command), button);
        column->addWidget(button);
    }
    column->addStretch();
    upper->addLayout(column, 0, 1);
    outer->addLayout(upper, 1);

    auto* lower = new QGridLayout;
    removeFirstRow = new QCheckBox(labels->getString(QStringLiteral("lbl.removefirstrowfromdata")));
    removeFirstRow->setObjectName(QStringLiteral("lbl.removefirstrowfromdata"));
    removeFirstRow->setChecked(removeFirst);
    lower->addWidget(removeFirstRow, 0, 0, 1, 2);
    lower->addWidget(choices, 1, 0, 1, 2, Qt::AlignLeading);
    lower->addWidget(new QLabel(labels->getLabel(QStringLiteral("table.header.objectnamestobeformatted"))), 2, 0, 1, 2);
    objectNames = new QLineEdit(targets);
    objectNames->setObjectName(QStringLiteral("table.header.objectnamestobeformatted"));
    // Read-only, so the names change through the Update button and HandleSave, which also records
    // the change.
    objectNames->setReadOnly(true);
    lower->addWidget(objectNames, 3, 0);
    auto* update =
        new MyJButtonWithImage(labels->getString(QStringLiteral("button.update")), this,
                               QStringLiteral("images/16/view-refresh-2.png"), size, true, QLatin1String(Update));
    buttons_.insert(QLatin1String(Update), update);
    lower->addWidget(update, 3, 1);
    lower->setColumnStretch(0, 1);
    outer->addLayout(lower);
    // Connected after the preselection, so opening is no change.
    connect(removeFirstRow, &QCheckBox::toggled, this,
            [this] { markChanged(QStringLiteral("removeFirstRow changed")); });

    shortPopup = new QMenu(this);
    for (int k : popup) {
        if (k < 0) {
            shortPopup->addSeparator();
            continue;
        }
        // The index is not range-checked; it must be smaller than the number of specs.
        const ButtonSpec& b = buttonSpecs[size_t(k)];
        QAction* item = MyMenuItem::createMenuItemWithIcon(labels->getString(QString::fromLatin1(b.key)),
                                                           QString::fromLatin1(b.icon), this,
                                                           QString::fromLatin1(b.command), 0, 0, true, shortPopup);
        shortPopup->addAction(item);
        popupItems_.insert(QString::fromLatin1(b.command), item);
    }
    shortPopup->setLayoutDirection(QLocale().textDirection());
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates for a table view, so it is mapped from the
    // viewport and not from the table, whose header would shift the menu.
    connect(table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { shortPopup->popup(table->viewport()->mapToGlobal(at)); });
    // A double click sends the Edit command through actionPerformed, so it takes the same path as
    // the button.
    connect(table, &QTableView::doubleClicked, this,
            [this] { actionPerformed(ActionEvent(this, QLatin1String(CmdsConstants::EditRow))); });
    // Bound to the current selection model; giving the table another model later would replace
    // that object and leave this connection behind.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { setButtonsAndItems(); });

    auto* keys = new DialogKeyFilter(
        this, [this] { handleClose(); },
        [this](QObject* watched) {
            if (watched == buttons_.value(QLatin1String(CmdsConstants::CloseCmd)))
                handleClose();
        });
    keys->watch({table, removeFirstRow});
    for (MyJButtonWithImage* b : std::as_const(buttons_))
        keys->watch({b});
    if (rowCount() > 0)
        FormatDialogKit::selectRow(table, 0);
    // Called explicitly because an empty table selects nothing and so sends no selection signal.
    setButtonsAndItems();
    setWindowModality(Qt::WindowModal);
    setLayoutDirection(QLocale().textDirection());
}

// Keeps a button and its popup item in the same state. A command missing from either map yields
// null and is skipped there, as with a button that has no menu item.
void LayoutEditorDialog::setButton(const char* command, bool on) {
    if (MyJButtonWithImage* b = buttons_.value(QString::fromLatin1(command)))
        b->setEnabled(on);
    if (QAction* a = popupItems_.value(QString::fromLatin1(command)))
        a->setEnabled(on);
}

// With three rows, row 0 can only move down, row 2 only up and row 1 both ways. Without a
// selection (-1) both moves are off, but Edit and Delete stay enabled as long as there are rows,
// which is why handleDelete checks the selection itself.
void LayoutEditorDialog::setRowButtons() {
    const int rows = rowCount();
    const int row = selected();
    setButton(CmdsConstants::MoveUp, rows >= 2 && row > 0);
    setButton(CmdsConstants::MoveDown, rows >= 2 && row >= 0 && row < rows - 1);
    setButton(CmdsConstants::EditRow, rows > 0);
    setButton(CmdsConstants::DeleteRow, rows > 0);
    setButton(CmdsConstants::SaveFile, madeChange);
}

// Enables Save at once but leaves the other buttons alone; code that adds, removes or moves rows
// must also call setButtonsAndItems. An empty text skips the log entry.
void LayoutEditorDialog::markChanged(const QString& what) {
    if (!what.isEmpty())
        Logger::log(myName_, "actionPerformed", what);
    madeChange = true;
    setButton(CmdsConstants::SaveFile, true);
}

int LayoutEditorDialog::selected() const {
    return FormatDialogKit::selectedRow(table);
}

// Returns false for a command it does not handle, such as Add or Edit, so the caller can deal with
// it. The result of handleSave is not needed here, because this path does not close the editor.
bool LayoutEditorDialog::handleCommonCommand(const QString& command) {
    if (command == QLatin1String(CmdsConstants::DeleteRow))
        handleDelete();
    else if (command == QLatin1String(CmdsConstants::MoveUp))
        handleMove(-1);
    else if (command == QLatin1String(CmdsConstants::MoveDown))
        handleMove(1);
    else if (command == QLatin1String(CmdsConstants::SaveFile))
        handleSave();
    else if (command == QLatin1String(CmdsConstants::CloseCmd))
        handleClose();
    else if (command == QLatin1String(Update))
        handleUpdateObjectNames();
    else
        return false;
    return true;
}

void LayoutEditorDialog::showSelectItem() {
    FormatDialogKit::showInformation(this, *labels, labels->getString(QStringLiteral("popup.selectitem")));
}

void LayoutEditorDialog::showSaveFailed(const QString& reason) {
    FormatDialogKit::showError(this, *labels, labels->format(QStringLiteral("popup.savefailed"), {reason}));
}

// To be called after a successful save. The flag is cleared before the buttons are refreshed
// because setRowButtons derives the state of Save from it.
void LayoutEditorDialog::saved(const char* command) {
    if (cbl)
        cbl->actionPerformed(ActionEvent(this, QString::fromLatin1(command)));
    madeChange = false;
    setButtonsAndItems();
}

void LayoutEditorDialog::handleDelete() {
    const int row = selected();
    if (row < 0) {
        showSelectItem();
        return;
    }
    removeRowAt(row);
    // Drops the selection so that the row moving up into the gap is not taken as chosen for the
    // next command.
    table->clearSelection();
    markChanged();
    setButtonsAndItems();
}

void LayoutEditorDialog::handleMove(int by) {
    const int row = selected();
    Logger::log(myName_, "actionPerformed", QStringLiteral("table.getSelectedRow()=%1").arg(row));
    const int to = row + by;
    // The test of row is needed besides the one of the target: with nothing selected, moving down
    // gives -1 + 1 = 0, which would pass as a valid target.
    if (row >= 0 && to >= 0 && to < rowCount()) {
        moveRowAt(row, by < 0);
        // The selection follows the moved row, so repeated clicks carry the same row further.
        FormatDialogKit::selectRow(table, to);
        markChanged();
    }
    setButtonsAndItems();
}

void LayoutEditorDialog::handleUpdateObjectNames() {
    const QString key = QStringLiteral("table.header.objectnamestobeformatted");
    // Stored in a member because the list dialog reports back after this method has returned.
    handleSaveCallback_ = std::make_unique<HandleSave>(this);
    uld = new UpdateListDialog(this, objectNames->text().trimmed(), labels->getString(key), labels->getLabel(key));
    uld->addCallBackListener(handleSaveCallback_.get());
    uld->show();
}

// Asks only when there are unsaved edits; OkToSave then finishes or cancels the closing. It also
// resets scd, so after a refused save the question can be asked again.
void LayoutEditorDialog::handleClose() {
    if (scd)
        return; // the question is already open
    if (!madeChange) {
        dialogCleanUp();
        return;
    }
    okToSave_ = std::make_unique<OkToSave>(this);
    scd = std::make_unique<ShowConfirmDialog>(this,
                                              labels->getString(QStringLiteral("popup.warningnotsavedyourchanges")) +
                                                  u'\n' + labels->getString(QStringLiteral("popup.saveyourchanges")),
                                              labels->getString(QStringLiteral("popup.warning")),
                                              OptionPaneDialog::YES_NO_OPTION, okToSave_.get());
}

// Discards whatever is unsaved, so callers settle that first. Deletion is deferred, which lets
// handlers still running on this dialog return normally.
void LayoutEditorDialog::dialogCleanUp() {
    hide();
    deleteLater();
}
