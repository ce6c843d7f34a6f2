/*
 * Builds the main window and keeps one topic view current among its docked tabs. Construction
 * loads the language, tries to open the broker store and lays out side docks around a working
 * area. Opening a topic creates a view, wraps it in a tab and makes it current; the tabs' signals
 * then move the current dock and view, and with them the title, the commands and the side docks.
 * The views share the side docks' models, so these are emptied when a tab closes. A reset tears
 * the content down and builds it again from the preferences.
 */
#include "app/MainTableFrame.h"

#include "handlers/FirstPaintReport.h"

#include "chooser/BrkrGroupPanel.h"

#include "app/LogoBackgroundPaint.h"
#include "app/MyJPanel.h"
#include "app/ProgramExit.h"
#include "app/TopicViewPanel.h"
#include "db/BrokerInfoDB.h"
#include "db/BrokerStoreCheck.h"
#include "images/Anchor.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/StatusModel.h"
#include "objects/TolvexConstants.h"
#include "preferences/LastAccessPreferences.h"
#include "utils/gui/components/FieldValueTable.h"
#include "utils/gui/components/FieldValueTableFit.h"
#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockTabColors.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyColorBridge.h"
#include "utils/gui/dockingframes/SingleDock.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/gui/handlers/WindowFit.h"
#include "utils/gui/renderers/OwnDirectionTextDelegate.h"
#include "utils/handlers/FileDescriptors.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/lang/QtTranslations.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <exception>

namespace {

// Values of bounded length each side dock shows whole: a client id (at most 23 characters), the time of
// day and date of a message, the largest numbers of the header and of the MQTT 5 properties.
const QStringList statusSamples{QString(23, QLatin1Char('0')), QStringLiteral("tcp://localhost:1883")};
const QStringList headerSamples{QStringLiteral("00:00:00.000"), QStringLiteral("0000-00-00"),
                                QStringLiteral("268435455")};
const QStringList propertySamples{QStringLiteral("4294967295"), QStringLiteral("application/json")};

} // namespace

MainTableFrame::MainTableFrame() : gP(UserPreferences::MAIN_CLASS) {
    Logger::log("MainTableFrame()");
    isMac = SystemProperties::getProperty(QStringLiteral("os.name")).toLower().startsWith(QStringLiteral("mac"));
    // Comes before the store is opened, because a failure there is described with labels, and
    // before the first isRightToLeft(), which reads the default locale set here.
    setMyLang(gP.getMyLocale().toQLocale());
    // The pair that resetView() compares with later: the width holds the fixed-width font size,
    // the height the variable-width one.
    savedFontSizes = QSize(gP.getFontFixedWidthSize(), gP.getFontVariableWidthSize());
    Logger::log("Running on thread " + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    // The window is still built without the store; the commands that need it say why it is missing.
    try {
        biDB = std::make_unique<BrokerInfoDB>();
        biDB->openDB();
    } catch (const BrokerStoreUnusable& e) {
        storeFailure_ = BrokerStoreCheck::describe(*labels, e.problem, e.file);
    } catch (const std::exception& e) {
        storeFailure_ = QString::fromUtf8(e.what());
    }
    // A failed open leaves biDB null, and null is what the destructor, the broker dock and
    // dismiss() test for. The reason stays in storeFailure_.
    if (!storeFailure_.isEmpty()) {
        Logger::log("Error: " + storeFailure_);
        biDB.reset();
    }
    Logger::log("isLeftToRight()=" + QString(isRightToLeft() ? "false" : "true"));
    SystemProperties::setProperty(UtilsConstants::BRANTWICK_MASTER_PROGRAM, QStringLiteral("YES"));
    setWindowIcon(Anchor::getIcon("images/tolvex.png"));
    // The design's 1020 x 735 (or the stored size) where the screen has room; the window can be made
    // smaller, its docks and tables scroll.
    const QPoint pos = gP.getMainWindowLocation(0, 0);
    // The size must be set before the docks are built: getBrkrDockMaxWidth() derives the broker
    // panel's width from width().
    resize(WindowFit::bounded(gP.getMainWindowSize(MIN_WIDTH, MIN_HEIGHT), this));
    move(pos);
    // Also before the build, since the docks copy the window's layout direction as they are
    // created.
    setLayoutDirection(isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    commonMainWindow();
    show();
    windowLoaded = true;
}

MainTableFrame::~MainTableFrame() {
    // After dismiss() biDB is already null, so the store is not closed a second time.
    if (biDB)
        biDB->closeDB();
}

bool MainTableFrame::isRightToLeft() const {
    // QLocale() is the default locale set by setMyLang(), so this follows the language and not the
    // window's present layout direction.
    return QLocale().textDirection() == Qt::RightToLeft;
}

// The window and dock titles read labels when they are built, so a change of language also needs
// the rebuild that resetView() makes.
void MainTableFrame::setMyLang(const QLocale& locale) {
    QLocale::setDefault(locale);
    QtTranslations::follow(locale);
    labels = LanguageBundle::load(LanguageBundle::MAIN, locale);
}

void MainTableFrame::createCurrentTitle() {
    currentTitle = labels->getString("tolvex.name");
}

// Shared by the constructor and resetView(). The background is chosen before the layout, because
// createPanelLayout() installs it as soon as the working area exists.
void MainTableFrame::commonMainWindow() {
    createCurrentTitle();
    setWindowTitle(currentTitle);
    buildMenuBar();
    chooseBackground();
    createPanelLayout();
}

// Sets enableBackGround for the life of this layout: while it is false, no picture comes back when
// the last tab closes either.
void MainTableFrame::chooseBackground() {
    enableBackGround = true;
    switch (gP.getBackGroundImageSelection()) {
    case 0:
        backGroundImage = Anchor::getImage(QString::fromLatin1(DEFAULT_BACKGROUND));
        break;
    case 1: {
        const QString file = gP.getUserSelectedImage();
        if (!file.isEmpty() && QFile::exists(file)) {
            // A file that exists but cannot be decoded gives a null image. The background then
            // counts as enabled, but LogoBackgroundPaint returns without drawing.
            backGroundImage = QImage(file);
        } else {
            Logger::log("Image file not found: " + file);
            enableBackGround = false;
        }
        break;
    }
    default:
        enableBackGround = false;
    }
}

void MainTableFrame::createPanelLayout() {
    controlMTF = new DockController(this);
    controlMTF->setTheme(DockController::THEME_ECLIPSE);
    MyColorBridge::install(*controlMTF);
    baseMTF_ = controlMTF->createContentArea("base", this);
    // The docks give the working area what their content leaves: at least half of the width.
    baseMTF_->setSidesFitContent(true);
    setCentralWidget(baseMTF_);
    cwAreaMTF = controlMTF->createWorkingArea("work");
    if (enableBackGround)
        installBackground();
    // The tab in front is the current one once the user switches tabs.
    connect(cwAreaMTF, &DockWorkingArea::currentDockableChanged, this, [this](Dockable* now, Dockable*) {
        // A null dockable means that no tab is in front; the closed handler in listenToTab() deals
        // with the empty area.
        if (now)
            handleFindNextMJP();
    });
    DockGrid grid;
    const int left = uP.getLeftDockWidth();
    const int right = uP.getRightDockWidth();
    Logger::log("uP.getLeftDockWidth=" + QString::number(left) + " uP.getRightDockWidth=" + QString::number(right));
    if (uP.isShowBrkr()) {
        brkrsDockMFT = addSideDock("brkrs", "dialog.mqttbrokers", "images/16/mqtt.png", brokerDockPlace());
        addDockToPosition(grid, brkrsDockMFT, uP.getShowBrkrPosition(), left, right);
    }
    if (uP.isShowStatus()) {
        // The models are created only for docks that are switched on. Otherwise they stay null,
        // and topic views are handed that null.
        sm = new StatusModel(labels, this);
        // The design's 75 pixels (85 on macOS), widened where the font's field names would be cut.
        statusDockMFT = addTableDock("status", "dialog.status", "images/16/Actions-games-difficult-icon.png", sm,
                                     isMac ? 85 : 75, statusSamples);
        addDockToPosition(grid, statusDockMFT, uP.getShowStatusPosition(), left, right);
    }
    // The grid is counted in percent. With left 20 and right 25 the working area starts at 20 and
    // is 55 wide.
    grid.add(left, 0, 100 - left - right, 100, cwAreaMTF);
    if (uP.isShowMH()) {
        mhm = new MHModel(labels, this);
        msgHeaderDockMFT = addTableDock("mqmd", "dialog.messageheader", "images/16/header.png", mhm, 75, headerSamples);
        addDockToPosition(grid, msgHeaderDockMFT, uP.getShowMHPosition(), left, right);
    }
    if (uP.isShowMP()) {
        mpm = new MPModel(labels, this);
        msgPropDockMFT = addTableDock("named_prop", "dialog.messageproperties", "images/16/properties.gif", mpm, 75,
                                      propertySamples);
        addDockToPosition(grid, msgPropDockMFT, uP.getShowMPPosition(), left, right);
    }
    baseMTF_->deploy(grid);
    addToolBar();
    // Where docks share a position, the one raised last ends up in front, so the broker dock comes
    // at the end of the list.
    for (Dockable* dock :
         std::initializer_list<Dockable*>{statusDockMFT, msgPropDockMFT, msgHeaderDockMFT, brkrsDockMFT})
        if (dock)
            dock->toFront();
}

SingleDock* MainTableFrame::addTableDock(const QString& id, const QString& titleKey, const QString& icon,
                                         QAbstractItemModel* model, int leastFieldWidth,
                                         const QStringList& valueSamples) {
    FieldValueTable* table = handleSimpleTableCreation(model);
    // In the reading direction the window has now, so both directions are sized alike.
    table->setLayoutDirection(layoutDirection());
    FieldValueTableFit::apply(table, leastFieldWidth, valueSamples);
    return addSideDock(id, titleKey, icon, table);
}

// Makes a new scroll area at each call, for the first layout and for handleRebuildBrkrDock(), and
// points brkrJSP at it. The caller puts it into the dock.
QWidget* MainTableFrame::brokerDockPlace() {
    brkrJSP = new QScrollArea;
    brkrJSP->setWidgetResizable(true);
    // An always visible bar keeps the width left for the content the same when its height grows or
    // shrinks.
    brkrJSP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    brkrJSP->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    brkrJSP->verticalScrollBar()->setSingleStep(10);
    if (biDB) {
        bgp = new BrkrGroupPanel(biDB.get(), this, true, nullptr, getBrkrDockMaxWidth(), labels);
        // A store that opens but yields no panels ends at the same hint as a missing one.
        // setWidget() hands the panel to the scroll area; an unused panel has to be deleted here.
        if (bgp->getFoldPanelsCount() > 0) {
            brkrJSP->setWidget(bgp);
            bgp->setSelection();
            return brkrJSP;
        }
        delete bgp;
    }
    // Without a readable store the dock says what it is for.
    auto* hint = new QLabel(labels->getString("lbl.brokerdockempty"));
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    // AlignLeading follows the layout direction: left in a left-to-right window, right in a
    // right-to-left one.
    hint->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    hint->setMargin(8);
    brkrJSP->setWidget(hint);
    // handleRebuildBrkrDock() puts this widget into the dock without going through addSideDock(),
    // so the hint's direction is set here too.
    brkrJSP->setLayoutDirection(layoutDirection());
    return brkrJSP;
}

SingleDock* MainTableFrame::addSideDock(const QString& id, const QString& titleKey, const QString& icon,
                                        QWidget* content) {
    content->setLayoutDirection(layoutDirection());
    auto* dock = new SingleDock(id, labels->getString(titleKey), Anchor::getIcon(icon), content);
    dock->setLocked();
    DockTabColors::apply(*dock);
    return dock;
}

// Positions 0 and 1 are the top and bottom of the left column, 2 and 3 those of the right; an
// unknown value lands at the top left. The lower dock gets the height the upper one leaves, so a
// column always adds up to 100. With rightWidth 25 the right column starts at 75.
void MainTableFrame::addDockToPosition(DockGrid& grid, Dockable* dock, int position, int leftWidth, int rightWidth) {
    // The positions already hold the reading direction and the grid's sides are physical, so a
    // right-to-left window is mirrored exactly once.
    switch (position) {
    case 1:
        grid.add(0, LEFT_TOP_HEIGHT, leftWidth, 100 - LEFT_TOP_HEIGHT, dock);
        break;
    case 2:
        grid.add(100 - rightWidth, 0, rightWidth, RIGHT_TOP_HEIGHT, dock);
        break;
    case 3:
        grid.add(100 - rightWidth, RIGHT_TOP_HEIGHT, rightWidth, 100 - RIGHT_TOP_HEIGHT, dock);
        break;
    default:
        grid.add(0, 0, leftWidth, LEFT_TOP_HEIGHT, dock);
        break;
    }
}

// The last return also answers for a dock that is none of the four, so callers must filter first,
// as saveWindowSettings() does.
int MainTableFrame::positionOf(const Dockable* dock) const {
    if (dock == brkrsDockMFT)
        return uP.getShowBrkrPosition();
    if (dock == statusDockMFT)
        return uP.getShowStatusPosition();
    if (dock == msgHeaderDockMFT)
        return uP.getShowMHPosition();
    return uP.getShowMPPosition();
}

FieldValueTable* MainTableFrame::handleSimpleTableCreation(QAbstractItemModel* model) {
    auto* table = new FieldValueTable;
    table->setModel(model);
    // The palette is a copy: changing it has no effect until setPalette() gives it back.
    QPalette palette = table->palette();
    palette.setColor(QPalette::Highlight, TolvexConstants::SLECTION_COLOR);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    table->setPalette(palette);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    // Rows grow where a value wraps, never below the one-line height.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->verticalHeader()->setMinimumSectionSize(table->fontMetrics().height() + 8);
    // A view does not take ownership of its delegate; the table as parent is what deletes it.
    table->setItemDelegate(new OwnDirectionTextDelegate(table));
    // The value column takes the rest of the dock's width, however narrow the dock is; texts wrap there.
    table->horizontalHeader()->setMinimumSectionSize(30);
    table->horizontalHeader()->setDefaultSectionSize(60);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return table;
}

void MainTableFrame::installBackground() {
    // The painter holds its own, implicitly shared copy of the image, so a later change of
    // backGroundImage shows only after another install.
    cwAreaMTF->setBackgroundPainter(LogoBackgroundPaint(backGroundImage));
    cwAreaMTF->update();
}

void MainTableFrame::unInstallBackground() {
    cwAreaMTF->removeBackgroundPainter();
    cwAreaMTF->update();
}

bool MainTableFrame::isBackgroundInstalled() const {
    return cwAreaMTF && cwAreaMTF->hasBackgroundPainter();
}

// Returns the dock's share of the width in whole percent, or 100 for a null or hidden dock.
// Callers that store the result must therefore skip hidden docks first.
int MainTableFrame::getDockWidth(const Dockable* dock) const {
    if (!dock || !dock->isVisible())
        return 100;
    // Rounded, not truncated: the splitter's pixels would otherwise shrink a stored width at every start.
    return qRound(dock->getRelativeWidth() * 100.0);
}

// On the first build the broker dock does not exist yet, because its content is made first, so the
// stored percentage of its side is used; a rebuild measures the real dock. A 1020 pixel window at
// 25 percent gives 255 - 60 = 195.
int MainTableFrame::getBrkrDockMaxWidth() const {
    int percent = isRightToLeft() ? uP.getRightDockWidth() : uP.getLeftDockWidth();
    if (brkrsDockMFT)
        percent = getDockWidth(brkrsDockMFT);
    return width() * percent / 100 - 60;
}

void MainTableFrame::handleRebuildBrkrDock() {
    Logger::log("handleRebuildBrkrDock()");
    // Null when the preferences leave the broker dock out; there is nothing to rebuild then.
    if (!brkrsDockMFT)
        return;
    // The old chooser may be the sender of this notice: it goes once its handlers have returned.
    if (QWidget* old = brkrsDockMFT->takeComponent())
        old->deleteLater();
    brkrsDockMFT->add(brokerDockPlace());
}

void MainTableFrame::paintEvent(QPaintEvent* event) {
    MTFAbstract::paintEvent(event);
    if (firstPaintReported_)
        return;
    // Set before the report, so that a further paint cannot write it again.
    firstPaintReported_ = true;
    // The start-up benchmark: the monotonic time of the first paint, then a normal exit.
    if (FirstPaintReport::write())
        QTimer::singleShot(0, this, [this] { close(); });
}

void MainTableFrame::saveWindowSettings() {
    // Negative values are stored as 0: a window at x = -8 is put at 0 on the next start.
    gP.setMainWindowSize(qMax(0, width()), qMax(0, height()));
    gP.setMainWindowLocation(qMax(0, x()), qMax(0, y()));
    if (!controlMTF)
        return;
    // Each side dock's width counts for the side of its configured position; the later dock wins.
    for (Dockable* dock : controlMTF->getDockables()) {
        // The controller's list holds the topic tabs too, and their widths say nothing about the
        // side columns.
        if (dock != brkrsDockMFT && dock != statusDockMFT && dock != msgHeaderDockMFT && dock != msgPropDockMFT)
            continue;
        // A hidden dock would report getDockWidth()'s fallback of 100 and overwrite the stored
        // width of its side.
        if (!dock->isVisible())
            continue;
        const int position = positionOf(dock);
        const int percent = getDockWidth(dock);
        if (position == 0 || position == 1)
            uP.setLeftDockWidth(percent);
        else
            uP.setRightDockWidth(percent);
    }
}

void MainTableFrame::removePreferences() {
    mqttP.removePreferences();
    gP.removePreferences();
    uP.removePreferences();
}

// Clears the shown values but keeps the models, which stay attached to their tables. A model is
// null when its dock is switched off.
void MainTableFrame::emptySideDocks() {
    if (sm)
        sm->removeAll();
    if (mhm)
        mhm->removeAll();
    if (mpm)
        mpm->removeAll();
}

// Wraps the view in a tab, wires its signals, shows it and makes it current. The view may be null:
// the tab is still added, and the current view is then looked up among the showing tabs.
void MainTableFrame::addTopicTab(TopicViewPanel* view, const QString& title, bool bringToFront) {
    auto* dock = new MultipleDock(title, Anchor::getIcon("images/16/topic.png"), view);
    dock->setExternalizable(false);
    // A squeezed tab shows its topic (the title is "topic @ profile").
    const qsizetype at = title.lastIndexOf(QStringLiteral(" @ "));
    const QString shortTitle = at > 0 ? title.left(at) : QString();
    if (!shortTitle.isEmpty())
        dock->setShortTitleText(shortTitle);
    // The dock is the context object, so the connection ends with it. The plain view pointer in
    // the lambda is usable because the view is the sender and exists while it emits.
    if (view)
        connect(view, &TopicViewPanel::connectionStateChanged, dock, [this, dock, view, title, shortTitle] {
            const bool off = view->isDisconnected();
            dock->setTitleText(off ? labels->format("tab.disconnected", {title}) : title);
            if (!shortTitle.isEmpty())
                dock->setShortTitleText(off ? labels->format("tab.disconnected", {shortTitle}) : shortTitle);
        });
    DockTabColors::apply(*dock);
    // Wired before show(), so that signals raised by showing the tab are already heard. The
    // listener captures countDMCD for its log lines, so the count goes up afterwards and the first
    // tab logs the starting value.
    listenToTab(dock, view);
    ++countDMCD;
    const QString thread = QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    Logger::log("Before calling with " + title + " on " + thread);
    try {
        cwAreaMTF->show(dock);
    } catch (const std::exception& e) {
        Logger::log("Exception : cwAreaMTF.show : " + QString::fromUtf8(e.what()));
    }
    Logger::log("After (1) calling with " + title + " on " + thread);
    // The picture belongs to the empty working area only; handleFindNextMJP() or
    // handleCloseAllTopics() brings it back when no tab is left.
    if (enableBackGround)
        unInstallBackground();
    if (bringToFront)
        dock->toFront();
    else
        releaseFrontTabFocus();
    // The new view is current at once, also behind the tab in front.
    currentDMCD = dock;
    // Assigned after show() and toFront(), because their signals can run handleFindNextMJP(),
    // which makes the tab in front current instead.
    currentMJP = view;
    if (!currentMJP)
        resetCurrentDFInfo();
    setNewState();
}

// The tab in front gives up the focus to a view opened behind it, so that the user's next click into
// it is a focus change that makes it current again.
void MainTableFrame::releaseFrontTabFocus() {
    // The dock controller and Qt each keep their own record of the focus, so both have to be
    // cleared.
    controlMTF->setFocusedDockable(nullptr);
    QWidget* focus = QApplication::focusWidget();
    // A focus widget outside the working area, such as one in a side dock, keeps the focus.
    if (focus && cwAreaMTF->isAncestorOf(focus))
        focus->clearFocus();
}

// Takes its view from currentMJP and not from a parameter, so openTopic() must set that first.
// Topic "a/b" in profile "local" gets the title "a/b @ local".
void MainTableFrame::createNewDock(const BrokerProfileObject& profile, const OpenTopicAttributes& topic,
                                   bool bringToFront) {
    addTopicTab(currentMJP, topic.getTopicString() + QStringLiteral(" @ ") + profile.brkrProfileName, bringToFront);
}

// Brings the title, the view's displays and the commands in line with currentMJP. Callers set the
// current view first; with none, everything stays as it is.
void MainTableFrame::setNewState() {
    Logger::log("setNewState()");
    if (!currentMJP)
        return;
    currentTitle = currentMJP->getLongTitleName();
    setWindowTitle(currentTitle.isEmpty() ? labels->getString("tolvex.name") : currentTitle);
    currentMJP->updateViews();
    enableButtonsAndItems();
}

// The last showing tab of the working area wins.
void MainTableFrame::resetCurrentDFInfo() {
    if (!controlMTF)
        return;
    // Unlike handleFindNextMJP(), this changes nothing when no tab is showing: the previous
    // current dock and view stay.
    for (Dockable* dock : controlMTF->getDockables()) {
        if (dock->getWorkingArea() != cwAreaMTF || !dock->isShowing())
            continue;
        currentDMCD = dock;
        if (auto* view = qobject_cast<TopicViewPanel*>(dock->getComponent())) {
            currentMJP = view;
            setNewState();
        }
    }
}

// Makes the showing tab current, or puts the window into its empty state when no tab is left. It
// runs when the front tab changes and after a tab has closed.
void MainTableFrame::handleFindNextMJP() {
    Logger::log("handleFindNextMJP() : (1) currentMJP=" + QString(currentMJP ? currentMJP->objectName() : "null"));
    bool found = false;
    if (controlMTF) {
        for (Dockable* dock : controlMTF->getDockables()) {
            if (dock->getWorkingArea() != cwAreaMTF || !dock->isVisible())
                continue;
            // A tab hidden behind another one is visible but not showing. It still counts as open,
            // so the window is not taken for empty while tabs switch.
            found = true;
            if (!dock->isShowing())
                continue;
            currentDMCD = dock;
            if (auto* view = qobject_cast<TopicViewPanel*>(dock->getComponent())) {
                currentMJP = view;
                setNewState(); // its updateViews refreshes the status dock too
            }
        }
    }
    // Dock and view are cleared together, because a leftover pointer would make the next command
    // act on a closed tab.
    if (!found) {
        currentDMCD = nullptr;
        currentMJP = nullptr;
        currentTitle.clear();
        disableButtonsAndItems();
        emptySideDocks();
        if (enableBackGround && cwAreaMTF)
            installBackground();
    }
    Logger::log("handleFindNextMJP() : (2) currentMJP=" + QString(currentMJP ? currentMJP->objectName() : "null"));
}

// The listener of one topic tab: closing stops its view's worker (without waiting for it) and empties
// the side docks; the showing tab, or the window's empty state, follows. A tab that gains the focus
// becomes current.
void MainTableFrame::listenToTab(Dockable* dock, TopicViewPanel* view) {
    const int index = countDMCD;
    // The handlers can run after the view has been destroyed; the guarded pointer is null by then,
    // where a plain one would dangle.
    const QPointer<TopicViewPanel> guarded(view);
    connect(dock, &Dockable::closing, this, [this, guarded, index](Dockable* closing) {
        Logger::log("[" + QString::number(index) + "] MyDockableListener: closing");
        if (guarded)
            guarded->stopPlease();
        emptySideDocks();
        // Closing a tab that is not current leaves the current one alone. The side docks are
        // emptied in both cases, and the closed handler fills them again through setNewState() of
        // the showing tab.
        if (currentDMCD == closing) {
            currentDMCD = nullptr;
            currentMJP = nullptr;
            currentTitle.clear();
        }
    });
    connect(dock, &Dockable::focusGained, this, [this, guarded](Dockable* gained) {
        if (!guarded || gained->getWorkingArea() != cwAreaMTF)
            return;
        currentDMCD = gained;
        currentMJP = guarded;
        setNewState();
    });
    connect(dock, &Dockable::closed, this, [this](Dockable*) { handleFindNextMJP(); });
}

void MainTableFrame::openTopic(const BrokerProfileObject& profile, const OpenTopicAttributes& topic, bool remember,
                               bool bringToFront) {
    // A tab needs descriptors for its connection and its worker: without them it would only look open.
    if (!FileDescriptors::checkRoom(*labels, this))
        return;
    // The store and the models are passed as plain pointers and remain the window's. Each of them
    // may be null: the store when it failed to open, a model when its dock is switched off.
    auto* view = new MyJPanel(topic, profile, biDB.get(), mhm, mpm, sm, labels, this, this);
    view->setLayoutDirection(layoutDirection());
    // Must come before createNewDock(), which reads the view from here.
    currentMJP = view;
    createNewDock(profile, topic, bringToFront);
    if (remember)
        saveOTA(profile, topic);
}

// The topic goes first in the profile's recent topics; an older entry of the same topic string goes.
void MainTableFrame::saveOTA(const BrokerProfileObject& profile, const OpenTopicAttributes& topic) {
    const LastAccessPreferences lap(profile.brkrProfileName);
    // With a, b, c stored, opening b writes b, a, c. Empty slots and entries without a topic
    // string are dropped on the way.
    LastAccessPreferences::TopicSlots topics{topic};
    for (const auto& old : lap.getLastAccessedTopics())
        if (old && !old->getTopicString().isEmpty() && old->getTopicString() != topic.getTopicString())
            topics.push_back(old);
    lap.setLastAccessedTopics(topics);
}

void MainTableFrame::handleCloseTopic() {
    if (currentDMCD)
        currentDMCD->setVisible(false);
}

void MainTableFrame::handleCloseAllTopics() {
    Logger::log("handleCloseAllTopics(): docks=" + QString::number(controlMTF ? controlMTF->getCDockableCount() : 0));
    if (!controlMTF)
        return;
    // A list of its own, because removeDockable() changes the controller's while the loop runs.
    const QList<Dockable*> docks = controlMTF->getDockables();
    for (auto it = docks.crbegin(); it != docks.crend(); ++it) {
        Dockable* dock = *it;
        // Side docks belong to no working area, so they give a null view here and survive.
        auto* view = dock->getWorkingArea() ? qobject_cast<TopicViewPanel*>(dock->getComponent()) : nullptr;
        if (!view)
            continue;
        currentDMCD = dock;
        currentMJP = view;
        view->stopPlease();
        // The tab's own listener must not run its steps a second time.
        disconnect(dock, nullptr, this, nullptr);
        controlMTF->removeDockable(dock);
    }
    // Cleared after the loop: the working area's own signal is still connected and can make a
    // remaining tab current while others are removed.
    currentDMCD = nullptr;
    currentMJP = nullptr;
    currentTitle.clear();
    emptySideDocks();
    if (enableBackGround)
        installBackground();
    disableButtonsAndItems();
}

// Rebuilds the window's content in place after settings have changed. Open topics are closed and
// not reopened. With applyBounds the stored size and location are used, otherwise the window keeps
// its present ones.
void MainTableFrame::resetView(bool applyBounds) {
    Logger::log("resetView(" + QString(applyBounds ? "true" : "false") + ")");
    handleCloseAllTopics();
    hide();
    // takeCentralWidget() gives up the window's ownership, so the old content has to be deleted by
    // hand.
    QWidget* oldContent = takeCentralWidget();
    delete controlMTF;
    delete oldContent;
    controlMTF = nullptr;
    baseMTF_ = nullptr;
    cwAreaMTF = nullptr;
    // The rebuild depends on these nulls: a dock now switched off must test as absent, and
    // getBrkrDockMaxWidth() must use the stored percentage instead of measuring a deleted dock.
    brkrsDockMFT = statusDockMFT = msgHeaderDockMFT = msgPropDockMFT = nullptr;
    brkrJSP = nullptr;
    // The models go after the content whose tables show them, and before createPanelLayout() makes
    // new ones.
    delete sm;
    delete mhm;
    delete mpm;
    sm = nullptr;
    mhm = nullptr;
    mpm = nullptr;
    commandItems_.clear();
    commandButtons_.clear();
    // Reloads the texts for the present default locale, so a new language must have been made the
    // default before this call.
    setMyLang(QLocale());
    if (applyBounds) {
        resize(WindowFit::bounded(gP.getMainWindowSize(MIN_WIDTH, MIN_HEIGHT), this));
        move(gP.getMainWindowLocation(0, 0));
    }
    const QSize fonts(gP.getFontFixedWidthSize(), gP.getFontVariableWidthSize());
    // The fonts are adjusted only if one of the two sizes changed: going from 12 and 13 to 12 and
    // 14 does it, an unchanged pair does not.
    if (fonts != savedFontSizes) {
        FontUtils::handleAdjustFontRemoveBold(fonts.height());
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_SIZE, QString::number(fonts.width()));
        savedFontSizes = fonts;
    }
    setLayoutDirection(isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    commonMainWindow();
    show();
}

void MainTableFrame::closeEvent(QCloseEvent* event) {
    // Qt must not close the window itself: dismiss() ends the program instead. The settings are
    // saved before that, while the docks can still be measured.
    event->ignore();
    handleCloseAllTopics();
    saveWindowSettings();
    dismiss();
}

void MainTableFrame::dismiss() {
    if (biDB)
        biDB->closeDB();
    // The reset keeps the destructor from closing the store again, should it still run after this.
    biDB.reset();
    SystemProperties::clearProperty(UtilsConstants::BRANTWICK_MASTER_PROGRAM);
    ProgramExit::end(0);
}
