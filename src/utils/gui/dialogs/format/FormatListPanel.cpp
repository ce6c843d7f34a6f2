/*
 * Runs a list of named formats with buttons, popup menu and prompts, while subclasses supply the
 * model, the storage calls and the editor. A button or menu command enters through actionPerformed
 * and is passed to a handler, which opens a prompt with a small listener object; that listener
 * acts once the prompt is answered. One slot holds the current prompt's listener, so a new prompt
 * replaces the one before. A subclass constructor has to create its model and then call build().
 * Editors report back through a notification object that reloads the table.
 */
#include "utils/gui/dialogs/format/FormatListPanel.h"

#include "utils/db/UserFormatsDB.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowInputDialog.h"
#include "utils/gui/dialogs/format/FormatDialogKit.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// One row describes a button and, for the list actions, its popup entry too, so both share text,
// icon and command.
struct ButtonSpec {
    const char* key;
    const char* icon;
    const char* command;
    bool enabled;
    int gapAbove;
};
// addPopup() picks entries by position, so reordering this table changes the popup as well. The
// actions that need a row start disabled until build() or a reload finds rows.
constexpr ButtonSpec BUTTONS[] = {
    {"button.add", "images/16/user-new.png", CmdsConstants::AddRow, true, 40},
    {"button.edit", "images/16/edit-2.png", CmdsConstants::EditRow, false, 0},
    {"button.rename", "images/16/pyrenamer.png", FormatListPanel::RenameRow, false, 0},
    {"button.delete", "images/16/dialog-cancel-4.png", CmdsConstants::DeleteRow, false, 0},
    {"button.close", "images/16/document-close-3.png", CmdsConstants::CloseCmd, true, 20},
};
} // namespace

// The answer of the Add prompt and of the Rename prompt for one row.
class FormatListPanel::OkToAdd : public ActionListener {
public:
    explicit OkToAdd(FormatListPanel* p) : p_(p) {}
    void actionPerformed(const ActionEvent&) override {
        // The lambda captures the panel and not this listener: handleAdd replaces the listener
        // slot and thereby destroys this object, while the panel lives on.
        const QString name = p_->checkedName([p = p_](const QString& again) { p->handleAdd(again); });
        if (!name.isEmpty())
            p_->openEditor(-1, name);
    }

private:
    FormatListPanel* p_;
};

class FormatListPanel::OkToRename : public ActionListener {
public:
    OkToRename(FormatListPanel* p, int row) : p_(p), row_(row) {}
    // The row was fixed when the prompt opened. An empty result covers both a cancelled prompt and
    // a refused name, and in neither case is there anything to store.
    void actionPerformed(const ActionEvent&) override {
        const QString name = p_->checkedName([p = p_](const QString& again) { p->handleRename(again); });
        if (name.isEmpty())
            return;
        if (!p_->renameInStore(row_, name))
            p_->showStoreError();
    }

private:
    FormatListPanel* p_;
    int row_;
};

class FormatListPanel::OkToDelete : public ActionListener {
public:
    OkToDelete(FormatListPanel* p, int row) : p_(p), row_(row) {}
    void actionPerformed(const ActionEvent&) override {
        // Response 0 is the Yes button; any other answer leaves the row in place.
        if (!p_->scd || p_->scd->getResponse() != 0)
            return;
        if (!p_->deleteInStore(row_))
            p_->showStoreError();
        // The selection is cleared whether or not the deletion worked. The row buttons stay
        // enabled while rows remain, since their handlers check for a selection themselves.
        p_->table->clearSelection();
        if (p_->tableModel()->rowCount() == 0)
            p_->setRowButtons(false);
    }

private:
    FormatListPanel* p_;
    int row_;
};

class FormatListPanel::UpdateTableNotification : public ActionListener {
public:
    explicit UpdateTableNotification(FormatListPanel* p) : p_(p) {}
    // Rereads the whole list, because an editor may have added a format or changed one. Row
    // numbers from before the reload may no longer fit, hence the cleared selection.
    void actionPerformed(const ActionEvent&) override {
        p_->reload();
        p_->table->clearSelection();
        p_->setRowButtons(p_->tableModel()->rowCount() > 0);
    }

private:
    FormatListPanel* p_;
};

// Creates no widgets: the model comes from a virtual method of the subclass, which is out of reach
// while this base class is being constructed.
FormatListPanel::FormatListPanel(UserFormatsDB* ufDB, const GuiPreferences& gP, QWidget* manager,
                                 ActionListener* managerListener, LanguageBundle::Ptr labels, const char* myName)
    : QWidget(nullptr), ufDB(ufDB), gP(gP), manager_(manager), labels(std::move(labels)), myName_(myName),
      managerListener_(managerListener), notification_(std::make_unique<UpdateTableNotification>(this)) {
    Logger::log(myName, "<init>", QString());
}

FormatListPanel::~FormatListPanel() = default;

// The panel keeps ownership, so the pointer is valid as long as the panel exists.
ActionListener* FormatListPanel::updateTableNotification() const {
    return notification_.get();
}

// Call this once from the subclass constructor, after tableModel() has something to return. The
// steps depend on each other: the model is set before the columns are measured, and the buttons
// exist before setRowButtons() looks them up.
void FormatListPanel::build() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    table = new QTableView;
    table->setObjectName(QLatin1String(TABLE_NAME));
    table->setModel(tableModel());
    FormatDialogKit::styleTable(table, 1);
    table->setMinimumSize(525, 400);
    grid->addWidget(table, 0, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    sizeOutColumns();

    const QSize size = FormatDialogKit::buttonSize(
        *labels, {"button.add", "button.edit", "button.rename", "button.delete", "button.close"}, 90);
    // The list's own actions stay beside it; Close goes on the dialogs' one button row.
    auto* column = new QVBoxLayout;
    auto* row = new DialogButtonRow;
    for (const ButtonSpec& b : BUTTONS) {
        auto* button =
            new MyJButtonWithImage(labels->getString(QString::fromLatin1(b.key)), this, QString::fromLatin1(b.icon),
                                   size, b.enabled, QString::fromLatin1(b.command));
        // Stored under the command, which is how setRowButtons() finds the button again.
        buttons_.insert(QString::fromLatin1(b.command), button);
        if (qstrcmp(b.command, CmdsConstants::CloseCmd) == 0) {
            row->add(button, DialogButtonRow::RejectRole);
            button->setAutoDefault(false); // Enter in the list edits nothing and closes nothing
        } else {
            column->addSpacing(b.gapAbove);
            column->addWidget(button);
        }
    }
    // The stretch takes up the spare height and keeps the buttons at the top, next to the first
    // rows.
    column->addStretch();
    grid->addLayout(column, 0, 2);
    grid->addWidget(row, 1, 0, 1, 3);
    addPopup();

    // The first press of a double click selects the row, so handleEdit() finds the clicked one as
    // the selection.
    connect(table, &QTableView::doubleClicked, this, [this] { handleEdit(); });
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as this table the position is given in viewport coordinates; mapping
    // it from the table would shift the menu by the height of the header.
    connect(table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { shortPopup->popup(table->viewport()->mapToGlobal(at)); });
    // An empty list keeps the row buttons disabled, as set in the button table.
    if (tableModel()->rowCount() > 0) {
        FormatDialogKit::selectRow(table, 0);
        setRowButtons(true);
    }
    setLayoutDirection(QLocale().textDirection());
}

// The heading sets the starting width, with 150 as the least. With a heading of 120 pixels, a name
// of 200 gives 216 and a name of 400 is cut to the limit of 300. The limit applies to names alone,
// so a heading wider than 300 still gets its full width. The last column takes the remaining
// space.
void FormatListPanel::sizeOutColumns() {
    QHeaderView* header = table->horizontalHeader();
    int width = std::max(150, FormatDialogKit::titleWidth(table, 0));
    // Names wider than the heading widen the column too, up to a limit that leaves room for the topics.
    const QFontMetrics cells(table->font());
    for (int row = 0; row < tableModel()->rowCount(); ++row) {
        const QString name = tableModel()->data(tableModel()->index(row, 0), Qt::DisplayRole).toString();
        width = std::max(width, std::min(300, cells.horizontalAdvance(name) + 16));
    }
    header->resizeSection(0, width);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setStretchLastSection(true);
}

void FormatListPanel::addPopup() {
    shortPopup = new QMenu(this);
    shortPopup->setObjectName(QLatin1String(POPUP_NAME));
    // Positions in the button table: add, edit, delete, rename. Close is left out, as it does not
    // act on the list.
    for (int k : {0, 1, 3, 2}) {
        const ButtonSpec& b = BUTTONS[k];
        shortPopup->addAction(MyMenuItem::createMenuItemWithIcon(
            labels->getString(QString::fromLatin1(b.key)), QString::fromLatin1(b.icon), this,
            QString::fromLatin1(b.command), 0, 0, true, shortPopup));
    }
    shortPopup->setLayoutDirection(QLocale().textDirection());
}

// Needs the buttons created by build(); before that the lookup yields null.
void FormatListPanel::setRowButtons(bool enabled) {
    for (const char* c : {CmdsConstants::EditRow, RenameRow, CmdsConstants::DeleteRow})
        buttons_.value(QString::fromLatin1(c))->setEnabled(enabled);
}

int FormatListPanel::selectedRow() const {
    return FormatDialogKit::selectedRow(table);
}

// Buttons and popup entries arrive here with the same commands. Close is passed on to the
// manager's listener with this panel as the source, and is ignored if there is none. Exceptions
// from the handlers end here as an error box, because they must not travel through Qt's event
// loop.
void FormatListPanel::actionPerformed(const ActionEvent& event) {
    const QString& command = event.getActionCommand();
    Logger::log(myName_, "actionPerformed", QStringLiteral("actionCmd=") + command);
    try {
        if (command == QLatin1String(CmdsConstants::AddRow))
            handleAdd();
        else if (command == QLatin1String(CmdsConstants::EditRow))
            handleEdit();
        else if (command == QLatin1String(RenameRow))
            handleRename();
        else if (command == QLatin1String(CmdsConstants::DeleteRow))
            handleDelete();
        else if (command == QLatin1String(CmdsConstants::CloseCmd) && managerListener_)
            managerListener_->actionPerformed(ActionEvent(this, QLatin1String(CmdsConstants::CloseCmd)));
    } catch (const std::exception& e) {
        Logger::log(myName_, "actionPerformed", QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        FormatDialogKit::showError(this, *labels, QString::fromUtf8(e.what()));
    }
}

// The prompt gets a plain pointer to its listener, so the listener is stored in the panel first
// and stays there until the next prompt. The initial text is empty for a fresh Add and holds the
// typed name after a refusal.
void FormatListPanel::handleAdd(const QString& initial) {
    promptCallback_ = std::make_unique<OkToAdd>(this);
    const QString text = labels->getString(QStringLiteral("dialog.newformatname"));
    sid = std::make_unique<ShowInputDialog>(this, text, text, StandardBoxes::QUESTION_MESSAGE, QStringList(), initial,
                                            promptCallback_.get());
}

// The popup and the double click can get here without a selected row; nothing happens then.
void FormatListPanel::handleEdit() {
    const int row = selectedRow();
    if (row >= 0)
        openEditor(row, formatNameAt(row));
}

// An empty initial text means the current name is offered. A refused duplicate therefore comes
// back as typed, while a refused blank name brings the current name back. The row is taken from
// the selection again each time.
void FormatListPanel::handleRename(const QString& initial) {
    const int row = selectedRow();
    if (row < 0)
        return;
    promptCallback_ = std::make_unique<OkToRename>(this, row);
    const QString text = labels->getString(QStringLiteral("dialog.newformatname"));
    sid = std::make_unique<ShowInputDialog>(this, text, text, StandardBoxes::QUESTION_MESSAGE, QStringList(),
                                            initial.isEmpty() ? formatNameAt(row) : initial, promptCallback_.get());
}

void FormatListPanel::handleDelete() {
    const int row = selectedRow();
    if (row < 0)
        return;
    // The row is captured now, so the answer applies to the format named in the question.
    promptCallback_ = std::make_unique<OkToDelete>(this, row);
    const QString label = labels->getString(QStringLiteral("button.delete"));
    scd = std::make_unique<ShowConfirmDialog>(manager_, label + QStringLiteral(": '") + formatNameAt(row) + u'\'',
                                              label, OptionPaneDialog::YES_NO_OPTION, promptCallback_.get());
}

// Returns the trimmed name from the last prompt, so " Payroll " becomes "Payroll", or an empty
// string if the caller should stop. That covers a cancelled prompt as well as a blank or existing
// name; for the last two a box is shown, and again reopens the prompt with the refused text.
QString FormatListPanel::checkedName(std::function<void(const QString&)> again) {
    if (!sid || sid->getResponse() != 0 || !sid->getText())
        return {};
    const QString name = sid->getText()->trimmed();
    // After a refusal the prompt comes back once the box is dismissed.
    QPointer<FormatListPanel> self(this);
    // The box may outlast the panel, and again holds a plain pointer to it, so the QPointer is
    // checked before the call.
    const auto promptAgain = [self, again, name] {
        if (self)
            again(name);
    };
    if (name.isEmpty())
        FormatDialogKit::showWarning(this, *labels, labels->getString(QStringLiteral("dialog.newformatname")),
                                     promptAgain);
    else if (existsInTable(name))
        FormatDialogKit::showError(
            this, *labels, labels->getString(QStringLiteral("popup.error.formatnamealreadyexist")), promptAgain);
    else
        return name;
    return {};
}

// Row -1 asks the subclass for an editor on a new format with the given name; other rows edit an
// existing one. The window is shown without waiting, and changes come back through the
// notification object.
void FormatListPanel::openEditor(int row, const QString& name) {
    const QString title = labels->withDetail(labels->getString(QString::fromLatin1(editorTitleKey())), name);
    editor_ = makeEditor(row, name, title);
    editor_->show();
}

// Call it directly after the refused operation, since the text comes from the database's last
// error.
void FormatListPanel::showStoreError() {
    FormatDialogKit::showError(this, *labels,
                               labels->format(QStringLiteral("popup.savefailed"), {ufDB->getLastError()}));
}
