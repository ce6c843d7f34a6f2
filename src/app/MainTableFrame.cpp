#include "app/MainTableFrame.h"

#include "dock/BrkrGroupPanel.h"

#include "app/LogoBackgroundPaint.h"
#include "app/ProgramExit.h"
#include "app/TopicViewPanel.h"
#include "db/BrokerInfoDB.h"
#include "images/Anchor.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/StatusModel.h"
#include "objects/TolvexConstants.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <exception>

#include <time.h>

namespace {

// The clock the start-up benchmark reads too, so both sides compare.
qint64 monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The field column as wide as its names, from least up to 170 pixels; longer names are elided.
void fitFieldColumn(QTableView* table, int least) {
    table->resizeColumnToContents(0);
    table->setColumnWidth(0, qBound(least, table->columnWidth(0), 170));
}

} // namespace

MainTableFrame::MainTableFrame() : gP(UserPreferences::MAIN_CLASS) {
    Logger::log("MainTableFrame()");
    isMac = SystemProperties::getProperty(QStringLiteral("os.name")).toLower().startsWith(QStringLiteral("mac"));
    setMyLang(gP.getMyLocale().toQLocale());
    savedFontSizes = QSize(gP.getFontFixedWidthSize(), gP.getFontVariableWidthSize());
    Logger::log("Running on thread " + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    try {
        biDB = std::make_unique<BrokerInfoDB>();
        biDB->openDB();
    } catch (const std::exception& e) {
        // The window is still built; the store's users get empty results.
        Logger::log("Error: " + QString::fromUtf8(e.what()));
    }
    Logger::log("isLeftToRight()=" + QString(isRightToLeft() ? "false" : "true"));
    SystemProperties::setProperty(UtilsConstants::BRANTWICK_MASTER_PROGRAM, QStringLiteral("YES"));
    setWindowIcon(Anchor::getIcon("images/tolvex.png"));
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    const QSize size = gP.getMainWindowSize(MIN_WIDTH, MIN_HEIGHT);
    const QPoint pos = gP.getMainWindowLocation(0, 0);
    resize(size.expandedTo(QSize(MIN_WIDTH, MIN_HEIGHT)));
    move(pos);
    setLayoutDirection(isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    commonMainWindow();
    show();
    windowLoaded = true;
}

MainTableFrame::~MainTableFrame() {
    if (biDB)
        biDB->closeDB();
}

bool MainTableFrame::isRightToLeft() const {
    return QLocale().textDirection() == Qt::RightToLeft;
}

void MainTableFrame::setMyLang(const QLocale& locale) {
    QLocale::setDefault(locale);
    labels = LanguageBundle::load(LanguageBundle::MAIN, locale);
}

void MainTableFrame::createCurrentTitle() {
    currentTitle = labels->getString("tolvex.name");
}

void MainTableFrame::commonMainWindow() {
    createCurrentTitle();
    setWindowTitle(currentTitle);
    buildMenuBar();
    chooseBackground();
    createPanelLayout();
}

void MainTableFrame::chooseBackground() {
    enableBackGround = true;
    switch (gP.getBackGroundImageSelection()) {
    case 0:
        backGroundImage = Anchor::getImage("images/mouse_green.gif");
        break;
    case 1: {
        const QString file = gP.getUserSelectedImage();
        if (!file.isEmpty() && QFile::exists(file)) {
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
    cwAreaMTF = new LogoBackgroundPaint(this);
    cwAreaMTF->setObjectName("work");
    setCentralWidget(cwAreaMTF);
    if (enableBackGround)
        cwAreaMTF->installBackground(backGroundImage);
    // Tabs announce themselves through the tab widget: a closed tab stops its view.
    connect(cwAreaMTF, &QTabWidget::tabCloseRequested, this, [this](int index) {
        cwAreaMTF->setCurrentIndex(index);
        handleCloseTopic();
    });
    connect(cwAreaMTF, &QTabWidget::currentChanged, this, [this](int) {
        currentMJP = qobject_cast<TopicViewPanel*>(cwAreaMTF->currentWidget());
        if (currentMJP)
            enableButtonsAndItems();
    });
    setDockOptions(QMainWindow::AnimatedDocks);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    Logger::log("uP.getLeftDockWidth=" + QString::number(uP.getLeftDockWidth()) +
                " uP.getRightDockWidth=" + QString::number(uP.getRightDockWidth()));

    if (uP.isShowBrkr()) {
        brkrsDockMFT = addSideDock("brkrs", "dialog.mqttbrokers", "images/16/mqtt.png", brokerDockPlace());
        addDockToPosition(brkrsDockMFT, uP.getShowBrkrPosition());
    }
    if (uP.isShowStatus()) {
        sm = new StatusModel(labels, this);
        // The design's 75 pixels (85 on macOS), widened where the font's field names would be cut.
        statusDockMFT = addTableDock("status", "dialog.status", "images/16/Actions-games-difficult-icon.png", sm,
                                     isMac ? 85 : 75, uP.getShowStatusPosition());
    }
    if (uP.isShowMH()) {
        mhm = new MHModel(labels, this);
        msgHeaderDockMFT =
            addTableDock("mqmd", "dialog.messageheader", "images/16/header.png", mhm, 75, uP.getShowMHPosition());
    }
    if (uP.isShowMP()) {
        mpm = new MPModel(labels, this);
        msgPropDockMFT = addTableDock("named_prop", "dialog.messageproperties", "images/16/properties.gif", mpm, 75,
                                      uP.getShowMPPosition());
    }
    addToolBar();
    for (QDockWidget* dock : {statusDockMFT, msgPropDockMFT, msgHeaderDockMFT, brkrsDockMFT})
        if (dock)
            dock->raise();
    dockSizesPending = true;
    if (windowLoaded && isVisible())
        QTimer::singleShot(0, this, [this] { applyDockSizes(); });
}

QDockWidget* MainTableFrame::addTableDock(const QString& id, const QString& titleKey, const QString& icon,
                                          QAbstractItemModel* model, int leastFieldWidth, int position) {
    QTableView* table = handleSimpleTableCreation(model);
    fitFieldColumn(table, leastFieldWidth);
    QDockWidget* dock = addSideDock(id, titleKey, icon, table);
    addDockToPosition(dock, position);
    return dock;
}

QWidget* MainTableFrame::brokerDockPlace() {
    brkrJSP = new QScrollArea;
    brkrJSP->setWidgetResizable(true);
    brkrJSP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    brkrJSP->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    brkrJSP->verticalScrollBar()->setSingleStep(10);
    if (biDB) {
        bgp = new BrkrGroupPanel(biDB.get(), this, true, nullptr, getBrkrDockMaxWidth(), labels);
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
    hint->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    hint->setMargin(8);
    brkrJSP->setWidget(hint);
    return brkrJSP;
}

QWidget* MainTableFrame::dockTitle(const QString& text, const QString& icon) {
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(5);
    auto* picture = new QLabel;
    picture->setPixmap(Anchor::getPixmap(icon));
    auto* title = new QLabel(text);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(picture);
    layout->addWidget(title, 1);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, TolvexConstants::TAB_COLOR);
    bar->setPalette(palette);
    return bar;
}

QDockWidget* MainTableFrame::addSideDock(const QString& id, const QString& titleKey, const QString& icon,
                                         QWidget* content) {
    auto* dock = new QDockWidget(labels->getString(titleKey), this);
    dock->setObjectName(id);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock->setTitleBarWidget(dockTitle(dock->windowTitle(), icon));
    dock->setWindowIcon(Anchor::getIcon(icon));
    content->setLayoutDirection(layoutDirection());
    dock->setWidget(content);
    return dock;
}

int MainTableFrame::sideOf(int position) const {
    // The positions already hold the reading direction, and Qt's dock areas are physical sides, so a
    // right-to-left window is mirrored exactly once.
    const bool left = position == 0 || position == 1 || position < 0 || position > 3;
    return left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
}

void MainTableFrame::addDockToPosition(QDockWidget* dock, int position) {
    if (position < 0 || position > 3)
        position = 0;
    dock->setProperty("tolvexPosition", position);
    const auto area = static_cast<Qt::DockWidgetArea>(sideOf(position));
    // The first dock of a side takes it; the top cell goes above the bottom one; one cell is shared.
    QDockWidget* sameCell = nullptr;
    QDockWidget* otherCell = nullptr;
    for (QDockWidget* other : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == dock || !other->property("tolvexPosition").isValid())
            continue;
        const int otherPosition = other->property("tolvexPosition").toInt();
        if (otherPosition == position && !sameCell)
            sameCell = other;
        else if (sideOf(otherPosition) == area && !otherCell)
            otherCell = other;
    }
    if (sameCell) {
        tabifyDockWidget(sameCell, dock);
        return;
    }
    addDockWidget(area, dock);
    if (otherCell) {
        const bool top = position == 0 || position == 2;
        if (top) {
            // splitDockWidget puts the second below the first: take the other one out and back in.
            removeDockWidget(otherCell);
            splitDockWidget(dock, otherCell, Qt::Vertical);
            otherCell->show();
        } else {
            splitDockWidget(otherCell, dock, Qt::Vertical);
        }
    }
}

QTableView* MainTableFrame::handleSimpleTableCreation(QAbstractItemModel* model) {
    auto* table = new QTableView;
    table->setModel(model);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Highlight, TolvexConstants::SLECTION_COLOR);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    table->setPalette(palette);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return table;
}

void MainTableFrame::applyDockSizes() {
    dockSizesPending = false;
    const int w = width();
    const int h = height();
    const int leftWidth = w * uP.getLeftDockWidth() / 100;
    const int rightWidth = w * uP.getRightDockWidth() / 100;
    QList<QDockWidget*> horizontal;
    QList<int> widths;
    QList<QDockWidget*> vertical;
    QList<int> heights;
    for (QDockWidget* dock : {brkrsDockMFT, statusDockMFT, msgHeaderDockMFT, msgPropDockMFT}) {
        if (!dock)
            continue;
        const int position = dock->property("tolvexPosition").toInt();
        const bool left = position == 0 || position == 1;
        horizontal << dock;
        widths << (left ? leftWidth : rightWidth);
        const int topShare = left ? LEFT_TOP_HEIGHT : RIGHT_TOP_HEIGHT;
        const bool top = position == 0 || position == 2;
        vertical << dock;
        heights << h * (top ? topShare : 100 - topShare) / 100;
    }
    resizeDocks(horizontal, widths, Qt::Horizontal);
    resizeDocks(vertical, heights, Qt::Vertical);
}

int MainTableFrame::getDockWidth(const QDockWidget* dock) const {
    if (!dock || !dock->isVisible() || width() <= 0)
        return 100;
    // Rounded, not truncated: the splitter's pixels would otherwise shrink a stored width at every start.
    return qRound(dock->width() * 100.0 / width());
}

int MainTableFrame::getBrkrDockMaxWidth() const {
    int percent = isRightToLeft() ? uP.getRightDockWidth() : uP.getLeftDockWidth();
    if (brkrsDockMFT)
        percent = getDockWidth(brkrsDockMFT);
    return width() * percent / 100 - 60;
}

void MainTableFrame::handleRebuildBrkrDock() {
    Logger::log("handleRebuildBrkrDock()");
    if (!brkrJSP)
        return;
    // The old chooser may be the sender of this notice: it goes once its handlers have returned.
    if (QWidget* old = brkrsDockMFT->widget()) {
        brkrsDockMFT->setWidget(nullptr);
        old->hide();
        old->deleteLater();
    }
    brkrsDockMFT->setWidget(brokerDockPlace());
    brkrJSP->setLayoutDirection(layoutDirection());
}

void MainTableFrame::showEvent(QShowEvent* event) {
    MTFAbstract::showEvent(event);
    if (dockSizesPending)
        QTimer::singleShot(0, this, [this] { applyDockSizes(); });
}

void MainTableFrame::paintEvent(QPaintEvent* event) {
    MTFAbstract::paintEvent(event);
    if (firstPaintReported)
        return;
    firstPaintReported = true;
    // The start-up benchmark: the monotonic time of the first paint, then a normal exit.
    const QString file = qEnvironmentVariable("TOLVEX_FIRST_PAINT_FILE");
    if (file.isEmpty())
        return;
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray::number(monotonicNanoseconds()));
    out.close();
    QTimer::singleShot(0, this, [this] { close(); });
}

void MainTableFrame::saveWindowSettings() {
    gP.setMainWindowSize(qMax(0, width()), qMax(0, height()));
    gP.setMainWindowLocation(qMax(0, x()), qMax(0, y()));
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dock != brkrsDockMFT && dock != statusDockMFT && dock != msgHeaderDockMFT && dock != msgPropDockMFT)
            continue;
        const int position = dock->property("tolvexPosition").toInt();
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

void MainTableFrame::emptySideDocks() {
    if (sm)
        sm->removeAll();
    if (mhm)
        mhm->removeAll();
    if (mpm)
        mpm->removeAll();
}

void MainTableFrame::addTopicTab(TopicViewPanel* view, const QString& title, bool bringToFront) {
    ++countDMCD;
    const int index = cwAreaMTF->addTab(view, title);
    cwAreaMTF->unInstallBackground();
    if (bringToFront || cwAreaMTF->count() == 1)
        cwAreaMTF->setCurrentIndex(index);
    currentMJP = qobject_cast<TopicViewPanel*>(cwAreaMTF->currentWidget());
    enableButtonsAndItems();
}

void MainTableFrame::openTopic(const BrokerProfileObject&, const OpenTopicAttributes&, bool, bool) {
    // Opening a topic needs the topic view; the command stays disabled until it is part of the program.
    notAvailable(QStringLiteral("OpenTopic"));
}

void MainTableFrame::handleCloseTopic() {
    auto* view = qobject_cast<TopicViewPanel*>(cwAreaMTF->currentWidget());
    if (!view)
        return;
    view->stopPlease();
    emptySideDocks();
    cwAreaMTF->removeTab(cwAreaMTF->indexOf(view));
    view->deleteLater();
    currentMJP = qobject_cast<TopicViewPanel*>(cwAreaMTF->currentWidget());
    if (currentMJP) {
        enableButtonsAndItems();
        return;
    }
    disableButtonsAndItems();
    if (enableBackGround)
        cwAreaMTF->installBackground(backGroundImage);
}

void MainTableFrame::handleCloseAllTopics() {
    Logger::log("handleCloseAllTopics(): tabs=" + QString::number(cwAreaMTF ? cwAreaMTF->count() : 0));
    if (!cwAreaMTF)
        return;
    for (int i = cwAreaMTF->count() - 1; i >= 0; --i) {
        auto* view = qobject_cast<TopicViewPanel*>(cwAreaMTF->widget(i));
        if (!view)
            continue;
        currentMJP = view;
        view->stopPlease();
        cwAreaMTF->removeTab(i);
        view->deleteLater();
    }
    currentMJP = nullptr;
    currentTitle.clear();
    emptySideDocks();
    if (enableBackGround)
        cwAreaMTF->installBackground(backGroundImage);
    disableButtonsAndItems();
}

void MainTableFrame::resetView(bool applyBounds) {
    Logger::log("resetView(" + QString(applyBounds ? "true" : "false") + ")");
    handleCloseAllTopics();
    hide();
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        removeDockWidget(dock);
        delete dock;
    }
    brkrsDockMFT = statusDockMFT = msgHeaderDockMFT = msgPropDockMFT = nullptr;
    brkrJSP = nullptr;
    sm = nullptr;
    mhm = nullptr;
    mpm = nullptr;
    if (toolBar_) {
        removeToolBar(toolBar_);
        delete toolBar_;
        toolBar_ = nullptr;
    }
    commandItems.clear();
    delete takeCentralWidget();
    cwAreaMTF = nullptr;
    setMyLang(QLocale());
    if (applyBounds) {
        resize(gP.getMainWindowSize(MIN_WIDTH, MIN_HEIGHT).expandedTo(QSize(MIN_WIDTH, MIN_HEIGHT)));
        move(gP.getMainWindowLocation(0, 0));
    }
    const QSize fonts(gP.getFontFixedWidthSize(), gP.getFontVariableWidthSize());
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
    event->ignore();
    handleCloseAllTopics();
    saveWindowSettings();
    dismiss();
}

void MainTableFrame::dismiss() {
    if (biDB)
        biDB->closeDB();
    biDB.reset();
    SystemProperties::clearProperty(UtilsConstants::BRANTWICK_MASTER_PROGRAM);
    ProgramExit::end(0);
}
