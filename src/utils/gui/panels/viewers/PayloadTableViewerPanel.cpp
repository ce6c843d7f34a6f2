/*
 * Loads a payload table in slices so that the window stays responsive. A subclass hands a loader
 * to startTable(), which builds the view, loads a first slice at once and leaves the rest to
 * loadSlice(), which runs again from the event loop until the loader is done. finishLoading() then
 * shows failures and notes, calls tableFinished() and emits tableLoaded. Either the notice or the
 * table takes the room; showNotice() drops the table and its loader. The timer callback checks
 * loader and model, since both may have changed while it waited.
 */
#include "utils/gui/panels/viewers/PayloadTableViewerPanel.h"

#include "utils/gui/handlers/FontUtils.h"
#include "utils/gui/renderers/MultisortTableHeaderCellRenderer.h"
#include "utils/gui/renderers/OwnDirectionTextDelegate.h"
#include "utils/handlers/Logger.h"
#include "utils/lang/LocaleName.h"
#include "utils/models/payloadtables/UserFormatSortModel.h"
#include "utils/models/payloadtables/UserFormatTableModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

PayloadTableViewerPanel::PayloadTableViewerPanel(const char* myName, QWidget* parent, ActionListener* parentAL)
    : QWidget(parent), labels(LanguageBundle::load(QLatin1String(LanguageBundle::UTILS))), parentWindow_(parent),
      parentAL(parentAL), name(myName) {
    Logger::log(QLatin1String(name), QStringLiteral("<init>"), QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    notice_ = new QLabel(this);
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    notice_->setContentsMargins(6, 6, 6, 6);
    notice_->hide();
    status_ = new QLabel(this);
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setContentsMargins(6, 4, 6, 4);
    status_->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; color: #5a3d00; }"));
    status_->hide();
    // The notice takes the room while there is no table; the table takes it once shown.
    layout->addWidget(notice_, 1);
    layout->addWidget(status_);
    applyOrientation();
}

PayloadTableViewerPanel::~PayloadTableViewerPanel() = default;

void PayloadTableViewerPanel::applyOrientation() {
    setLayoutDirection(LocaleName::isDefaultRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

QString PayloadTableViewerPanel::commandOf(const ActionEvent& event) const {
    const QString command = event.getActionCommand();
    Logger::log(QLatin1String(name), QStringLiteral("actionPerformed"), QStringLiteral("actionCmd=") + command);
    return command;
}

void PayloadTableViewerPanel::showNotice(const QString& text) {
    // Without a loader, a slice still waiting in the timer returns at once.
    loader_.reset();
    // Model and sorter are children of the table and go with it, so their pointers are nulled too.
    delete table;
    table = nullptr;
    model = nullptr;
    sorter_ = nullptr;
    status_->hide();
    notice_->setText(text);
    notice_->show();
    applyOrientation();
}

void PayloadTableViewerPanel::startTable(std::unique_ptr<PayloadTableLoader> newLoader) {
    Logger::log(QLatin1String(name), QStringLiteral("createTable"), QString());
    delete table;
    notice_->hide();
    status_->hide();
    loader_ = std::move(newLoader);

    table = new QTableView(this);
    // The shared header shows the sort arrow of the clicked column.
    table->setHorizontalHeader(new MultisortTableHeaderCellRenderer(table));
    model = new UserFormatTableModel(table);
    sorter_ = new UserFormatSortModel(model, table);
    table->setModel(sorter_);
    table->setItemDelegate(new OwnDirectionTextDelegate(table));
    table->setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current column; column -1 asks for no sorting
    // until a heading is clicked.
    table->sortByColumn(-1, Qt::AscendingOrder);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionsMovable(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setFont(table->font());
    header->setFixedHeight(QFontInfo(table->font()).pointSize() + 12);
    QHeaderView* rows = table->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(QFontMetrics(table->font()).height() + 6);
    rows->setFixedWidth(ROW_NUMBER_WIDTH);
    rows->setDefaultAlignment(Qt::AlignCenter);
    // Connected before the first slice, so the columns it inserts get a width; columns inserted by
    // later slices are sized the same way.
    connect(model, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) { sizeNewColumns(first, last); });
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, table, 1);
    applyOrientation();

    // This slice runs at once because fitColumnsToFirstRows() needs rows to measure.
    loader_->loadSome(*model, FIRST_SLICE_MILLISECONDS, FIRST_SLICE_ROWS);
    fitColumnsToFirstRows();
    if (loader_->isDone())
        finishLoading();
    else
        loadSlice();
}

void PayloadTableViewerPanel::loadSlice() {
    // One timer is enough: the callback reads the members when it fires, so a slice left from a
    // former table goes on with the loader that replaced it.
    if (slicePending_)
        return;
    slicePending_ = true;
    // The next slice after the events that are waiting: paints and input go first.
    QTimer::singleShot(0, this, [this] {
        slicePending_ = false;
        // The loader is gone after showNotice(), and done when loadAll() came first; returning
        // here also keeps finishLoading() from running twice.
        if (!loader_ || !model || loader_->isDone())
            return;
        if (loader_->loadSome(*model, SLICE_MILLISECONDS, 1 << 30))
            finishLoading();
        else
            loadSlice();
    });
}

// Finishes loading in one go, blocking the caller; does nothing without a loader or when loading
// is done.
void PayloadTableViewerPanel::loadAll() {
    while (loader_ && model && !loader_->isDone())
        if (loader_->loadSome(*model, 1 << 30, 1 << 30))
            finishLoading();
}

bool PayloadTableViewerPanel::isLoaded() const {
    return !loader_ || loader_->isDone();
}

void PayloadTableViewerPanel::finishLoading() {
    Logger::log(QLatin1String(name), QStringLiteral("createTable"),
                QStringLiteral("records=%1 rows=%2").arg(loader_->getRecordCount()).arg(model->rowCount()));
    QString text = loader_->getFailure();
    if (!text.isEmpty())
        Logger::log(QLatin1String(name), QStringLiteral("createTable"), QStringLiteral("Error: ") + text);
    const QString note = loader_->getNote();
    if (!note.isEmpty())
        text = text.isEmpty() ? note : text + QLatin1Char('\n') + note;
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
    // The subclass's hook runs before the signal, so receivers find its work done.
    tableFinished();
    emit tableLoaded();
}

QString PayloadTableViewerPanel::getStatusText() const {
    // isVisibleTo() ignores whether the panel itself is on screen, so the text can be read before
    // the window is shown.
    return status_->isVisibleTo(this) ? status_->text() : QString();
}

QString PayloadTableViewerPanel::getNoticeText() const {
    return notice_->isVisibleTo(this) ? notice_->text() : QString();
}

void PayloadTableViewerPanel::sizeNewColumns(int first, int last) {
    for (int c = first; c <= last; ++c) {
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        // A title 100 pixels wide gives 132; one of 20 gives 52, raised to 80.
        table->setColumnWidth(c, std::max(80, FontUtils::getStringWidth(title, table->horizontalHeader()) + 32));
    }
}

void PayloadTableViewerPanel::fitColumnsToFirstRows() {
    // Wider than the heading where the first rows need it, so their values are not cut off; the view
    // measures only the rows it shows.
    for (int c = 0; c < model->columnCount(); ++c) {
        const int heading = table->columnWidth(c);
        table->resizeColumnToContents(c);
        // With a heading width of 80, contents of 50 stay at 80, and wide contents stop at
        // MAX_FITTED_WIDTH. A heading wider than that limit keeps its width; std::max holds the
        // upper bound at or above the lower one, which std::clamp requires.
        table->setColumnWidth(c, std::clamp(table->columnWidth(c), heading, std::max(heading, MAX_FITTED_WIDTH)));
    }
}

void PayloadTableViewerPanel::sizeOutColumns(int count) {
    Logger::log(QLatin1String(name), QStringLiteral("sizeOutColumns"), QString());
    // A count beyond the model's columns is cut to them; with no columns the last index is -1 and
    // the loop does nothing. Fitted widths are replaced by the heading-based ones.
    if (table && count > 0)
        sizeNewColumns(0, std::min(count, model->columnCount()) - 1);
}
