/*
 * Exercises the main window without a broker: its dock layout, stored sizes, reading direction,
 * command states, selection checks, message boxes, language change and exit. Commands go straight
 * into actionPerformed through send, and a fake topic view opened as a tab records which of its
 * handlers the window called. Preferences and the default locale are global and read while a
 * window is built, so a test sets them first and creates the window afterwards, and init puts them
 * back before each test. The end handler is replaced for the whole run and notes exit statuses in
 * a list.
 */
#include "filetools/te/TextEditorFrame.h"
#include "support/BrokerStoreFixture.h"
#include "support/MainTableFrameParts.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingBoxes.h"
#include "support/ShownWhole.h"
#include "support/TestMain.h"

#include "app/LogoBackgroundPaint.h"
#include "app/MainTableFrame.h"
#include "app/ProgramExit.h"
#include "app/StartupDatabases.h"
#include "app/TopicViewPanel.h"
#include "chooser/BrkrGroupPanel.h"
#include "images/ImageDrawing.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/StatusModel.h"
#include "mqtt/hdrs/InquireTopicAtrributes.h"
#include "preferences/PreferenceStore.h"
#include "utils/gui/dialogs/AboutBoxDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/format/UserFormatsDialog.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/lang/LanguageBundle.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <stdexcept>

using namespace tolvex::test;

namespace {

// A topic view with a small table: records which of its commands the window called.
class FakeTopicView : public TopicViewPanel {
public:
    // Four rows are enough for the largest selection used here, three. Whole-row extended
    // selection lets a test select several rows at once.
    FakeTopicView() : model(4, 2) {
        table = new QTableView(this);
        table->setModel(&model);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        (new QVBoxLayout(this))->addWidget(table);
    }
    // Selects the first count rows and nothing else; with 0 the selection is left empty. The Rows
    // flag widens each index of column 0 to the full row, which matters to code that counts only
    // completely selected rows.
    void selectRows(int count) {
        table->clearSelection();
        for (int row = 0; row < count; ++row)
            table->selectionModel()->select(model.index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QTableView* getTable() const override { return table; }
    // Counted in a static as well as in calls, because closing a tab can destroy the view, and the
    // count must still be readable then.
    void stopPlease() override {
        calls << "stopPlease";
        ++stops;
    }
    void updateStatusView() override { calls << "updateStatusView"; }
    bool getFollowTable() const override { return follow; }
    // The flag shows up as a digit in the record, so true is noted as "setFollowTable(1)".
    void setFollowTable(bool f) override {
        follow = f;
        calls << QString("setFollowTable(%1)").arg(f);
    }
    void selectAll() override { calls << "selectAll"; }
    void unSelectAll() override { calls << "unSelectAll"; }
    void handleBackup() override { calls << "handleBackup"; }
    void handleRestore() override { calls << "handleRestore"; }
    void handleOrganizeDiscoveredTopics() override { calls << "handleOrganizeDiscoveredTopics"; }
    void handleImportMessage() override { calls << "handleImportMessage"; }
    void handleExportMessage() override { calls << "handleExportMessage"; }
    void handleCutMessage() override { calls << "handleCutMessage"; }
    void handleCopyMessage() override { calls << "handleCopyMessage"; }
    void handlePasteMessage() override { calls << "handlePasteMessage"; }
    // The call is recorded before the throw, so a test can tell a handler that failed from one
    // that was never reached.
    void handleMessageEdit() override {
        calls << "handleMessageEdit";
        if (failEdit)
            throw std::runtime_error("payload could not be read");
    }
    void handleHexEditMessage() override { calls << "handleHexEditMessage"; }
    void handleXmlEditMessage() override { calls << "handleXmlEditMessage"; }
    void handleInsertMessage() override { calls << "handleInsertMessage"; }
    void handleDuplicateMessage() override { calls << "handleDuplicateMessage"; }
    void handleForwardMessage() override { calls << "handleForwardMessage"; }
    void handleDeleteMessage() override { calls << "handleDeleteMessage"; }
    void handleCompareMsgToFile() override { calls << "handleCompareMsgToFile"; }
    void handlePrint() override { calls << "handlePrint"; }
    void handleReportMessage() override { calls << "handleReportMessage"; }
    void handleFindText(bool first) override { calls << QString("handleFindText(%1)").arg(first); }

    QStandardItemModel model;
    QTableView* table = nullptr;
    QStringList calls;
    bool follow = true;
    bool failEdit = false;
    // Shared by all fake views and not cleared by init, so a test sets it to 0 before the step it
    // counts.
    static inline int stops = 0;
};

// The source is a plain QObject, so the command carried by the event decides; with a toolbar
// button as source, the button's own command would count instead.
void send(MainTableFrame& frame, const QString& command) {
    QObject source;
    frame.actionPerformed(ActionEvent(&source, command));
}

// Rounds to the nearest whole percent: 355 of 500 gives 71. The factor 100.0 keeps the division
// from cutting off the fraction.
int percent(int part, int whole) {
    return qRound(part * 100.0 / whole);
}

} // namespace

class MainTableFrameGuiTest : public QObject {
    Q_OBJECT

    QList<int> endStatuses_;

private slots:
    // Installed once, before any test creates a window. With it in place an Exit is only noted,
    // and the test process runs on to its checks.
    void initTestCase() {
        ProgramExit::setEndHandlerForTests([this](int status) { endStatuses_ << status; });
    }
    // Runs before each data row too. Without it a stored size, a toolbar position or a
    // right-to-left locale set by one test would change the layout the next one measures.
    void init() {
        PreferenceStore::settings().clear();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        endStatuses_.clear();
    }

    void firstStartLayout() {
        MainTableFrame frame;
        // With empty preferences the window falls back to its built-in size and position.
        QCOMPARE(frame.size(), QSize(1020, 735));
        QCOMPARE(frame.pos(), QPoint(0, 0));
        QDockWidget* brokers = frame.dockWidgetById("brkrs");
        QDockWidget* status = frame.dockWidgetById("status");
        QDockWidget* header = frame.dockWidgetById("mqmd");
        QDockWidget* props = frame.dockWidgetById("named_prop");
        QVERIFY(brokers && status && header && props);
        QCOMPARE(frame.dockById("brkrs")->getTitleText(), QString("MQTT Brokers"));
        QCOMPARE(frame.dockById("named_prop")->getTitleText(), QString("Message Properties"));
        // At most the design's shares (21 and 27), the work area at least half (see the work area test).
        QTRY_VERIFY(brokers->width() > 0 && brokers->width() <= frame.width() * 21 / 100 + 2);
        // At a window width of 1020 the limits work out as 214 + 2 pixels for the brokers and 275
        // + 2 for the header. The widths are polled because the docks are still being laid out
        // after the constructor returns.
        QTRY_VERIFY(header->width() > 0 && header->width() <= frame.width() * 27 / 100 + 2);
        // Left column: brokers above status, split 71/29; right column: header above properties, 36/64.
        QCOMPARE(brokers->x(), status->x());
        QVERIFY(brokers->y() < status->y());
        QVERIFY(brokers->x() < workAreaOf(frame)->x());
        QCOMPARE(header->x(), props->x());
        QVERIFY(header->y() < props->y());
        QVERIFY(header->x() > workAreaOf(frame)->x());
        // The heights settle with the widths.
        QTRY_VERIFY(qAbs(percent(brokers->height(), brokers->height() + status->height()) - 71) <= 3);
        // Three points either way are accepted, so 33 to 39 percent passes here and 68 to 74
        // above.
        QTRY_VERIFY(qAbs(percent(header->height(), header->height() + props->height()) - 36) <= 3);
        // The side docks cannot be closed or torn off, so the user cannot lose one of them.
        for (QDockWidget* dock : {brokers, status, header, props})
            QVERIFY(!(dock->features() & (QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable)));
        QCOMPARE(frame.windowTitle(), QString("Tolvex"));
    }

    void storedSizeAndWidthsReadBack() {
        {
            // The preference objects live in a block of their own and are gone before the first
            // window reads the stored values.
            GuiPreferences gP(UserPreferences::MAIN_CLASS);
            gP.setMainWindowSize(1200, 800);
            gP.setMainWindowLocation(30, 40);
            UserPreferences uP;
            uP.setLeftDockWidth(25);
            uP.setRightDockWidth(30);
        }
        // The stored widths are the docks' shares: a dock takes what its content asks for up to that.
        QList<int> first;
        // Each round starts from what the round before saved. The first may store less than 25 and
        // 30, because a dock takes only what it needs; the second supplies the reference, and the
        // third must repeat it exactly.
        for (int start = 0; start < 3; ++start) {
            MainTableFrame frame;
            QCOMPARE(frame.size(), QSize(1200, 800));
            QCOMPARE(frame.pos(), QPoint(30, 40));
            // Read once the docks have settled (the right column may settle a while after the left one,
            // longer on a loaded machine): two reads 100 ms apart agree.
            QList<int> widths;
            // On the first call widths is still empty and cannot equal a list of two, so at least
            // two reads are always made. Agreement alone is not enough: the widths must also lie
            // within the stored shares.
            const auto settled = [&frame, &widths] {
                const QList<int> before = widths;
                QTest::qWait(100);
                widths = {frame.getDockWidth(frame.dockById("brkrs")), frame.getDockWidth(frame.dockById("mqmd"))};
                return widths == before && widths.at(0) <= 25 && widths.at(1) <= 30;
            };
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            // Saved only after the docks have settled; a width caught halfway would become the
            // starting point of the next round.
            frame.saveWindowSettings();
            QCOMPARE(UserPreferences().getLeftDockWidth(), widths.at(0));
            QCOMPARE(UserPreferences().getRightDockWidth(), widths.at(1));
            QCOMPARE(GuiPreferences(UserPreferences::MAIN_CLASS).getMainWindowSize(0, 0), QSize(1200, 800));
            // Read back as stored: from the second start on, a width does not creep.
            if (start == 1)
                first = widths;
            else if (start == 2)
                QCOMPARE(widths, first);
        }
    }

    // Smaller than its opening size for a small screen; the docks and tables scroll.
    void canBeMadeSmaller() {
        // Qt does not let a resize go below a window's minimum size, so getting exactly 800 by 600
        // back shows that the contents do not force a larger minimum. The second resize checks a
        // low but wide window.
        MainTableFrame frame;
        frame.resize(800, 600);
        QCOMPARE(frame.size(), QSize(800, 600));
        frame.resize(1200, 600);
        QCOMPARE(frame.size(), QSize(1200, 600));
    }

    void rightToLeftPlacement() {
        // The locale has to be set before the window is created, since its direction is taken from
        // there.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        MainTableFrame frame;
        QCOMPARE(frame.layoutDirection(), Qt::RightToLeft);
        QDockWidget* brokers = frame.dockWidgetById("brkrs");
        QDockWidget* status = frame.dockWidgetById("status");
        QDockWidget* header = frame.dockWidgetById("mqmd");
        QDockWidget* props = frame.dockWidgetById("named_prop");
        // Mirrored once: brokers and status on the right, properties top left, header below it.
        QVERIFY(brokers->x() > workAreaOf(frame)->x());
        QCOMPARE(status->x(), brokers->x());
        QVERIFY(brokers->y() < status->y());
        QVERIFY(props->x() < workAreaOf(frame)->x());
        QVERIFY(props->y() < header->y());
        // The shares belong to the docks and not to the sides: the properties column keeps its 27
        // percent on the left and the brokers their 21 percent on the right.
        QTRY_VERIFY(props->width() > 0 && props->width() <= frame.width() * 27 / 100 + 2);
        QTRY_VERIFY(brokers->width() > 0 && brokers->width() <= frame.width() * 21 / 100 + 2);
        // No toolbar position is stored here, so this is the default edge for a right-to-left
        // window.
        QCOMPARE(frame.toolbarEdge(), Qt::RightToolBarArea);
    }

    // A toolbar along the top reads from the right under a right-to-left locale, as the menus do.
    void rightToLeftToolbarIsMirrored() {
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        // Position 0 is the top edge. Without it the toolbar would stand at the right edge, where
        // left and right order cannot be seen.
        GuiPreferences(UserPreferences::MAIN_CLASS).setMainToolbarPosition(0);
        MainTableFrame frame;
        frame.show();
        // The buttons get their final places only once the window is shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.toolbarEdge(), Qt::TopToolBarArea);
        QList<MyCButton*> buttons;
        for (MyCButton* b : frame.findChildren<MyCButton*>())
            if (b->getActionCommand() == "OpenTopic" || b->getActionCommand() == "Help")
                buttons << b;
        // One button for each of the two commands. The order in which they are found is not relied
        // on; the next two lines sort out which is which.
        QCOMPARE(buttons.size(), 2);
        MyCButton* open = buttons.at(0)->getActionCommand() == "OpenTopic" ? buttons.at(0) : buttons.at(1);
        MyCButton* help = open == buttons.at(0) ? buttons.at(1) : buttons.at(0);
        // OpenTopic is the first command of the toolbar and Help the last, so in a mirrored bar
        // the first one lies further right. Both positions are mapped to the window, which makes
        // them comparable whatever their parents are.
        QTRY_VERIFY(open->mapTo(&frame, QPoint(0, 0)).x() > help->mapTo(&frame, QPoint(0, 0)).x());
        QVERIFY(open->mapTo(&frame, QPoint(open->width(), 0)).x() > frame.width() / 2);
        QCOMPARE(open->parentWidget()->layoutDirection(), Qt::RightToLeft);
    }

    // The stored numbers run clockwise from the top, 0 to 3. A number outside that range, here 9,
    // must give the top edge.
    void toolbarPosition_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("area");
        QTest::newRow("top") << 0 << int(Qt::TopToolBarArea);
        QTest::newRow("right") << 1 << int(Qt::RightToolBarArea);
        QTest::newRow("bottom") << 2 << int(Qt::BottomToolBarArea);
        QTest::newRow("left") << 3 << int(Qt::LeftToolBarArea);
        QTest::newRow("other") << 9 << int(Qt::TopToolBarArea);
    }
    void toolbarPosition() {
        QFETCH(int, stored);
        QFETCH(int, area);
        GuiPreferences(UserPreferences::MAIN_CLASS).setMainToolbarPosition(stored);
        MainTableFrame frame;
        QCOMPARE(int(frame.toolbarEdge()), area);
        // The commands and their groups are the same at each edge; a bar stands for a separator.
        QCOMPARE(frame.toolbarCommands().join(' '),
                 QString("OpenTopic CloseTopic | Backup Restore | InsertMsg EditMsg ForwardMsg "
                         "DeleteMsg | CutMsg CopyMsg PasteMsg | Find | Print Report | "
                         "Preferences | Help"));
    }

    // A picture that fits is centred: 100 wide in 300 leaves 100 on each side. A wider one is
    // scaled to the area less 5 pixels on each side, so 400 by 200 becomes 290 wide and 200 * 290
    // / 400 = 145 high. The top stays at 25 in each case.
    void pictureRect_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("area");
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("narrower: centred") << QSize(100, 50) << 300 << QRect(100, 25, 100, 50);
        QTest::newRow("as wide") << QSize(300, 50) << 300 << QRect(0, 25, 300, 50);
        QTest::newRow("wider: scaled") << QSize(400, 200) << 300 << QRect(5, 25, 290, 145);
    }
    void pictureRect() {
        QFETCH(QSize, picture);
        QFETCH(int, area);
        QFETCH(QRect, drawn);
        QCOMPARE(LogoBackgroundPaint::pictureRect(picture, area), drawn);
    }

    void backgroundWhileNoTabIsOpen() {
        MainTableFrame frame;
        DockWorkingArea* work = workAreaOf(frame);
        QVERIFY(frame.isEnableBackGround());
        QVERIFY(!frame.getBackGroundImage().isNull());
        QVERIFY(frame.isBackgroundInstalled());
        // Computed from the actual width of the work area, as the picture may be centred or scaled
        // there.
        const QRect drawn = LogoBackgroundPaint::pictureRect(frame.getBackGroundImage().size(), work->width());
        const QImage shown = work->grab().toImage();
        // A point inside the logo mark, which is opaque.
        const QImage picture = frame.getBackGroundImage();
        // Half the picture's height to the right is the middle of the square mark at its left end.
        // The comparison below carries this point over to the drawn size, so it also holds when
        // the picture is scaled down.
        const QPoint inMark(picture.height() / 2, picture.height() / 4);
        QCOMPARE(shown.pixelColor(drawn.topLeft() + QPoint(inMark.x() * drawn.width() / picture.width(),
                                                           inMark.y() * drawn.height() / picture.height())),
                 picture.pixelColor(inMark));

        auto* view = new FakeTopicView;
        frame.addTopicTab(view, "a/b @ local", true);
        // The first tab takes the background away, and closing the last one must bring it back.
        QVERIFY(!frame.isBackgroundInstalled());
        FakeTopicView::stops = 0;
        send(frame, "CloseTopic");
        QCOMPARE(FakeTopicView::stops, 1);
        QTRY_COMPARE(work->count(), 0);
        QVERIFY(frame.isBackgroundInstalled());

        // A user picture is selected whose file does not exist. The window must then do without a
        // background and not fall back to the built-in one. A second window is needed because the
        // choice was made after the first was built.
        GuiPreferences(UserPreferences::MAIN_CLASS).setBackGroundImageSelection(1);
        GuiPreferences(UserPreferences::MAIN_CLASS).setUserSelectedImage("/no/such/picture.png");
        MainTableFrame plain;
        QVERIFY(!plain.isEnableBackGround());
        QVERIFY(!plain.isBackgroundInstalled());
    }

    // The built-in background used to be a card with the initials of a picture's file name ("MG").
    void builtInBackgroundIsTheLogoMarkWithTheName() {
        MainTableFrame frame;
        const QImage picture = frame.getBackGroundImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(picture.width() >= 2 * picture.height()); // the mark with the name beside it
        // The mark takes nine tenths of the height and is centred: with a height of 100 it is 90
        // pixels wide and high and starts at 5, 5. The same arithmetic has to hold in the code
        // that draws the picture.
        const int mark = picture.height() * 9 / 10;
        const int top = (picture.height() - mark) / 2;
        QCOMPARE(picture.copy(top, top, mark, mark), ImageDrawing::logo(mark).convertToFormat(QImage::Format_ARGB32));
        // The name is written right of the mark in the mark's blue.
        int namePixels = 0;
        // Counts the pixels right of the mark that have exactly this blue; a match adds 1.
        // Softened letter edges do not count, so the threshold of ten times the height asks for
        // solid strokes.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = top + mark; x < picture.width(); ++x)
                namePixels += picture.pixelColor(x, y) == QColor(21, 101, 192);
        QVERIFY2(namePixels > picture.height() * 10, qPrintable(QString::number(namePixels)));
        // Nothing of the name is cut at the picture's edge.
        for (int y = 0; y < picture.height(); ++y)
            QCOMPARE(picture.pixelColor(picture.width() - 1, y).alpha(), 0);
    }

    // The side docks at a desktop font, filled as a topic tab fills them: no field name and no value of
    // bounded length is cut, in either reading direction; a dock narrower than its content (held to its
    // share of the window) wraps them instead of scrolling sideways.
    void sideDocksShowTheirContentWhole_data() {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void sideDocksShowTheirContentWhole() {
        QFETCH(bool, rightToLeft);
        // A default-constructed QLocale is a copy of the current default, kept here to be put
        // back.
        const QLocale before;
        const QFont beforeFont = QApplication::font();
        QFont desktop(QStringLiteral("DejaVu Sans"));
        desktop.setPointSize(10);
        QApplication::setFont(desktop);
        if (rightToLeft)
            QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        MainTableFrame frame;
        // Locale and font are put back before the first check, because a failing check leaves the
        // function at once. The font matters most, as init does not reset it.
        QLocale::setDefault(before);
        QApplication::setFont(beforeFont);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        InquireTopicAtrributes ita;
        ita.setClientId(QStringLiteral("Tolvex-Line 2 bro_04711")); // 23 characters, the most a profile makes
        ita.setURL(QStringLiteral("tcp://localhost:1883"));
        ita.setMqttVersion(QStringLiteral("5.0"));
        ita.setTopicString(QStringLiteral("plant/#"));
        // Two-digit parts and milliseconds make the timestamp as long as it gets, and the highest
        // expiry value of 32 bits gives the longest number for that property.
        MyMqttMessage message(QStringLiteral("plant/a"), QByteArray("21.5"), 1, true, 4711, false,
                              QStringLiteral("UTC"), QDateTime(QDate(2026, 12, 27), QTime(23, 58, 59, 987), Qt::UTC));
        auto props = std::make_shared<MqttProperties>();
        props->addString(MqttProperties::ContentType, QStringLiteral("application/json"));
        props->addNumber(MqttProperties::MessageExpiryInterval, 4294967295u);
        message.setProperties(props);
        // The three tables have different models, so the model's type decides what it is filled
        // with: the status table takes the connection data, the other two take the message.
        for (const char* id : {"status", "mqmd", "named_prop"}) {
            auto* table = frame.dockWidgetById(QString::fromLatin1(id))->findChild<QTableView*>();
            QVERIFY(table);
            if (auto* status = qobject_cast<StatusModel*>(table->model()))
                status->setTableData(ita);
            else if (auto* header = qobject_cast<MHModel*>(table->model()))
                header->setTableData(message);
            else
                qobject_cast<MPModel*>(table->model())->setTableData(message);
        }
        // Gives the tables time to fit their columns and rows to the new contents before they are
        // measured.
        QTest::qWait(50);
        for (const char* id : {"status", "mqmd", "named_prop"}) {
            auto* table = frame.dockWidgetById(QString::fromLatin1(id))->findChild<QTableView*>();
            QCOMPARE(tableCellsCut(table), QStringList{});
            const int columns = table->columnWidth(0) + table->columnWidth(1);
            // The comparison works both ways: a scroll bar must be there when the two columns are
            // wider than the visible part, and must not be there when they fit.
            QVERIFY2(table->horizontalScrollBar()->isVisible() == (columns > table->viewport()->width()), id);
            QCOMPARE(table->layoutDirection(), frame.layoutDirection());
        }
    }

    void commandStates() {
        MainTableFrame frame;
        // A command without an action counts as disabled. The checks for disabled commands would
        // therefore accept a missing action, but the later pass with an open topic would not.
        const auto enabled = [&frame](const QString& command) {
            QAction* action = frame.actionFor(command);
            return action && action->isEnabled();
        };
        const QStringList needATopic = {"AddFavorite",
                                        "CloseTopic",
                                        "CloseAllTopic",
                                        "Backup",
                                        "Restore",
                                        "DiscoverTopics",
                                        "OrganizeDiscoveredTopics",
                                        "CutMsg",
                                        "CopyMsg",
                                        "PasteMsg",
                                        "EditMsg",
                                        "EditXmlMsg",
                                        "EditHexMsg",
                                        "InsertMsg",
                                        "DuplicateMsg",
                                        "ForwardMsg",
                                        "DeleteMsg",
                                        "Print",
                                        "Report",
                                        "ImportMsg",
                                        "ExportMsg",
                                        "Find",
                                        "FindNext",
                                        "FollowTable",
                                        "SelectAll",
                                        "UnselectAll"};
        for (const QString& command : needATopic)
            QVERIFY2(!enabled(command), qPrintable(command));
        for (const char* command :
             {"ResetView", "Exit", "Help", "RebuildBrkrDock", "AddGroup", "AddQMgr", "OpenTopic", "OrganizeFavorites"})
            QVERIFY2(enabled(command), qPrintable(command));
        // Handlers that are not part of the program yet stay disabled, topic open or not.
        for (const QString& command : MainTableFrame::unavailableCommands())
            QVERIFY2(!enabled(command), qPrintable(command));
        QCOMPARE(frame.actionFor("Help")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(frame.actionFor("EditMsg")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));

        auto* view = new FakeTopicView;
        // Set before the tab is added, because the window takes the check mark of FollowTable from
        // the view that becomes current.
        view->follow = true;
        frame.addTopicTab(view, "a/b @ local", true);
        for (const QString& command : needATopic)
            QVERIFY2(enabled(command), qPrintable(command));
        QVERIFY(frame.actionFor("FollowTable")->isChecked());
        QVERIFY(enabled("CompareMsgToFile"));
        // Closing the last tab has to take the window back to where it started, in its commands as
        // well as in its title.
        send(frame, "CloseAllTopic");
        for (const QString& command : needATopic)
            QVERIFY2(!enabled(command), qPrintable(command));
        QCOMPARE(frame.windowTitle(), QString("Tolvex"));
    }

    void brokerDockOff() {
        UserPreferences().setShowBrkr(false);
        MainTableFrame frame;
        // With the preference off the dock is not created at all, so code that asks for it by id
        // must expect null, and the commands that work on it are disabled.
        QVERIFY(!frame.dockById("brkrs"));
        QVERIFY(!frame.actionFor("RebuildBrkrDock")->isEnabled());
        QVERIFY(!frame.actionFor("AddGroup")->isEnabled());
        send(frame, "RebuildBrkrDock"); // nothing to rebuild, nothing breaks
        QVERIFY(frame.isVisible());
    }

    // Each row names a command, the number of selected rows and the expected outcome: either the
    // text of a warning or the call the view receives, with the other one left empty.
    void guards_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("call");
        const QString edit = "You must select a row before clicking the edit button.";
        const QString oneRow = "You may only edit one row at a time.\nPlease select just one row.";
        const QString exportText = "You must select at least one row before clicking the export button.";
        QTest::newRow("edit, none") << "EditMsg" << 0 << edit << "";
        QTest::newRow("edit, two") << "EditMsg" << 2 << oneRow << "";
        QTest::newRow("edit, one") << "EditMsg" << 1 << ""
                                   << "handleMessageEdit";
        QTest::newRow("xml edit, two") << "EditXmlMsg" << 2 << oneRow << "";
        QTest::newRow("hex edit, two") << "EditHexMsg" << 2 << oneRow << "";
        // Print follows the rule for editing, exactly one row, and shows the same texts.
        QTest::newRow("print, two") << "Print" << 2 << oneRow << "";
        QTest::newRow("print, none") << "Print" << 0 << edit << "";
        QTest::newRow("report, none") << "Report" << 0 << edit << "";
        QTest::newRow("compare, none") << "CompareMsgToFile" << 0
                                       << "You must select a row before clicking the compare button."
                                       << "";
        // Comparing, reporting, copying out and deleting work on one or more rows, so two selected
        // rows are no obstacle here.
        QTest::newRow("compare, two") << "CompareMsgToFile" << 2 << ""
                                      << "handleCompareMsgToFile";
        QTest::newRow("report, two") << "Report" << 2 << ""
                                     << "handleReportMessage";
        QTest::newRow("backup, none") << "Backup" << 0 << exportText << "";
        QTest::newRow("export, none") << "ExportMsg" << 0 << exportText << "";
        QTest::newRow("cut, none") << "CutMsg" << 0
                                   << "You must select at least one row before clicking the cut or copy button."
                                   << "";
        QTest::newRow("delete, three") << "DeleteMsg" << 3 << ""
                                       << "handleDeleteMessage";
        // Commands that bring messages in or act on the whole table need no selection and must not
        // warn without one.
        QTest::newRow("paste, none") << "PasteMsg" << 0 << ""
                                     << "handlePasteMessage";
        QTest::newRow("insert, none") << "InsertMsg" << 0 << ""
                                      << "handleInsertMessage";
        QTest::newRow("import, none") << "ImportMsg" << 0 << ""
                                      << "handleImportMessage";
        QTest::newRow("restore, none") << "Restore" << 0 << ""
                                       << "handleRestore";
        QTest::newRow("select all") << "SelectAll" << 0 << ""
                                    << "selectAll";
        // The flag tells a new search (1) from the continuation of the last one (0).
        QTest::newRow("find") << "Find" << 0 << ""
                              << "handleFindText(1)";
        QTest::newRow("find next") << "FindNext" << 0 << ""
                                   << "handleFindText(0)";
        QTest::newRow("queue status first") << "WMQActionQueueStatus" << 0 << ""
                                            << "updateStatusView";
    }
    void guards() {
        QFETCH(QString, command);
        QFETCH(int, selected);
        QFETCH(QString, box);
        QFETCH(QString, call);
        RecordingBoxes boxes;
        MainTableFrame frame;
        auto* view = new FakeTopicView;
        frame.addTopicTab(view, "a/b @ local", true);
        view->selectRows(selected);
        view->calls.clear(); // the status refresh of a newly current view
        send(frame, command);
        if (box.isEmpty()) {
            QCOMPARE(boxes.texts(), QStringList());
            // The whole list is compared, so a second call to the view would fail the test just as
            // a missing one would.
            QCOMPARE(view->calls, QStringList{call});
        } else {
            QCOMPARE(boxes.texts(), QStringList{box});
            QCOMPARE(boxes.messages().first().title, QString("Warning"));
            // A command stopped by a warning must not reach the view at all.
            QCOMPARE(view->calls, QStringList());
        }
    }

    void failureIsShownAndWindowStaysUsable() {
        RecordingBoxes boxes;
        MainTableFrame frame;
        auto* view = new FakeTopicView;
        view->failEdit = true;
        frame.addTopicTab(view, "a/b @ local", true);
        // One row has to be selected; otherwise the selection check would stop the command before
        // the failing handler is reached.
        view->selectRows(1);
        send(frame, "EditMsg");
        // The text of the exception becomes the text of the box, so what a handler throws is what
        // the user reads.
        QCOMPARE(boxes.texts(), QStringList{"payload could not be read"});
        QCOMPARE(boxes.messages().first().title, QString("Error"));
        QCOMPARE(boxes.messages().first().messageType, StandardBoxes::ERROR_MESSAGE);
        boxes.clear();
        send(frame, "FollowTable");
        // Only the last entry is looked at, since the list still holds earlier calls such as
        // handleMessageEdit.
        QCOMPARE(view->calls.last(), QString("setFollowTable(1)"));
        send(frame, "CloseTopic");
        QTRY_COMPARE(workAreaOf(frame)->count(), 0);
        QCOMPARE(boxes.texts(), QStringList());
    }

    // A docking-toolbar button's own command counts, whatever the event says.
    void commandFromToolbarButton() {
        MainTableFrame frame;
        frame.addTopicTab(new FakeTopicView, "a/b @ local", true);
        FakeTopicView::stops = 0;
        // The button carries CloseTopic while the event says something else. The closed tab shows
        // which of the two was used.
        MyCButton button("Close Topic", QIcon(), "CloseTopic");
        frame.actionPerformed(ActionEvent(&button, "something else"));
        QCOMPARE(FakeTopicView::stops, 1);
        QTRY_COMPARE(workAreaOf(frame)->count(), 0);
    }

    void commandsWithoutHandler() {
        RecordingBoxes boxes;
        MainTableFrame frame;
        // A tool with a window opens it in this process, beside the main window.
        send(frame, "TextEditor");
        QPointer<TextEditorFrame> editor;
        // The editor is a window of its own, so it is looked for among the top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TextEditorFrame*>(w))
                editor = e;
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(editor->close());
        // Closing the editor must also delete it, which may happen a little later, and the main
        // window has to stay open.
        QTRY_VERIFY(!editor);
        QVERIFY(frame.isVisible());
        // The name differs from the one above only in case, so this also shows that tool names are
        // matched with their exact spelling.
        send(frame, "texteditor"); // not a tool name: only logged
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(frame.isVisible());
    }

    // File > Add Group checks a name as the broker dock and the tool dialogs do, with their boxes.
    void addGroupChecksTheName() {
        // The store has to exist before the window is built, because the broker dock shows its
        // groups.
        BrokerStoreFixture store;
        QVERIFY(store.createAndOpen());
        RecordingBoxes boxes;
        MainTableFrame frame;
        auto* chooser = frame.dockWidgetById("brkrs")->findChild<BrkrGroupPanel*>();
        QVERIFY(chooser);
        const QStringList before = chooser->getFoldPanelTitles();
        // Opens the prompt through the command, types the name and presses the first button. The
        // prompt must not block send, or the lines after it would never get to answer it.
        const auto answer = [&](const QString& name) {
            send(frame, "AddGroup");
            OptionPaneDialog* prompt = OpenBoxes::waitFor();
            QVERIFY(prompt);
            tolvex::test::namedChild<QLineEdit>(prompt, OptionPaneDialog::TEXT_NAME)->setText(name);

            prompt->button(0)->click();
        };
        answer("Lab");
        // The panel is looked up again for each check and not kept from before, because adding a
        // group may leave the dock with a different one.
        QTRY_VERIFY(frame.dockWidgetById("brkrs")->findChild<BrkrGroupPanel*>()->getFoldPanelTitles().contains("Lab"));
        QCOMPARE(boxes.texts(), QStringList());
        // The same name a second time must be refused with a warning and leave the groups as they
        // are.
        answer("Lab");
        QTRY_COMPARE(boxes.texts(), QStringList{"Warning: Please specify a unique Group name."});
        boxes.clear();
        answer("a;b");
        QTRY_COMPARE(boxes.texts(), QStringList{"NO semi-colons \";\" "});
        OpenBoxes::closeAll();
        QStringList expected = before;
        expected << "Lab";
        // Both lists are sorted, so only the set of groups counts and not where the new one was
        // placed. Neither refused name may appear in it.
        expected.sort(Qt::CaseInsensitive);
        QStringList now = frame.dockWidgetById("brkrs")->findChild<BrkrGroupPanel*>()->getFoldPanelTitles();
        now.sort(Qt::CaseInsensitive);
        QCOMPARE(now, expected);
    }

    void languageChangeRebuildsTheWindow() {
        MainTableFrame frame;
        frame.addTopicTab(new FakeTopicView, "a/b @ local", true);
        FakeTopicView::stops = 0;
        // Guarded pointers turn null when their object is deleted, which makes it visible that the
        // rebuild really replaced the action and the dock.
        QPointer<QAction> exitBefore = frame.actionFor("Exit");
        QPointer<Dockable> brokersBefore = frame.dockById("brkrs");
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        send(frame, "NewLanguage");
        // The rebuild may run after send has returned, hence the wait. The second check of the
        // same count makes sure the view was stopped once and not again while the tabs were taken
        // down.
        QTRY_COMPARE(FakeTopicView::stops, 1);
        QCOMPARE(workAreaOf(frame)->count(), 0);
        QCOMPARE(FakeTopicView::stops, 1);
        QVERIFY(frame.actionFor("Exit") && frame.actionFor("Exit") != exitBefore);
        // The expected title comes from the Arabic language bundle itself, so a changed
        // translation does not break the test; the next check only rules out that the text stayed
        // English.
        const auto arabic = LanguageBundle::load(LanguageBundle::MAIN, QLocale(QLocale::Arabic, QLocale::Egypt));
        QStringList titles;
        for (QAction* menu : frame.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles.first(), arabic->getString("menu.file"));
        QVERIFY(titles.first() != QString("File"));
        QCOMPARE(titles.size(), 8);
        // The toolkit's own buttons follow too.
        QDialogButtonBox standard(QDialogButtonBox::Cancel);
        // This button gets its text from Qt and not from the program's bundles, so it changes only
        // if Qt's own translation was loaded as well.
        QVERIFY(standard.button(QDialogButtonBox::Cancel)->text() != QString("Cancel"));
        QCOMPARE(frame.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(frame.menuBar()->layoutDirection(), Qt::RightToLeft);
        QVERIFY(brokersBefore.isNull());
        QVERIFY(frame.dockWidgetById("brkrs")->x() > workAreaOf(frame)->x());
        QVERIFY(frame.isVisible());
        // The View menu holds the regional language submenus.
        QMenu* viewMenu = frame.menuBar()->actions().at(3)->menu();
        QVERIFY(viewMenu->actions().size() >= 5 && viewMenu->actions().first()->menu());
    }

    // A language chosen in the View menu asks before its rebuild closes the open tabs; Cancel keeps
    // the language, the tabs and the check mark.
    void languageFromViewMenuAsksFirst() {
        MainTableFrame frame;
        frame.addTopicTab(new FakeTopicView, "a/b @ local", true);
        FakeTopicView::stops = 0;
        QMenu* viewMenu = frame.menuBar()->actions().at(3)->menu();
        QAction* german = viewMenu->actions().at(4)->menu()->actions().at(10); // Western: cs da nl en ... de
        // Remembers the check marks of this submenu before the click, because triggering a
        // checkable action changes its mark at once and Cancel has to undo that.
        QList<QAction*> checkedBefore;
        for (QAction* item : viewMenu->actions().at(4)->menu()->actions())
            if (item->isChecked())
                checkedBefore << item;
        german->trigger();
        OptionPaneDialog* box = OpenBoxes::waitFor();
        QVERIFY(box);
        QVERIFY2(OpenBoxes::text(box).startsWith("Changing the language rebuilds the main window, which closes the 1 "
                                                 "open topic tab(s)"),
                 qPrintable(OpenBoxes::text(box)));
        // Button 2 is Cancel, and button 0, used further down, goes ahead.
        OpenBoxes::answerAll(2);
        QTRY_VERIFY(OpenBoxes::all().isEmpty());
        // Leaves time for a rebuild that was wrongly started to show itself before the checks that
        // nothing changed.
        QTest::qWait(50);
        QCOMPARE(workAreaOf(frame)->count(), 1);
        QCOMPARE(FakeTopicView::stops, 0);
        QCOMPARE(QLocale().language(), QLocale::English);
        QVERIFY(!german->isChecked());
        for (QAction* item : std::as_const(checkedBefore))
            QVERIFY(item->isChecked());

        // The same action again: after a Cancel it must still work and ask once more.
        german->trigger();
        QVERIFY(OpenBoxes::waitFor());
        OpenBoxes::answerAll(0);
        QTRY_COMPARE(FakeTopicView::stops, 1);
        QTRY_COMPARE(workAreaOf(frame)->count(), 0);
        QCOMPARE(QLocale().language(), QLocale::German);
        const auto bundle = LanguageBundle::load(LanguageBundle::MAIN, QLocale(QLocale::German));
        QTRY_COMPARE(frame.menuBar()->actions().first()->text(), bundle->getString("menu.file"));
    }

    void aboutBox() {
        MainTableFrame frame;
        QVERIFY(frame.actionFor("About")->isEnabled());
        send(frame, "About");
        AboutBoxDialog* box = frame.getAboutBox();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->getProductName(), QString("Tolvex"));
        QCOMPARE(box->parentWidget(), &frame);
        QVERIFY(box->hasSettingsDirectoryRow());
        send(frame, "About"); // a fresh box each time
        // The first box still exists when the second is made, so different addresses do mean
        // different objects.
        QVERIFY(frame.getAboutBox() != box);
    }

    // The manager works over the store that start-up makes in the settings folder.
    void userFormatsOpensTheManager() {
        // The folder and the formats database are made here because the test creates the window
        // directly, without the start-up steps that would prepare them.
        const QString settingsDir = UserPreferences().getSettingsDirectory();
        QVERIFY(QDir().mkpath(settingsDir));
        StartupDatabases::prepareUserFormatsDB(settingsDir);
        MainTableFrame frame;
        QVERIFY(frame.actionFor("UserFormats")->isEnabled());
        send(frame, "UserFormats");
        UserFormatsDialog* manager = nullptr;
        // The search is repeated in the polled condition, since the dialog may be created only
        // after send has returned; the assignment keeps the one found for the lines below.
        QTRY_VERIFY((manager = frame.findChild<UserFormatsDialog*>()) && manager->isVisible());
        QVERIFY(manager->isUsable());
        manager->close();
    }

    void resetViewForgetsTheLayout() {
        RecordingBoxes boxes;
        // A size other than the default is stored and seen to take effect first; otherwise the
        // return to 1020 by 735 would prove nothing.
        GuiPreferences(UserPreferences::MAIN_CLASS).setMainWindowSize(1300, 900);
        MainTableFrame frame;
        QCOMPARE(frame.size(), QSize(1300, 900));
        send(frame, "ResetView");
        QTRY_COMPARE(frame.size(), QSize(1020, 735));
        // The user is told by exactly one box, which uses the same words for its text and its
        // title.
        QCOMPARE(boxes.texts(), QStringList{"Preferences reset."});
        QCOMPARE(boxes.messages().first().title, QString("Preferences reset."));
    }

    void exitEndsWithZeroAndStores() {
        MainTableFrame frame;
        // A size that is neither the default nor stored yet, so finding it in the preferences
        // shows that Exit saved the window.
        frame.resize(1100, 760);
        send(frame, "Exit");
        QCOMPARE(endStatuses_, QList<int>{0});
        QCOMPARE(GuiPreferences(UserPreferences::MAIN_CLASS).getMainWindowSize(0, 0), QSize(1100, 760));
        // Cleared so that the second half counts on its own. The list must hold exactly one 0 each
        // time, so ending twice would fail as well.
        endStatuses_.clear();
        MainTableFrame closed;
        // Closing the window must end the program with the same status as the Exit command.
        closed.close();
        QCOMPARE(endStatuses_, QList<int>{0});
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameGuiTest)
#include "MainTableFrameGuiTest.moc"
