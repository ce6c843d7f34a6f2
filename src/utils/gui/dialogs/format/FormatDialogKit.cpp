/*
 * Provides stateless helpers for message boxes, button sizes and table set-up. Errors and warnings
 * go through one function that can attach a follow-up action, carried by a listener that frees
 * itself after running. The table helpers express the selection as a row number, with -1 for none.
 */
#include "utils/gui/dialogs/format/FormatDialogKit.h"

#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/renderers/GreyOddLineRenderer.h"
#include "utils/handlers/StandardBoxes.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

// With a minimum of 90, a widest label of 30 pixels gives 85 and so the minimum of 90, while one
// of 60 pixels gives 115. Passing all keys of a button group gives its buttons one common width.
QSize FormatDialogKit::buttonSize(const LanguageBundle& labels, std::initializer_list<const char*> keys,
                                  int minimumWidth) {
    // A temporary button supplies the font that the style in use gives to push buttons.
    const QFontMetrics metrics(QPushButton().font());
    int widest = 0;
    for (const char* key : keys)
        widest = std::max(widest, metrics.horizontalAdvance(labels.getString(QString::fromLatin1(key))));
    return {std::max(minimumWidth, widest + 55), 25};
}

namespace {
// Runs its function once, when the box it was given to is dismissed, then goes away.
class AfterDismiss : public ActionListener {
public:
    explicit AfterDismiss(std::function<void()> fn) : fn_(std::move(fn)) {}
    void actionPerformed(const ActionEvent&) override {
        // The function is moved to a local first because deleting the object destroys its members.
        // It runs last, when nothing here touches the object any more, so it is free to open
        // another box.
        const auto fn = std::move(fn_);
        delete this;
        fn();
    }

private:
    std::function<void()> fn_;
};

// An empty function results in no listener at all, as an AfterDismiss is released by being called
// and would otherwise have no purpose.
void show(QWidget* parent, const QString& text, const QString& title, int type, std::function<void()> after) {
    ShowMessageDialog(parent, text, title, type, after ? new AfterDismiss(std::move(after)) : nullptr);
}
} // namespace

void FormatDialogKit::showError(QWidget* parent, const LanguageBundle& labels, const QString& text,
                                std::function<void()> afterDismiss) {
    show(parent, text, labels.getString(QStringLiteral("popup.error")), StandardBoxes::ERROR_MESSAGE,
         std::move(afterDismiss));
}

void FormatDialogKit::showWarning(QWidget* parent, const LanguageBundle& labels, const QString& text,
                                  std::function<void()> afterDismiss) {
    show(parent, text, labels.getString(QStringLiteral("popup.warning")), StandardBoxes::WARNING_MESSAGE,
         std::move(afterDismiss));
}

void FormatDialogKit::showInformation(QWidget* parent, const LanguageBundle& labels, const QString& text) {
    ShowMessageDialog(parent, text, labels.getString(QStringLiteral("popup.warning")),
                      StandardBoxes::INFORMATION_MESSAGE, nullptr);
}

namespace {
// A right click opens the popup for the row already selected; it does not select the row under it.
class KeepSelectionOnRightClick : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true stops the press before the table can change its selection. The context menu
    // request is an event of its own and still gets through. The type is tested first, so the cast
    // is reached just for mouse events.
    bool eventFilter(QObject*, QEvent* event) override {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        return press && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    }
};
} // namespace

void FormatDialogKit::styleTable(QTableView* table, int leadingColumn) {
    // Item views receive mouse events on their viewport, so a filter on the table itself would
    // miss them. The table is the filter's parent and frees it.
    table->viewport()->installEventFilter(new KeepSelectionOnRightClick(table));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionsMovable(false);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->verticalHeader()->setVisible(false);
    // Rows 1, 3, 5 ... light grey; text centred, the given column in the locale's reading direction.
    table->setItemDelegate(new GreyOddLineRenderer(table));
    // A delegate set for a column takes precedence over the one set for the whole table.
    table->setItemDelegateForColumn(leadingColumn,
                                    new GreyOddLineRenderer(QLocale().textDirection() == Qt::LeftToRight, table));
    table->setWordWrap(false); // long names are elided; the full text is the tooltip
    table->setLayoutDirection(QLocale().textDirection());
}

int FormatDialogKit::titleWidth(const QTableView* table, int column) {
    return table->horizontalHeader()->sectionSizeHint(column);
}

// A table without a model has no selection model yet, which counts as no selection.
int FormatDialogKit::selectedRow(const QTableView* table) {
    const QModelIndexList rows = table->selectionModel() ? table->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Rows outside the model are ignored, so a caller may pass 0 for an empty table or -1 from
// selectedRow().
void FormatDialogKit::selectRow(QTableView* table, int row) {
    if (!table->model() || row < 0 || row >= table->model()->rowCount())
        return;
    table->selectRow(row);
    table->scrollTo(table->model()->index(row, 0));
}
