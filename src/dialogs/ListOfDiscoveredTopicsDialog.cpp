/*
 * Shows topic names in a sorted table and passes the user's pick to one of two listeners. The
 * opener sets the listeners first and then calls setTopicStrings, which builds the context menu
 * and fills the model. Keys and mouse events on the table are caught by eventFilter, toolbar
 * commands go through actionPerformed, and menu entries call the handlers directly. The chosen
 * name is put into topicString before a listener is called, so the listener can fetch it with
 * getTopicString.
 */
#include "dialogs/ListOfDiscoveredTopicsDialog.h"

#include "handlers/UserGuide.h"
#include "images/Anchor.h"
#include "models/ListOfDiscoveredTopicsModel.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/dockingframes/DF_TB_Utils.h"
#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/renderers/GreyOddLineRenderer.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

// The table has to exist, with its model, before buildDockingLayout wraps it in a dock. The
// context menu is created empty here and gets its entries from addPopup.
ListOfDiscoveredTopicsDialog::ListOfDiscoveredTopicsDialog(const LanguageBundle::Ptr& labels, QWidget* owner,
                                                           const QString& title)
    : QDialog(owner), labels(labels) {
    setWindowTitle(title.isEmpty() ? text("dialog.listofdiscoveredtopics") : title);
    resize(layoutDirection() == Qt::RightToLeft ? MIN_WIDTH_RTL : MIN_WIDTH, MIN_HEIGHT);
    auto* bar = new QMenuBar(this);
    fileMenu = bar->addMenu(text("menu.file"));
    openMenu = fileMenu->addAction(Anchor::getIcon(QStringLiteral("images/16/opentopic.png")), text("button.open"),
                                   this, [this] { handleOpenButton(); });
    fileMenu->addAction(Anchor::getIcon(QStringLiteral("images/16/exit.gif")), text("menu.close"), this,
                        [this] { dialogCleanUp(); });
    QMenu* help = bar->addMenu(text("menu.help"));
    helpItem = help->addAction(Anchor::getIcon(QStringLiteral("images/16/help2.png")),
                               text("menu.help") + QStringLiteral("..."), this, [this] { handleHelp(); });
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    helpItem->setObjectName(QStringLiteral("Help"));
    popup = new QMenu(this);
    popup->setObjectName(QLatin1String(POPUP_NAME));
    lotm = new ListOfDiscoveredTopicsModel(labels, this);
    table = new QTableView;
    table->setObjectName(QStringLiteral("dialog.topics"));
    table->setModel(lotm);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected because Open works on all of them; Select uses just the
    // topmost.
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->verticalHeader()->hide();
    table->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    table->setItemDelegate(new GreyOddLineRenderer(layoutDirection() != Qt::RightToLeft, table));
    tableViewport_ = table->viewport();
    // Both objects are watched because a Qt item view gets key events itself, while mouse and
    // context menu events arrive at its viewport.
    table->installEventFilter(this);
    tableViewport_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(bar);
    layout->addWidget(buildDockingLayout(), 1);
}

ListOfDiscoveredTopicsDialog::~ListOfDiscoveredTopicsDialog() {
    // The docks destroy the table: its events while it goes must not reach this dialog any more.
    table->removeEventFilter(this);
    // The guarded pointer turns null if the viewport has been destroyed already, and then there is
    // no filter left to remove.
    if (tableViewport_)
        tableViewport_->removeEventFilter(this);
    delete controlLOQD; // docks before the areas that show them
}

// The toolbar (Open, Help) on the main window's toolbar side and the table in a locked "Topics" tab.
QWidget* ListOfDiscoveredTopicsDialog::buildDockingLayout() {
    // The controller is created without a parent, so the destructor has to delete it.
    controlLOQD = new DockController;
    controlLOQD->setTheme(DockController::THEME_ECLIPSE);
    DockContentArea* base = controlLOQD->createContentArea(QStringLiteral("base"), this);
    DockWorkingArea* work = controlLOQD->createWorkingArea(QStringLiteral("work"));
    DockGrid grid;
    grid.add(0, 0, 100, 100, work);
    base->deploy(grid);
    // The toolbar side is read from the preferences while the dialog is being built, so a later
    // change shows up only in a newly opened dialog.
    const auto side = DockToolbarLocation::sideOf(GuiPreferences(UserPreferences::MAIN_CLASS).getMainToolbarPosition());
    openTopicCButton = new MyCButton(text("button.open"), Anchor::getIcon(QStringLiteral("images/24/opentopic.png")),
                                     QString::fromLatin1(ListOfDiscoveredTopicsDialog::OpenQCmd), true, this);
    helpTextCButton = new MyCButton(text("menu.help"), Anchor::getIcon(QStringLiteral("images/24/help.png")),
                                    QString::fromLatin1(CmdsConstants::Help), true, this);
    openTopicCButton->setObjectName(QStringLiteral("OpenQ"));
    helpTextCButton->setObjectName(QStringLiteral("Help"));
    DF_TB_Utils::addItemToToolbar(*controlLOQD, DockToolbarLocation::at(side, 0), 1, openTopicCButton);
    DF_TB_Utils::addSeparatorToToolbar(*controlLOQD, DockToolbarLocation::at(side, 1), 2);
    DF_TB_Utils::addItemToToolbar(*controlLOQD, DockToolbarLocation::at(side, 2), 3, helpTextCButton);
    listQDock = new MultipleDock(text("dialog.topics"), Anchor::getIcon(QStringLiteral("images/16/topic.png")), table);
    listQDock->setLocked();
    listQDock->setRemoveOnClose(false);
    work->show(listQDock);
    listQDock->toFront();
    return base;
}

// A failure to open the guide is logged and shown to the user here, since the callers, a menu
// entry and actionPerformed, do not catch exceptions.
void ListOfDiscoveredTopicsDialog::handleHelp() {
    try {
        UserGuide::open(labels);
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        Logger::log(QStringLiteral("Error: ") + message);
        StandardBoxes::showMessage({this, message, text("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr, 0});
    }
}

// Clearing first lets setTopicStrings run again without doubling the entries. Open is added only
// if its listener is already set, which is why the listeners come first.
void ListOfDiscoveredTopicsDialog::addPopup() {
    popup->clear();
    popup->addAction(text("button.select"), this, [this] { handleSelectButton(); });
    if (al_MTF_OQ)
        popup->addAction(Anchor::getIcon(QStringLiteral("images/16/opentopic.png")), text("button.open"), this,
                         [this] { handleOpenButton(); });
    popup->addAction(Anchor::getIcon(QStringLiteral("images/16/exit.gif")), text("button.close"), this,
                     [this] { dialogCleanUp(); });
}

void ListOfDiscoveredTopicsDialog::setTopicStrings(const QStringList& topics) {
    addPopup();
    if (!al_MTF_OQ && openMenu) {
        // No Open listener: Open is offered nowhere.
        openMenu->setVisible(false);
        openMenu->setEnabled(false);
    }
    QStringList sorted = topics;
    // QString compares by character code, so capitals sort before small letters: "Zeta" comes
    // ahead of "alpha". Duplicates are kept as separate rows.
    std::sort(sorted.begin(), sorted.end());
    ListOfDiscoveredTopicsModel::Rows rows;
    for (const QString& t : sorted)
        rows.append({t});
    lotm->setTableData(rows);
    table->setFocus();
    // An empty list has no row 0 to select or scroll to.
    if (!sorted.isEmpty()) {
        table->selectRow(0);
        table->scrollTo(lotm->index(0, 0));
    }
}

void ListOfDiscoveredTopicsDialog::warnTableIsEmpty() {
    StandardBoxes::showMessage(
        {this, text("popup.discoveredtopicstableisempty") + QLatin1Char('\n') + text("popup.usediscovertopic"),
         text("popup.warning"), StandardBoxes::INFORMATION_MESSAGE, nullptr, 0});
}

// The selection model promises no particular order, so the rows are sorted; first() is then the
// topmost selected row, and Open goes through the topics from top to bottom.
QList<int> ListOfDiscoveredTopicsDialog::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& i : table->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Returns true after telling the user that nothing is selected, which is the caller's sign to
// stop.
bool ListOfDiscoveredTopicsDialog::warnNothingSelected() {
    if (!selectedRows().isEmpty())
        return false;
    StandardBoxes::showMessage(
        {this, text("popup.selectitem"), text("popup.warning"), StandardBoxes::INFORMATION_MESSAGE, nullptr, 0});
    return true;
}

// The name is stored and the dialog closed before the listener runs, so anything the listener
// opens does not appear behind this dialog. The name is handed over untrimmed, unlike in Open.
void ListOfDiscoveredTopicsDialog::handleSelectButton() {
    if (warnNothingSelected())
        return;
    topicString = lotm->getValueAt(selectedRows().first(), 0).toString();
    dialogCleanUp();
    if (al)
        al->actionPerformed(ActionEvent(this, QLatin1String(COMMAND)));
}

// The row list is a copy made before the loop, so a listener that changes the selection does not
// disturb it. Each event carries the trimmed topic as its command, and topicString ends up holding
// the last one opened.
void ListOfDiscoveredTopicsDialog::handleOpenButton() {
    if (warnNothingSelected())
        return;
    for (int row : selectedRows()) {
        topicString = lotm->getValueAt(row, 0).toString();
        if (al_MTF_OQ)
            al_MTF_OQ->actionPerformed(ActionEvent(this, topicString.trimmed()));
    }
}

void ListOfDiscoveredTopicsDialog::dialogCleanUp() {
    close();
}

// Characters typed within CHAR_DELTA of the previous one extend the search text; a longer pause
// starts a new one. With "h" at 5000 ms and "o" at 5600 the search is for "ho"; "m" at 6700 starts
// afresh, as 5600 + 1000 is less than 6700. A gap of exactly 1000 ms still extends.
void ListOfDiscoveredTopicsDialog::typeAhead(QChar c, qint64 nowMs) {
    if (m_time + CHAR_DELTA < nowMs)
        m_key.clear();
    m_time = nowMs;
    m_key += c.toCaseFolded();
    // If no row matches, the selection stays empty and the search text is kept, so further quick
    // typing cannot match either until a pause resets it.
    table->clearSelection();
    for (int row = 0; row < lotm->getRowCount(); ++row)
        if (lotm->getValueAt(row, 0).toString().toCaseFolded().startsWith(m_key)) {
            table->selectRow(row);
            table->scrollTo(lotm->index(row, 0));
            return;
        }
}

// Returning true stops the event from reaching the table, which would otherwise run its own key
// handling as well. Events not handled here go on to QDialog.
bool ListOfDiscoveredTopicsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            dialogCleanUp();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            handleSelectButton();
            return true;
        }
        // Arrow keys carry no text and Ctrl+A yields a control character, so both pass through to
        // the table. Space is printable and therefore becomes part of the search.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            typeAhead(key->text().at(0), QDateTime::currentMSecsSinceEpoch());
            return true;
        }
    }
    if (watched == tableViewport_) {
        if (event->type() == QEvent::ContextMenu) {
            popup->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        // Works like Select, but names the table as the event source. With nothing selected the
        // event is passed on and no message appears.
        if (event->type() == QEvent::MouseButtonDblClick && !selectedRows().isEmpty()) {
            topicString = lotm->getValueAt(selectedRows().first(), 0).toString();
            dialogCleanUp();
            if (al)
                al->actionPerformed(ActionEvent(table, QLatin1String(COMMAND)));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The minimum width depends on the layout direction: a left-to-right dialog of 700 x 800 is
// widened to 750 x 800. The second resize event meets both limits, so the calls end there.
void ListOfDiscoveredTopicsDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int minWidth = layoutDirection() == Qt::RightToLeft ? MIN_WIDTH_RTL : MIN_WIDTH;
    if (width() < minWidth || height() < MIN_HEIGHT)
        resize(std::max(width(), minWidth), std::max(height(), MIN_HEIGHT));
}

// A toolbar button's own command takes precedence over the one in the event. For any other source,
// or none, the cast gives null and the event's command is used; an unknown command is just logged.
void ListOfDiscoveredTopicsDialog::actionPerformed(const ActionEvent& event) {
    const auto* button = qobject_cast<const MyCButton*>(event.getSource());
    const QString cmd = button ? button->getActionCommand() : event.getActionCommand();
    if (cmd == QLatin1String(CmdsConstants::Select))
        handleSelectButton();
    else if (cmd == QLatin1String(ListOfDiscoveredTopicsDialog::OpenQCmd))
        handleOpenButton();
    else if (cmd == QLatin1String(CmdsConstants::CloseCmd))
        dialogCleanUp();
    else if (cmd == QLatin1String(CmdsConstants::Help))
        handleHelp();
    else
        Logger::log(QStringLiteral("ListOfTopicDialog actionPerformed: ") + cmd);
}
