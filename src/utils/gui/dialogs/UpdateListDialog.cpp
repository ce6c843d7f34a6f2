/*
 * Lets the user edit a list of values that comes in and goes out as one string separated by
 * semicolons. Buttons and the context menu send the same command strings to actionPerformed, which
 * starts the matching step. Add, edit and delete open a box that does not block; the change
 * happens later, in a listener kept in pending_. All changes stay in model_ until Save joins the
 * rows into newValues and notifies callback_AL, while Cancel and the close control only hide the
 * window.
 */
#include "utils/gui/dialogs/UpdateListDialog.h"

#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/components/RequestFocusListener.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowOptionDialog.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// One command of the dialog: the key of its label, its icon and the command string it sends. The
// buttons and the context menu are both made from these entries.
struct ButtonSpec {
    const char* key;
    const char* icon;
    const char* command;
};
// The order matters, because other code picks entries by position: initCommon puts 0 to 4 beside
// the list and 5 and 6 in the bottom row, and addPopup names 0 to 4 directly. Adding or moving an
// entry means changing both.
constexpr ButtonSpec BUTTONS[] = {
    {"button.add", "images/16/user-new.png", CmdsConstants::AddRow},
    {"button.edit", "images/16/edit-2.png", CmdsConstants::EditRow},
    {"button.delete", "images/16/dialog-cancel-4.png", CmdsConstants::DeleteRow},
    {"button.moveup", "images/16/up_arrow.gif", CmdsConstants::MoveUp},
    {"button.movedown", "images/16/down_arrow.gif", CmdsConstants::MoveDown},
    {"button.save", "images/16/dialog-apply.png", CmdsConstants::SaveFile},
    {"button.cancel", "images/16/dialog-disable.png", CmdsConstants::Cancel},
};
} // namespace

// Finishes an add or edit once the value box is answered. The row index is taken when the box
// opens, so an edit goes to the row the user started from.
class UpdateListDialog::OkToAddEdit : public ActionListener {
public:
    OkToAddEdit(UpdateListDialog* dialog, bool edit, QLineEdit* field, int index)
        : dialog_(dialog), edit_(edit), field_(field), index_(index) {}
    void actionPerformed(const ActionEvent&) override {
        // The field belongs to the box's panel; if it has been deleted, the text is empty and the
        // list stays unchanged.
        const QString text = field_ ? field_->text() : QString();
        // Cancel, closing the box and an empty value all leave the list as it was.
        if (dialog_->sod_ && dialog_->sod_->getResponse() == ShowOptionDialog::OK_OPTION && !text.isEmpty()) {
            QStringList all = dialog_->model_.stringList();
            if (edit_) {
                all[index_] = text;
                dialog_->model_.setStringList(all);
                // setStringList resets the model and clears the selection, so the edited row has
                // to be selected again.
                dialog_->select(index_);
            } else {
                all.append(text);
                dialog_->model_.setStringList(all);
                dialog_->select(int(all.indexOf(text)));
            }
        }
        dialog_->setButtonsAndItems();
    }

private:
    UpdateListDialog* dialog_;
    bool edit_;
    QPointer<QLineEdit> field_;
    int index_;
};

// Finishes a delete once the question is answered; only answer 0 (yes) removes the row noted when
// the question was asked.
class UpdateListDialog::OkToDelete : public ActionListener {
public:
    OkToDelete(UpdateListDialog* dialog, int index) : dialog_(dialog), index_(index) {}
    void actionPerformed(const ActionEvent&) override {
        if (dialog_->scd_ && dialog_->scd_->getResponse() == 0) {
            dialog_->model_.removeRow(index_);
            const int n = dialog_->model_.rowCount();
            // Selects the row above the deleted one: deleting row 2 selects row 1. Deleting row 0
            // selects the new row 0, and when the list is now empty nothing is selected.
            if (index_ > 0)
                dialog_->select(index_ - 1);
            else if (n > 0)
                dialog_->select(0);
        }
        dialog_->setButtonsAndItems();
    }

private:
    UpdateListDialog* dialog_;
    int index_;
};

UpdateListDialog::UpdateListDialog(QWidget* owner, const QString& values, const QString& title,
                                   const QString& labelText, QWidget* placeNear)
    : QDialog(owner) {
    Logger::log(MY_NAME, "<init>", qobject_cast<QDialog*>(owner) ? "owner is a dialog" : "owner is a frame");
    setModal(false);
    // Must run before the placement below, which needs the final size that initCommon sets.
    initCommon(values, title, labelText);
    QWidget* near = placeNear ? placeNear : owner;
    if (near) {
        const QRect frame = near->window()->frameGeometry();
        // Qualified because this class has its own move(from, to) for list rows, which hides the
        // one that moves the window.
        QDialog::move(frame.center() - rect().center());
    }
    setWindowModality(Qt::WindowModal); // the owner takes no input while the dialog is up
}

UpdateListDialog::~UpdateListDialog() = default;

void UpdateListDialog::initCommon(const QString& values, const QString& title, const QString& labelText) {
    labels_ = LanguageBundle::load(LanguageBundle::UTILS);
    const QFontMetrics metrics(QPushButton().font());
    int widest = 0;
    for (const ButtonSpec& b : BUTTONS)
        widest = qMax(widest, metrics.horizontalAdvance(labels_->getString(b.key)));
    // Gives all buttons one size that fits the longest translated label, with 55 pixels added for
    // the rest of the button and never less than 110. A widest text of 70 gives 125; one of 50
    // gives 105, which is raised to 110.
    const QSize size(qMax(110, widest + 55), 25);

    setWindowTitle(title);
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(labelText);
    // Shows the caller's text literally, even when it contains something that looks like HTML.
    label->setTextFormat(Qt::PlainText);
    grid->addWidget(label, 0, 0, Qt::AlignLeading);
    list_ = new QListView;
    list_->setObjectName(QLatin1String(LIST_NAME));
    // Setting the model also creates the selection model, so this has to come before the rows are
    // selected and before currentChanged is connected below.
    list_->setModel(&model_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Turns off editing in place, so values change only through the box opened by handleAddEdit.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setMinimumSize(310, 400);
    grid->addWidget(list_, 1, 0);
    createList(values);

    // The list commands stand beside the list; Save and Cancel close the dialog from the row below.
    auto* column = new QVBoxLayout;
    column->addSpacing(40);
    auto* row = new DialogButtonRow;
    int i = 0;
    for (const ButtonSpec& b : BUTTONS) {
        auto* button = new MyJButtonWithImage(labels_->getString(b.key), this, b.icon, size, true, b.command);
        buttons_.append(button);
        // A gap sets the two move buttons apart from add, edit and delete.
        if (i == 3)
            column->addSpacing(20);
        if (i < 5)
            column->addWidget(button, 0, Qt::AlignHCenter);
        else
            row->add(button, i == 5 ? DialogButtonRow::AcceptRole : DialogButtonRow::RejectRole);
        ++i;
    }
    column->addStretch();
    grid->addLayout(column, 1, 1);
    grid->addWidget(row, 2, 0, 1, 2);

    // Keeps the commands in step when the user changes rows by mouse or keyboard.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { setButtonsAndItems(); });
    // Mouse events of an item view arrive at its viewport, so the filter has to sit there and not
    // on the list.
    list_->viewport()->installEventFilter(this);
    addPopup();
    if (model_.rowCount() > 0)
        select(0);
    // Needed for an empty list, where no row is selected and currentChanged never fires.
    setButtonsAndItems();
    setLayoutDirection(QLocale().textDirection());
    adjustSize();
    setFixedSize(sizeHint());
}

void UpdateListDialog::addPopup() {
    shortPopup_ = new QMenu(this);
    // Positions in BUTTONS, with -1 standing for a separator: add, edit, delete, then the two
    // moves. Save and Cancel are not offered in the menu.
    for (int k : {0, 1, 2, -1, 3, 4}) {
        if (k < 0) {
            shortPopup_->addSeparator();
            continue;
        }
        shortPopup_->addAction(MyMenuItem::createMenuItemWithIcon(labels_->getString(BUTTONS[k].key), BUTTONS[k].icon,
                                                                  this, BUTTONS[k].command, 0, 0, true, shortPopup_));
    }
    shortPopup_->setLayoutDirection(QLocale().textDirection());
}

MyJButtonWithImage* UpdateListDialog::getButton(const QString& command) const {
    for (MyJButtonWithImage* b : buttons_)
        if (ActionCommand::get(b) == command)
            return b;
    return nullptr;
}

QAction* UpdateListDialog::getPopupItem(const QString& command) const {
    // Separators carry no command and are passed over; an unknown command gives nullptr.
    for (QAction* a : shortPopup_->actions())
        if (!a->isSeparator() && ActionCommand::get(a) == command)
            return a;
    return nullptr;
}

void UpdateListDialog::createList(const QString& values) {
    // Empty parts are dropped, so "a;;b;" becomes the two rows a and b.
    QStringList tokens = values.split(';', Qt::SkipEmptyParts);
    model_.setStringList(tokens);
}

int UpdateListDialog::selectedIndex() const {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    // The list allows a single selection, so the first index is the only one; -1 means no row is
    // selected.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void UpdateListDialog::select(int index) {
    // Indexes outside the list are ignored and leave the selection alone.
    if (index < 0 || index >= model_.rowCount())
        return;
    const QModelIndex at = model_.index(index);
    // Makes the row both current and selected. selectedIndex reads the selection, while the
    // currentChanged connection depends on the current row, so the two must not drift apart.
    list_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(at);
}

// Enables the commands that make sense for the current row, on the button and the menu item alike.
// With three rows, row 0 can only move down, row 2 only up and row 1 both ways. With no row
// selected both moves stay enabled, and move() then rejects the index -1.
void UpdateListDialog::setButtonsAndItems() {
    const int n = model_.rowCount();
    const int s = selectedIndex();
    bool up = true, down = true;
    // Checked first, because a single row is also row 0 and would otherwise keep its move down
    // command.
    if (n < 2) {
        up = down = false;
    } else if (s == 0) {
        up = false;
    } else if (s == n - 1) {
        down = false;
    }
    const auto set = [this](const char* command, bool on) {
        if (MyJButtonWithImage* b = getButton(command))
            b->setEnabled(on);
        if (QAction* a = shortPopup_ ? getPopupItem(command) : nullptr)
            a->setEnabled(on);
    };
    set(CmdsConstants::MoveUp, up);
    set(CmdsConstants::MoveDown, down);
    set(CmdsConstants::EditRow, n > 0);
    set(CmdsConstants::DeleteRow, n > 0);
}

// The single entry point for buttons and menu items; a command that matches none of these is
// logged and otherwise ignored.
void UpdateListDialog::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "actionCmd=" + command);
    if (command == QLatin1String(CmdsConstants::AddRow))
        handleAddEdit(false);
    else if (command == QLatin1String(CmdsConstants::EditRow))
        handleAddEdit(true);
    else if (command == QLatin1String(CmdsConstants::DeleteRow))
        handleDelete();
    else if (command == QLatin1String(CmdsConstants::MoveUp))
        move(selectedIndex(), selectedIndex() - 1);
    else if (command == QLatin1String(CmdsConstants::MoveDown))
        move(selectedIndex(), selectedIndex() + 1);
    else if (command == QLatin1String(CmdsConstants::SaveFile))
        handleSave();
    else if (command == QLatin1String(CmdsConstants::Cancel))
        dialogCleanUp();
}

void UpdateListDialog::move(int from, int to) {
    const int n = model_.rowCount();
    // Stops a move past either end and a move without a selection, where from is -1.
    if (from < 0 || to < 0 || to >= n)
        return;
    QStringList all = model_.stringList();
    // With rows a, b, c, move(2, 1) gives a, c, b, and row 1 is selected afterwards so that
    // repeated moves carry the same value along.
    all.move(from, to);
    model_.setStringList(all);
    select(to);
    // Called explicitly because the model reset clears the selection without a currentChanged
    // signal.
    setButtonsAndItems();
}

// Opens the value box and returns at once; OkToAddEdit changes the list when the answer comes. An
// edit needs a selected row, while an add works without one.
void UpdateListDialog::handleAddEdit(bool edit) {
    const int s = selectedIndex();
    if (edit && s < 0)
        return;
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    auto* label = new QLabel(labels_->getLabel("tbl.value") + u' ');
    label->setTextFormat(Qt::PlainText);
    valueField_ = new QLineEdit;
    valueField_->setObjectName(QLatin1String(VALUE_NAME));
    // Wide enough for about 23 average characters.
    valueField_->setMinimumWidth(valueField_->fontMetrics().averageCharWidth() * 23);
    if (edit)
        valueField_->setText(model_.stringList().value(s));
    RequestFocusListener::attach(valueField_);
    row->addWidget(label);
    row->addWidget(valueField_);
    // The listener must exist before the box, which gets only a plain pointer to it; pending_
    // keeps it alive while the box waits for an answer.
    pending_ = std::make_unique<OkToAddEdit>(this, edit, valueField_, s);
    sod_ = std::make_unique<ShowOptionDialog>(
        this, panel, labels_->getString(edit ? "popup.updatethevalue" : "popup.specifyanewvalue"),
        ShowOptionDialog::OK_CANCEL_OPTION, ShowOptionDialog::PLAIN_MESSAGE, pending_.get());
}

void UpdateListDialog::handleDelete() {
    const int s = selectedIndex();
    // Without a selected row there is nothing to ask about.
    if (s < 0)
        return;
    // Owned here for the same reason as in handleAddEdit: the question box is given only a plain
    // pointer.
    pending_ = std::make_unique<OkToDelete>(this, s);
    const QString text = labels_->format("popup.deletevaluequestion", {model_.stringList().value(s)});
    scd_ = std::make_unique<ShowConfirmDialog>(this, text, labels_->getString("button.delete"), 0, pending_.get());
}

void UpdateListDialog::handleSave() {
    // Set before the listener is called, so that it can read the result. This reverses createList:
    // rows a and b become "a;b".
    newValues = model_.stringList().join(';');
    if (callback_AL)
        callback_AL->actionPerformed(ActionEvent(this, DONE));
    dialogCleanUp();
}

void UpdateListDialog::dialogCleanUp() {
    // Only hides the window; the object and newValues remain, so the owner can still read the
    // result.
    hide();
}

// Changes only the texts looked up later, such as those of the value and delete boxes; buttons,
// menu items and labels already made keep their wording.
void UpdateListDialog::setMyLang(const QLocale& locale) {
    labels_ = LanguageBundle::load(LanguageBundle::UTILS, locale);
}

bool UpdateListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton)
                shortPopup_->popup(list_->viewport()->mapToGlobal(mouse->position().toPoint()));
            // The filter sees the press before the list does. The zero timer waits until the list
            // has handled it, so the commands are set for the newly clicked row.
            QTimer::singleShot(0, this, [this] { setButtonsAndItems(); });
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // Deferred as well, so the box opens after the list has finished with the double
            // click. On empty space with no row selected, handleAddEdit does nothing.
            QTimer::singleShot(0, this, [this] { handleAddEdit(true); });
        }
    }
    // Passes the event on, because the list still has to select the clicked row itself.
    return QDialog::eventFilter(watched, event);
}

void UpdateListDialog::closeEvent(QCloseEvent* event) {
    // Refuses Qt's own close handling and hides the window instead, so the close control acts like
    // Cancel and callback_AL is not called.
    event->ignore();
    dialogCleanUp();
}
