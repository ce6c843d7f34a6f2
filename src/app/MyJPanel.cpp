/*
 * Shows the messages of one topic in a table that fills while a worker receives. Incoming records
 * gather in pending_, a single-shot timer lets applyArrivals move them into model2 in one batch,
 * and the model's row signals then keep colour markers and row header in step. A change of
 * selection passes through updateViews to the detail and status models handed in from outside.
 * Reception ends in stopPlease, when the view is destroyed or the shared message budget is
 * reached; rows already received stay. Table, timer and clock must be ready before the worker
 * starts, because arrivals use all three.
 */
#include "app/MyJPanel.h"

#include "app/MainTableFrame.h"
#include "app/SelectedRows.h"

#include "models/HeldMessageBudget.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/MessageModel.h"
#include "models/StatusModel.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "objects/TolvexConstants.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/gui/renderers/ColorTableCellRenderer.h"
#include "utils/gui/renderers/ColorTableCellRendererForTopic.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

MyJPanel::MyJPanel(const OpenTopicAttributes& ota, const BrokerProfileObject& bpo, BrokerInfoDB* biDB, MHModel* mhm,
                   MPModel* mpm, StatusModel* sm, LanguageBundle::Ptr labels, QWidget* parent, ActionListener* parentAL)
    : TopicViewPanel(nullptr), ota(ota), bpo(bpo), biDB(biDB), mhm(mhm), mpm(mpm), sm(sm), labels(std::move(labels)),
      parentWindow_(parent), parentAL(parentAL), gP(UserPreferences::MAIN_CLASS) {
    buildPopupMenu();
    followTable = uP.isAutoScrollTable();
    newAtTop_ = uP.isNewMessageAtTop();
    userSelectedMPColumns = mqttP.getColumnsMP();
    // The member is named through this-> because the parameter of the same name has been moved
    // from. The end of the title reads like " @ localhost:1883".
    longTitleName =
        this->labels->format(QStringLiteral("jframe.topiconbroker"), {ota.getTopicString(), bpo.brkrProfileName}) +
        QStringLiteral(" @ ") + bpo.hostName + QLatin1Char(':') + QString::number(bpo.portNumber);
    buildTable();
    flushTimer_.setSingleShot(true);
    connect(&flushTimer_, &QTimer::timeout, this, &MyJPanel::applyArrivals);
    // The clock has to run before the first arrival, since addTopicMessages works out its delay
    // from the elapsed time.
    sinceFlush_.start();
    auto& budget = HeldMessageBudget::instance();
    // Queued: the budget is reached inside an insertion, and the stop may show a box.
    connect(&budget, &HeldMessageBudget::reached, this, &MyJPanel::stopReceiving, Qt::QueuedConnection);
    // A view opened after the limit was reached gets no worker at all and shows the stop note from
    // the start.
    if (budget.isReached())
        stopReceiving();
    else
        startWorker();
}

MyJPanel::~MyJPanel() {
    stopPlease();
}

namespace {
struct PopupItem {
    const char* key; // null: a separator
    bool dots;
    const char* icon;
    const char* command;
};
// The order here is the order in the popup. An empty icon string marks an entry without a picture.
const PopupItem popupItems[] = {
    {"menu.cutmsg", false, "images/16/cut.png", CmdsConstants::CutMsg},
    {"menu.copymsg", false, "images/16/copy.png", CmdsConstants::CopyMsg},
    {"menu.pastemsg", false, "images/16/paste.png", CmdsConstants::PasteMsg},
    {nullptr, false, nullptr, nullptr},
    {"menu.editmsg", true, "images/16/edit.png", CmdsConstants::EditMsg},
    {"menu.editmsgxml", true, "images/16/xmleditor.gif", CmdsConstants::EditXmlMsg},
    {"menu.editmsghex", true, "", CmdsConstants::EditHexMsg},
    {nullptr, false, nullptr, nullptr},
    {"menu.insertmsg", true, "images/16/insert.png", CmdsConstants::InsertMsg},
    {"menu.duplicatemsg", false, "images/16/copy.png", CmdsConstants::DuplicateMsg},
    {"menu.forwardmsg", true, "images/16/forwardmsg.png", CmdsConstants::ForwardMsg},
    {"menu.deletemsg", true, "images/16/deletemsg.png", CmdsConstants::DeleteMsg},
    {"menu.msgtofile", false, "images/16/comparemsg.gif", CmdsConstants::CompareMsgToFile},
    {nullptr, false, nullptr, nullptr},
    {"menu.find", true, "images/16/find.gif", CmdsConstants::Find},
    {"menu.findnext", true, "", CmdsConstants::FindNext},
    {nullptr, false, nullptr, nullptr},
    {"menu.selectall", false, "images/16/select_all.gif", CmdsConstants::SelectAll},
    {"menu.unselectall", false, "images/16/unselect_all.gif", CmdsConstants::UnselectAll},
    {nullptr, false, nullptr, nullptr},
    {"menu.closetopic", false, "images/16/closetopic.png", CmdsConstants::CloseTopic},
};
} // namespace

// Collected once from the same table that buildPopupMenu reads, so the list cannot drift from the
// popup; separators have no command and are skipped.
const QStringList& MyJPanel::availablePopupCommands() {
    static const QStringList commands = [] {
        QStringList all;
        for (const PopupItem& item : popupItems)
            if (item.command)
                all << QString::fromLatin1(item.command);
        return all;
    }();
    return commands;
}

void MyJPanel::buildPopupMenu() {
    popUp = new QMenu(this);
    popUp->setObjectName(QLatin1String(POPUP_NAME));
    popUp->setLayoutDirection(QLocale().textDirection());
    // Without a window, the view answers its own selection commands.
    ActionListener* listener = parentAL ? parentAL : this;
    for (const PopupItem& item : popupItems) {
        if (!item.key) {
            popUp->addSeparator();
            continue;
        }
        QString text = labels->getString(QString::fromLatin1(item.key));
        if (item.dots)
            text += QStringLiteral("...");
        // The entries are created enabled and are not registered with the window, so its
        // setCommandsEnabled does not reach them.
        popUp->addAction(MyMenuItem::createMenuItemWithIcon(text, QString::fromLatin1(item.icon), listener,
                                                            QString::fromLatin1(item.command), 0, 0, true, popUp));
    }
}

void MyJPanel::buildTable() {
    model2 = new MessageModel({}, showingMP, userSelectedMPColumns, uP.getColumnSize(), bpo, labels, this);
    // The same flag decides at which end applyArrivals adds rows, so numbering and insertion have
    // to use one value.
    model2->setRowNumbersDescending(newAtTop_);
    table = new QTableView(this);
    const QFont fixed = MyJTextArea::fixedWidthFont();
    table->setFont(fixed);
    table->setModel(model2);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setWordWrap(false);
    QHeaderView* columns = table->horizontalHeader();
    columns->setDefaultAlignment(Qt::AlignCenter);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(false);
    // Row numbers: fixed heights keep a large table cheap to lay out.
    QHeaderView* rows = table->verticalHeader();
    rows->setFont(fixed);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(QFontMetrics(fixed).height() + 4);
    rows->setDefaultAlignment(Qt::AlignCenter);
    rows->setFixedWidth(ROW_HEADER_WIDTH);
    // No row count has zero digits, so the first sizeRowHeader is certain to compute a width.
    rowHeaderDigits_ = 0;
    rows->setHighlightSections(false);

    // Decided before any row exists, because markInsertedRows reads topicColors_ and the choice of
    // renderer depends on it.
    topicColors_ = isFilterTab();
    if (topicColors_)
        ctcr = new ColorTableCellRendererForTopic(this);
    else
        ctcr = new ColorTableCellRenderer(fixed.family(), fixed.pointSize(), this);
    ctcr->setHorizontalAlignment(QLocale().textDirection() == Qt::LeftToRight ? Qt::AlignLeft : Qt::AlignRight);
    // The view does not take ownership of a delegate; the renderer lives as long as this panel,
    // its parent.
    table->setItemDelegate(ctcr);
    table->setLayoutDirection(QLocale().textDirection());

    // The markers follow the rows whatever adds or removes them.
    connect(model2, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { markInsertedRows(first, last); });
    connect(model2, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        removeMarkers(first, last);
        sizeRowHeader();
    });
    connect(model2, &QAbstractItemModel::modelReset, this, [this] {
        rebuildMarkers();
        sizeRowHeader();
    });
    // Connected after the marker handler for the same signal, and Qt calls slots in the order of
    // connection, so the markers are in place first.
    connect(model2, &QAbstractItemModel::rowsInserted, this, &MyJPanel::sizeRowHeader);
    // The selection model exists only once setModel has been called. Setting another model later
    // would replace it and lose this connection.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MyJPanel::updateViews);

    // Item views receive mouse events on their viewports, so the filter goes there and not on the
    // table or the header itself.
    table->viewport()->installEventFilter(this);
    rows->viewport()->installEventFilter(this);
    stopLabel_ = new QLabel(this);
    stopLabel_->setContentsMargins(4, 2, 4, 2);
    stopLabel_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(stopLabel_);
    layout->addWidget(table);
}

void MyJPanel::startWorker() {
    // The worker outlives a closed tab until it has disconnected; then it goes.
    mbtm = MQTTWorkerFactory(bpo, labels, parentWindow_).browse(ota, this, &connectedAction_);
}

// Asks the worker to end and then lets go of it. A second call finds mbtm null and does nothing,
// so the destructor may follow stopReceiving.
void MyJPanel::stopPlease() {
    if (mbtm)
        mbtm->stopPlease();
    mbtm.reset();
}

void MyJPanel::stopReceiving() {
    // The note doubles as the flag for a view that has already stopped, so a repeated signal
    // changes nothing.
    if (!stopNote_.isEmpty())
        return;
    // What the worker already handed over is still shown; the worker disconnects normally.
    stopPlease();
    auto& budget = HeldMessageBudget::instance();
    stopNote_ = labels->format(QStringLiteral("status.receivingstopped"), {QString::number(budget.limitMegabytes())});
    stopLabel_->setText(stopNote_);
    stopLabel_->show();
    auto* frame = qobject_cast<MainTableFrame*>(parentWindow_);
    if (!frame || frame->currentView() == this)
        updateStatusView();
    // Every open view gets the same signal; only the one for which takeFirstNotice returns true
    // shows the box, while the others just show their label.
    if (budget.takeFirstNotice())
        StandardBoxes::showMessage({ownerWindow(), stopNote_, labels->getString(QStringLiteral("popup.warning")),
                                    StandardBoxes::WARNING_MESSAGE, nullptr, 0});
}

namespace {
QString stamp(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
} // namespace

void MyJPanel::connectionLost(const QDateTime& since) {
    disconnected_ = true;
    connectionNote_ = labels->format(QStringLiteral("status.disconnectedsince"), {stamp(since)});
    showConnectionState();
}

void MyJPanel::connectionRestored(const QDateTime& since, const QDateTime& back) {
    disconnected_ = false;
    // The duration is in whole seconds: lost at 10:00:00 and back at 10:01:30 gives 90. This text
    // replaces the earlier disconnected note.
    connectionNote_ =
        labels->format(QStringLiteral("status.reconnected"), {stamp(back), QString::number(since.secsTo(back))});
    showConnectionState();
}

void MyJPanel::showConnectionState() {
    // Emitted for tabs in the background too, whereas the status model is written only by the view
    // in front, or by a view that has no main window.
    emit connectionStateChanged();
    auto* frame = qobject_cast<MainTableFrame*>(parentWindow_);
    if (!frame || frame->currentView() == this)
        updateStatusView();
}

// Only stores the records; the table is not touched until the timer fires. It must be called in
// this widget's thread, because a QTimer cannot be started from another one.
void MyJPanel::addTopicMessages(QList<std::shared_ptr<MyMqttMessage>>&& records) {
    if (pending_.isEmpty())
        pending_ = std::move(records);
    else
        pending_.append(std::move(records));
    // A running timer is left alone, so a steady stream cannot keep pushing the flush back. With
    // an interval of 200 ms, say, and 50 ms gone since the last flush the wait is 150 ms; after
    // 300 ms it is 0 and the flush comes on the next pass of the event loop.
    if (!flushTimer_.isActive())
        flushTimer_.start(int(std::max<qint64>(0, FLUSH_INTERVAL_MS - sinceFlush_.elapsed())));
}

void MyJPanel::applyArrivals() {
    sinceFlush_.restart();
    if (pending_.isEmpty())
        return;
    // The records were handed over whole, nobody else holds them: their fields move into the table.
    QList<MyMqttMessage> batch;
    batch.reserve(pending_.size());
    // as_const keeps the loop from detaching the list; the records behind the pointers can still
    // be moved from. They are dereferenced untested, so no null pointer may be handed in.
    for (const auto& record : std::as_const(pending_))
        batch.append(std::move(*record));
    pending_.clear();
    // Both values have to be read before the rows are added, as they describe the table before
    // this batch.
    const bool first = model2->rowCount() == 0;
    const int columnCount = model2->columnCount();
    model2->addArrivedRows(std::move(batch), newAtTop_);
    // Columns are sized for the first rows and when the batch brought new columns, say from 12 to
    // 14. In other cases the widths the user has dragged stay as they are.
    if (first || model2->columnCount() > columnCount) {
        Logger::log(QStringLiteral("columnCount=") + QString::number(columnCount) +
                    QStringLiteral(" : model2.getColumnCount()=") + QString::number(model2->columnCount()));
        sizeOutColumns();
    }
    scrollToNew();
}

void MyJPanel::markInsertedRows(int first, int last) {
    const int count = last - first + 1;
    // Inserting zeros first shifts the markers of the rows below, so the list keeps one entry per
    // row. Rows 3 to 5 give a count of 3.
    rowMarker.insert(first, count, 0);
    if (topicColors_) {
        // Colours are handed out in arrival order: rows added on top arrive from the bottom up.
        for (int i = 0; i < count; ++i) {
            // For rows 0 to 2 added on top the order is 2, 1, 0, so the oldest arrival gets its
            // colour first.
            const int row = newAtTop_ ? last - i : first + i;
            const MyMqttMessage* message = model2->getMyMqttMessage(row);
            rowMarker[row] = message ? colorTopicStringHT.getRowColor(message->getTopicString()) : 0;
        }
    }
    ctcr->setRowMarker(rowMarker);
}

void MyJPanel::removeMarkers(int first, int last) {
    // The count is limited to the markers that exist: with 10 markers and rows 8 to 12 removed,
    // min(5, 2) takes out 2.
    rowMarker.remove(first, std::min<qsizetype>(last - first + 1, rowMarker.size() - first));
    ctcr->setRowMarker(rowMarker);
}

// After a reset the old markers say nothing about the new rows, so all are made again. An empty
// table still passes its empty list on, or the renderer would keep the old one.
void MyJPanel::rebuildMarkers() {
    rowMarker.clear();
    if (model2->rowCount() > 0)
        markInsertedRows(0, model2->rowCount() - 1);
    else
        ctcr->setRowMarker(rowMarker);
}

// The row numbers go up to the row count: the header is as wide as that number, and changes only when
// the count gains or loses a digit.
void MyJPanel::sizeRowHeader() {
    // 999 rows give 3 digits and 1000 give 4, so most insertions end at the comparison below
    // without measuring any text.
    const int digits = int(QString::number(model2->rowCount()).size());
    if (digits == rowHeaderDigits_)
        return;
    rowHeaderDigits_ = digits;
    QHeaderView* rows = table->verticalHeader();
    const int margins = 2 * rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows) + 8;
    const int needed = QFontMetrics(rows->font()).horizontalAdvance(QString(digits, u'9')) + margins;
    rows->setFixedWidth(std::max(ROW_HEADER_WIDTH, needed));
}

void MyJPanel::sizeOutColumns() {
    const int charWidth = FontUtils::getStringWidth(QStringLiteral("A"), table);
    Logger::log(QStringLiteral("sizeOutColumns charWidth=") + QString::number(charWidth));
    // With a character 8 pixels wide and a column size of 20 this gives 165. It also becomes the
    // default section size, which fillFreeWidth uses as its lower limit and therefore has to be
    // set before that call.
    const int width = charWidth * uP.getColumnSize() + 5;
    QHeaderView* columns = table->horizontalHeader();
    columns->setDefaultSectionSize(width);
    for (int i = 0; i < model2->columnCount(); ++i)
        columns->resizeSection(i, width);
    fillFreeWidth();
}

// The last payload column takes what the others leave of the table's width, never less than the others.
void MyJPanel::fillFreeWidth() {
    const int count = model2->columnCount();
    if (count == 0)
        return;
    QHeaderView* columns = table->horizontalHeader();
    int others = 0;
    for (int i = 0; i < count - 1; ++i)
        others += columns->sectionSize(i);
    // With a viewport of 800 and three columns of 165 the others take 330 and the last gets 470.
    // With six columns the rest would be negative, so the last keeps 165 and the table scrolls
    // sideways.
    const int wanted = std::max(columns->defaultSectionSize(), table->viewport()->width() - others);
    if (columns->sectionSize(count - 1) != wanted)
        columns->resizeSection(count - 1, wanted);
}

void MyJPanel::scrollToNew() {
    if (!followTable)
        return;
    if (newAtTop_)
        table->scrollToTop();
    else
        table->scrollToBottom();
}

int MyJPanel::getSelectedRowCount() const {
    return SelectedRows::count(*table->selectionModel());
}

void MyJPanel::selectAll() {
    table->selectAll();
}

// The models are emptied explicitly because clearSelection sends no signal when nothing was
// selected, and updateViews would then not run.
void MyJPanel::unSelectAll() {
    table->clearSelection();
    if (mhm)
        mhm->removeAll();
    if (mpm)
        mpm->removeAll();
}

void MyJPanel::updateViews() {
    if (!table)
        return;
    // With several rows selected only the first is shown in detail; with none, both models are
    // emptied.
    const std::optional<int> firstRow = SelectedRows::first(*table->selectionModel());
    const MyMqttMessage* message = firstRow ? model2->getMyMqttMessage(*firstRow) : nullptr;
    for (FieldValueTableModel* model :
         {static_cast<FieldValueTableModel*>(mhm.data()), static_cast<FieldValueTableModel*>(mpm.data())}) {
        if (!model)
            continue;
        if (message)
            model->setTableData(*message);
        else
            model->removeAll();
    }
    updateStatusView();
}

void MyJPanel::updateStatusView() {
    if (!sm)
        return;
    Logger::log(QStringLiteral("updateStatusView ota.getTopicString=") + ota.getTopicString() +
                QStringLiteral(" : ita.getTopicString=") + ita.getTopicString());
    // All three are set each time, even when a note is empty, so nothing from another tab stays in
    // the shared status dock.
    sm->setTableData(ita);
    sm->setConnectionNote(connectionNote_);
    sm->setStopNote(stopNote_);
}

void MyJPanel::actionPerformed(const ActionEvent& event) {
    const QString& command = event.getActionCommand();
    if (command == QLatin1String(CmdsConstants::SelectAll))
        selectAll();
    else if (command == QLatin1String(CmdsConstants::UnselectAll))
        unSelectAll();
    else
        notDefined(command);
}

void MyJPanel::notDefined(const QString& command) const {
    Logger::log(QStringLiteral("MyJPanel - ") + command + QStringLiteral(" - NOT defined!!!"));
}

bool MyJPanel::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // A resize is only observed: it goes on to the base class just below, so the table still
    // handles it.
    if (type == QEvent::Resize && watched == table->viewport())
        fillFreeWidth();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return TopicViewPanel::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Both lookups give -1 below the last row, which handleClick takes as a click on empty space.
    const int row = watched == table->viewport() ? table->rowAt(mouse->position().toPoint().y())
                                                 : table->verticalHeader()->logicalIndexAt(mouse->position().toPoint());
    return handleClick(mouse, row);
}

// True when the click is fully handled here; plain left clicks are left to the table's own selection.
bool MyJPanel::handleClick(QMouseEvent* event, int row) {
    if (row < 0) { // below the last row
        table->clearSelection();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        Logger::log(QStringLiteral("me.getClickCount()=2"));
        handleMessageEdit();
        return true;
    }
    if (event->button() != Qt::RightButton)
        return false;
    auto* selection = table->selectionModel();
    // A right click inside the selection keeps it, so the popup acts on all its rows. Outside, the
    // row is added without clearing: with rows 2 and 3 selected, a right click on row 5 leaves 2,
    // 3 and 5 selected.
    if (!selection->isRowSelected(row, QModelIndex()))
        selection->select(model2->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    popUp->popup(event->globalPosition().toPoint());
    return true;
}

void MyJPanel::SuccessfullyConnectedAction::actionPerformed(const ActionEvent&) {
    // The notice can come after stopPlease has released the worker; there is then nothing left to
    // read.
    if (!view_->mbtm)
        return;
    // Stored for a tab behind as well, so the facts are ready when its updateStatusView next runs.
    view_->ita = view_->mbtm->getITA();
    // The status dock is shared by every tab: a tab behind that connects must not replace the facts of
    // the one the user is looking at.
    auto* frame = qobject_cast<MainTableFrame*>(view_->parentWindow_);
    if (!frame || frame->currentView() == view_)
        view_->updateStatusView();
}
