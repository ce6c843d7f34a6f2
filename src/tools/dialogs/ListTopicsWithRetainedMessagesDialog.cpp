/*
 * Lets the user mark found topics for deletion and offers the marked ones to a listener.
 * createMainPanel fills a one-column table; handleDeleteButton moves the selected rows out of the
 * model into topicsToBeDeleted. Close and Escape go through handleCloseButton, which calls the
 * listener and then hides the window, while reject hides it silently. The listener fetches the
 * marked topics itself, so the dialog must outlive that call.
 */
#include "tools/dialogs/ListTopicsWithRetainedMessagesDialog.h"

#include "images/Anchor.h"
#include "models/OrganizeTopicsModel.h"
#include "objects/TolvexConstants.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/gui/renderers/OwnDirectionTextDelegate.h"
#include "utils/handlers/StandardBoxes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

// The parameter hides the member of the same name and has been moved from, so the body must not
// use labels.
ListTopicsWithRetainedMessagesDialog::ListTopicsWithRetainedMessagesDialog(LanguageBundle::Ptr labels, QWidget* owner,
                                                                           const QString& title)
    : QDialog(owner), labels(std::move(labels)), myTitle(title) {
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setLayoutDirection(QLocale().textDirection());
    resize(MIN_WIDTH, MIN_HEIGHT);
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
}

// Call once, after setBPO: the title takes the profile's name, and a widget accepts one layout, so
// a second call could not install its own.
void ListTopicsWithRetainedMessagesDialog::createMainPanel(const QStringList& topics) {
    setWindowTitle(myTitle + QStringLiteral(" - ") + bpo.brkrProfileName);
    QStringList sorted = topics;
    std::sort(sorted.begin(), sorted.end()); // by character code: upper case before lower case
    OrganizeTopicsModel::Cells cells;
    for (const QString& topic : sorted)
        cells.append({topic});
    otm = new OrganizeTopicsModel({labels->getString(QStringLiteral("dialog.topicstring"))}, cells, this);
    table = new QTableView;
    table->setModel(otm);
    table->setItemDelegate(new OwnDirectionTextDelegate(table));
    table->setFont(HexTable::fixedWidthFont());
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    table->verticalHeader()->hide();
    QPalette palette = table->palette();
    palette.setColor(QPalette::Highlight, TolvexConstants::SLECTION_COLOR);
    table->setPalette(palette);

    const QString deleteText = labels->getString(QStringLiteral("button.delete"));
    const QString closeText = labels->getString(QStringLiteral("button.close"));
    deleteButton_ = new QPushButton(Anchor::getIcon(QStringLiteral("images/16/dialog-cancel-4.png")), deleteText);
    closeButton_ = new QPushButton(Anchor::getIcon(QStringLiteral("images/16/document-close-3.png")), closeText);
    deleteButton_->setObjectName(QStringLiteral("button.delete"));
    closeButton_->setObjectName(QStringLiteral("button.close"));
    // Both buttons get the width of the longer text plus 55, but at least 110: a longest text of
    // 70 pixels gives 125, one of 50 gives 105 and so 110.
    const int width = std::max(110, std::max(FontUtils::getStringWidth(deleteText, deleteButton_),
                                             FontUtils::getStringWidth(closeText, closeButton_)) +
                                        55);
    for (QPushButton* b : {deleteButton_, closeButton_})
        b->setFixedSize(width, 25);
    connect(deleteButton_, &QPushButton::clicked, this, &ListTopicsWithRetainedMessagesDialog::handleDeleteButton);
    connect(closeButton_, &QPushButton::clicked, this, &ListTopicsWithRetainedMessagesDialog::handleCloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table, 1);
    auto* buttons = new DialogButtonRow;
    buttons->add(deleteButton_, DialogButtonRow::ActionRole);
    buttons->add(closeButton_, DialogButtonRow::RejectRole);
    for (QPushButton* b : {deleteButton_, closeButton_})
        b->setAutoDefault(false); // Enter deletes nothing
    layout->addWidget(buttons);
    if (otm->rowCount() > 0)
        table->selectRow(0);
    deleteButton_->setEnabled(otm->rowCount() > 0);
}

void ListTopicsWithRetainedMessagesDialog::handleDeleteButton() {
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty()) {
        StandardBoxes::showMessage({this, labels->getString(QStringLiteral("popup.selectitem")),
                                    labels->getString(QStringLiteral("popup.warning")),
                                    StandardBoxes::INFORMATION_MESSAGE, nullptr, 0});
        return;
    }
    // From the bottom up, so that a removal does not shift the rows still to come: with 2 and 5
    // selected, 5 goes first and 2 keeps its number. The other way round, 5 would by then be the
    // old row 6.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int row : rows) {
        topicsToBeDeleted << otm->data(otm->index(row, 0)).toString();
        otm->removeRow(row);
    }
    if (otm->rowCount() == 0) {
        deleteButton_->setEnabled(false);
        return;
    }
    // rows.last() is the smallest removed row: after 5 and 2 the selection goes to row 1, and
    // after row 0 it stays at 0.
    table->selectRow(std::max(0, rows.last() - 1));
}

void ListTopicsWithRetainedMessagesDialog::handleCloseButton() {
    // The listener may call deleteLater on this dialog; the object then stays valid for the hide
    // below, which a plain delete would not allow.
    if (al)
        al->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, QLatin1String(COMMAND)));
    hide();
}

void ListTopicsWithRetainedMessagesDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Escape with reject, which hides the window without telling the
    // listener.
    if (event->key() == Qt::Key_Escape) {
        handleCloseButton(); // Escape acts as Close
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog's close handling ends here too. As the base reject is not called, neither rejected nor
// finished is emitted.
void ListTopicsWithRetainedMessagesDialog::reject() {
    hide(); // the close control: nothing is told, nothing deleted
}
