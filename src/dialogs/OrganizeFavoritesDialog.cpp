/*
 * Lists the favorites of the broker store and lets the user open, delete and reorder them. Edits
 * touch only the table model; changed() marks them, and handleSaveButton writes the whole list
 * back in row order. The Close button, Escape, the close box and a finished open all lead to
 * handleCloseButton, which asks if edits are unsaved and otherwise runs finalizeClose. There the
 * refresh listener is told if anything was saved, and the dialog schedules its own deletion, so it
 * must be created with new and not be used after closing.
 */
#include "dialogs/OrganizeFavoritesDialog.h"

#include "db/BrokerInfoDB.h"
#include "images/Anchor.h"
#include "models/OrganizeFavoritesModel.h"
#include "objects/TolvexConstants.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/renderers/OwnDirectionTextDelegate.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int MESSAGE_ERROR = 0;
constexpr int MESSAGE_INFORMATION = 1;

} // namespace

// The labels parameter is moved from in the initializer list, so the body has to go through
// this->labels; the bare name would reach the moved-from parameter.
OrganizeFavoritesDialog::OrganizeFavoritesDialog(BrokerInfoDB* biDB, LanguageBundle::Ptr labels, QWidget* owner,
                                                 const QString& title)
    : QDialog(owner), biDB(biDB), labels(std::move(labels)) {
    setWindowTitle(title.isEmpty() ? this->labels->getString(QStringLiteral("dialog.organizefavoritestitle")) : title);
    setWindowModality(Qt::WindowModal);
    extraWidth = GuiPreferences(UserPreferences::MAIN_CLASS).isLargeFont() ? 100 : 0;
    setMinimumSize(MIN_WIDTH + extraWidth, MIN_HEIGHT);
    resize(MIN_WIDTH + extraWidth, MIN_HEIGHT);

    const char* keys[] = {"button.open",   "button.delete",   "button.save",
                          "button.moveup", "button.movedown", "button.close"};
    // All six buttons share one width, taken from the longest translated label plus 55 and never
    // below DEFAULT_WIDTH: a longest label of 120 asks for 175.
    int widest = 0;
    for (const char* key : keys)
        widest = std::max(widest, fontMetrics().horizontalAdvance(this->labels->getString(QString::fromLatin1(key))));
    const QSize size(std::max(MyJButtonWithImage::DEFAULT_WIDTH, widest + 55), MyJButtonWithImage::DEFAULT_HEIGHT);

    buildFavoriteListTable();
    openButton = makeButton("button.open", "images/16/opentopic.png", OrganizeFavoritesDialog::OpenFileCmd, true, size);
    deleteButton =
        makeButton("button.delete", "images/16/dialog-cancel-4.png", OrganizeFavoritesDialog::DeleteCmd, true, size);
    moveUpButton = makeButton("button.moveup", "images/16/up_arrow.gif", CmdsConstants::MoveUp, false, size);
    moveDownButton = makeButton("button.movedown", "images/16/down_arrow.gif", CmdsConstants::MoveDown, false, size);
    saveButton = makeButton("button.save", "images/16/media-floppy-3.5-2.png", CmdsConstants::SaveFile, false, size);
    closeButton = makeButton("button.close", "images/16/document-close-3.png", CmdsConstants::Cancel, true, size);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(10, 0, 0, 0);
    buttons->setSpacing(0);
    // The list's own actions stay beside it; Save and Close go on the dialogs' one button row.
    const std::pair<MyJButtonWithImage*, int> column[] = {
        {openButton, 80}, {deleteButton, 5}, {moveUpButton, 25}, {moveDownButton, 5}};
    for (const auto& [button, gap] : column) {
        buttons->addSpacing(gap);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* list = new QHBoxLayout;
    list->addWidget(table, 1);
    list->addLayout(buttons);
    auto* row = new DialogButtonRow;
    row->add(saveButton, DialogButtonRow::AcceptRole);
    row->add(closeButton, DialogButtonRow::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 10, 10, 5);
    layout->addLayout(list, 1);
    layout->addWidget(row);

    if (ofm->getRowCount() == 0) {
        openButton->setEnabled(false);
        deleteButton->setEnabled(false);
    } else {
        table->selectRow(0);
    }
    // Comes last because it reads the model and the selection made just above and sets both move
    // buttons.
    setMoveButtons();
    setLayoutDirection(QLocale().textDirection());
}

// Defined here, where ShowConfirmDialog and ShowMessageDialog are complete types; the header only
// forward-declares them, and unique_ptr needs the full type to delete its object.
OrganizeFavoritesDialog::~OrganizeFavoritesDialog() = default;

void OrganizeFavoritesDialog::showBox(const char* textKey, const char* titleKey, int type) {
    // Kept in a member so the box outlives this call; the next message replaces it.
    smd_ = std::make_unique<ShowMessageDialog>(this, labels->getString(QString::fromLatin1(textKey)),
                                               labels->getString(QString::fromLatin1(titleKey)), type, nullptr);
}

void OrganizeFavoritesDialog::buildFavoriteListTable() {
    // A row is an icon, the whole favorite and its profile name. The favorite in column 1 is what
    // opening and saving later read back under Qt::UserRole.
    CellTableModel::Cells cells;
    const QIcon icon = Anchor::getIcon(QStringLiteral("images/16/topic.png"));
    for (const OpenTopicAttributes& favorite : biDB->getFavorites())
        cells << CellTableModel::Row{icon, QVariant::fromValue(favorite), favorite.getBrkrProfileName()};
    ofm = new OrganizeFavoritesModel(QStringList{QString(), labels->getString(QStringLiteral("dialog.objectname")),
                                                 labels->getString(QStringLiteral("dialog.brokerprofiletitle"))},
                                     cells, this);
    table = new QTableView(this);
    table->setObjectName(QLatin1String(TABLE_NAME));
    table->setModel(ofm);
    table->setItemDelegate(new OwnDirectionTextDelegate(table));
    table->setFont(MyJTextArea::fixedWidthFont());
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    QPalette palette = table->palette();
    palette.setColor(QPalette::Highlight, TolvexConstants::SLECTION_COLOR);
    table->setPalette(palette);
    const Qt::Alignment side = QLocale().textDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    table->horizontalHeader()->setDefaultAlignment(side | Qt::AlignVCenter);
    connect(table, &QTableView::doubleClicked, this, [this] { handleOpenButton(); });
    // A click can change the selection, which decides the possible moves. With fewer than two rows
    // both move buttons are already off.
    connect(table, &QTableView::clicked, this, [this] {
        if (ofm->getRowCount() >= 2)
            setMoveButtons();
    });
    sizeOutColumns();
}

void OrganizeFavoritesDialog::sizeOutColumns() {
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, 25);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    // Room for the header text plus 16, but at least 200: a header 150 wide gives 200, one 230
    // wide gives 246.
    const int profileWidth = std::max(200, fontMetrics().horizontalAdvance(ofm->getColumnName(2)) + 16);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->resizeSection(2, profileWidth);
}

MyJButtonWithImage* OrganizeFavoritesDialog::makeButton(const char* key, const char* icon, const char* command,
                                                        bool enabled, QSize size) {
    return new MyJButtonWithImage(labels->getString(QString::fromLatin1(key)), this, QString::fromLatin1(icon), size,
                                  enabled, QString::fromLatin1(command), this);
}

MyJButtonWithImage* OrganizeFavoritesDialog::button(const QString& command) const {
    for (MyJButtonWithImage* b : {openButton, deleteButton, moveUpButton, moveDownButton, saveButton, closeButton})
        if (ActionCommand::get(b) == command)
            return b;
    return nullptr;
}

// Dispatches by sender, not by command string. Exceptions from the handlers end here as a log
// entry and an error box, because they must not travel on into Qt's event loop.
void OrganizeFavoritesDialog::actionPerformed(const ActionEvent& event) {
    try {
        const QObject* source = event.getSource();
        if (source == openButton)
            handleOpenButton();
        else if (source == deleteButton)
            handleDeleteButton();
        else if (source == moveUpButton)
            handleMove(true);
        else if (source == moveDownButton)
            handleMove(false);
        else if (source == saveButton)
            handleSaveButton();
        else if (source == closeButton)
            handleCloseButton();
    } catch (const std::exception& e) {
        Logger::log(QStringLiteral("Error: ") + QString::fromStdString(e.what()));
        smd_ = std::make_unique<ShowMessageDialog>(this, QString::fromStdString(e.what()),
                                                   labels->getString(QStringLiteral("popup.error")), MESSAGE_ERROR,
                                                   nullptr);
    }
}

// A result of -1 means nothing is selected; callers have to test for it before using the row.
int OrganizeFavoritesDialog::selectedRow() const {
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void OrganizeFavoritesDialog::selectItemWarning() {
    showBox("popup.selectitem", "popup.warning", MESSAGE_INFORMATION);
}

void OrganizeFavoritesDialog::handleOpenButton() {
    const int row = selectedRow();
    if (row < 0) {
        selectItemWarning();
        return;
    }
    // Both fields are filled before the listener runs, since the event carries only this dialog
    // and the command; the favorite itself is available through the getters.
    brkrProfileName = ofm->getValueAt(row, 2).toString();
    ota = ofm->data(ofm->index(row, 1), Qt::UserRole).value<OpenTopicAttributes>();
    if (alTopic)
        alTopic->actionPerformed(ActionEvent(this, QString::fromLatin1(COMMAND)));
    handleCloseButton();
}

void OrganizeFavoritesDialog::handleDeleteButton() {
    const int row = selectedRow();
    if (row < 0) {
        selectItemWarning();
        return;
    }
    ofm->removeRow(row);
    if (ofm->getRowCount() > 0) {
        // Selects the row above the deleted one: deleting row 3 selects row 2, deleting row 0
        // selects the new row 0.
        table->selectRow(std::max(0, row - 1));
    } else {
        openButton->setEnabled(false);
        deleteButton->setEnabled(false);
    }
    setMoveButtons();
    changed();
}

void OrganizeFavoritesDialog::handleMove(bool up) {
    const int row = selectedRow();
    Logger::log(QStringLiteral("table.getSelectedRow()=") + QString::number(row));
    // The first row cannot go up and the last cannot go down: with 3 rows, row 2 fails the test 2
    // < 2. No selection (-1) fails both ways.
    const bool possible = up ? row > 0 : (row >= 0 && row < ofm->getRowCount() - 1);
    if (possible) {
        if (up)
            ofm->moveUp(row);
        else
            ofm->moveDown(row);
        // The selection follows the moved favorite, so repeated clicks keep moving the same one.
        table->selectRow(up ? row - 1 : row + 1);
        changed();
    }
    setMoveButtons();
}

void OrganizeFavoritesDialog::changed() {
    favoritesUpdated = true;
    saveButton->setEnabled(true);
}

// The result is true also when there was nothing to save, so the caller can take it as leave to
// close.
bool OrganizeFavoritesDialog::handleSaveButton() {
    if (!favoritesUpdated)
        return true;
    QList<OpenTopicAttributes> favorites;
    for (int row = 0; row < ofm->getRowCount(); ++row)
        favorites << ofm->data(ofm->index(row, 1), Qt::UserRole).value<OpenTopicAttributes>();
    if (!biDB->saveAllFavorites(favorites)) {
        showBox("popup.favoritessavefailed", "popup.error", MESSAGE_ERROR);
        return false;
    }
    // Cleared only after the store took the list, so a failed save can be tried again. madeChange
    // stays set for finalizeClose, which uses it to decide whether to notify the refresh listener.
    favoritesUpdated = false;
    saveButton->setEnabled(false);
    madeChange = true;
    return true;
}

// Asks whenever something is unsaved, also after an earlier save: later moves are never dropped
// without asking.
void OrganizeFavoritesDialog::handleCloseButton() {
    if (!favoritesUpdated) {
        finalizeClose();
        return;
    }
    const QString text = labels->getString(QStringLiteral("popup.warningnotsavedyourchanges")) + QLatin1Char('\n') +
                         labels->getString(QStringLiteral("popup.saveyourchanges"));
    // Assigning a second ShowConfirmDialog to scd would destroy the one still waiting for its
    // answer.
    if (scd)
        return; // already asking
    scd = std::make_unique<ShowConfirmDialog>(this, text, labels->getString(QStringLiteral("popup.warning")),
                                              OptionPaneDialog::YES_NO_OPTION, &okToSave_);
}

void OrganizeFavoritesDialog::OkToSave::actionPerformed(const ActionEvent&) {
    // The answer is read before reset() destroys the dialog that holds it. scd has to be empty
    // again afterwards, or the next handleCloseButton call with unsaved edits would return early.
    const int response = dialog_->scd ? dialog_->scd->getResponse() : OptionPaneDialog::CLOSED_OPTION;
    dialog_->scd.reset();
    // A refused save keeps the dialog open with the changes still in it.
    if (response == OptionPaneDialog::YES_OPTION && !dialog_->handleSaveButton())
        return;
    // Reached after a successful save, and without saving for any answer other than yes.
    dialog_->finalizeClose();
}

void OrganizeFavoritesDialog::finalizeClose() {
    // Several routes lead here; the flag limits the listener call and the deletion to a single
    // run.
    if (closing)
        return;
    closing = true;
    if (madeChange && alrmi)
        alrmi->actionPerformed(ActionEvent(this, QString::fromLatin1(COMMAND)));
    // hide() raises no close event, so closeEvent() is not entered again. deleteLater() waits for
    // the event loop, because handleOpenButton or okToSave_, a member of this dialog, may still be
    // on the call stack.
    hide();
    deleteLater();
}

void OrganizeFavoritesDialog::setMoveButtons() {
    const int rows = ofm->getRowCount();
    const int row = selectedRow();
    if (rows < 2) {
        moveUpButton->setEnabled(false);
        moveDownButton->setEnabled(false);
    } else {
        // With 4 rows, row 0 turns off Move Up, row 3 turns off Move Down, and the rows in between
        // leave both on.
        moveUpButton->setEnabled(row != 0);
        moveDownButton->setEnabled(row != rows - 1);
    }
}

void OrganizeFavoritesDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog's own Escape handling would hide the dialog without asking and without going through
    // finalizeClose.
    if (event->key() == Qt::Key_Escape) {
        handleCloseButton();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && closeButton->hasFocus()) {
        handleCloseButton();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OrganizeFavoritesDialog::closeEvent(QCloseEvent* event) {
    // The event is refused every time: handleCloseButton decides, and if closing goes ahead
    // finalizeClose hides the window.
    event->ignore();
    handleCloseButton();
}
