// The main window at its opening size, in the program's own font: the work area gets at least half of
// the width (the side docks take what their content asks for, up to their share), a topic tab shows
// its topic (elided in the middle where four tabs share the row, the whole title as tool tip), the side
// docks show their values without scrolling sideways, and the payload column takes the table's free width.
#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/StatusModel.h"
#include "mqtt/hdrs/InquireTopicAtrributes.h"
#include "preferences/PreferenceStore.h"
#include "support/MainTableFrameParts.h"
#include "support/Screenshot.h"
#include "support/ShownWhole.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "utils/gui/dockingframes/DockTabBar.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

using namespace tolvex::test;

namespace {

const QString PROFILE = QStringLiteral("Line 2 broker");

struct Views {
    MHModel mhm{LanguageBundle::load(LanguageBundle::MAIN)};
    MPModel mpm{LanguageBundle::load(LanguageBundle::MAIN)};
    StatusModel sm{LanguageBundle::load(LanguageBundle::MAIN)};

    // An offline view (port 1 refuses at once) as a tab of the window.
    MyJPanel* open(MainTableFrame& frame, const QString& topic) {
        auto profile = testProfile(1, 4, QStringLiteral("walk"));
        profile->brkrProfileName = PROFILE;
        auto* view = new MyJPanel(OpenTopicAttributes(topic, PROFILE, 1, 1, false), *profile, nullptr, &mhm, &mpm, &sm,
                                  LanguageBundle::load(LanguageBundle::MAIN), nullptr, nullptr);
        view->stopPlease();
        frame.addTopicTab(view, topic + QStringLiteral(" @ ") + PROFILE, true);
        return view;
    }
};

QTableView* sideTable(const MainTableFrame& frame, const char* id) {
    QDockWidget* dock = frame.dockWidgetById(QString::fromLatin1(id));
    return dock ? dock->findChild<QTableView*>() : nullptr;
}

// The side docks as a topic tab fills them: its connection and a selected MQTT 5 message.
void fillSideDocks(const MainTableFrame& frame) {
    InquireTopicAtrributes ita;
    ita.setClientId(QStringLiteral("Tolvex-Line 2 bro_04711")); // the longest a profile makes
    ita.setURL(QStringLiteral("tcp://localhost:1883"));
    ita.setMqttVersion(QStringLiteral("5.0"));
    ita.setCleanSession(QStringLiteral("Yes"));
    ita.setTopicString(QStringLiteral("plant/line2/#"));
    MyMqttMessage message(QStringLiteral("plant/line2/temp"), QByteArray("{\"celsius\": 21.5}"), 1, true, 4711, false,
                          QStringLiteral("UTC"), QDateTime(QDate(2026, 12, 27), QTime(23, 58, 59, 987), Qt::UTC));
    auto props = std::make_shared<MqttProperties>();
    props->addString(MqttProperties::ContentType, QStringLiteral("application/json"));
    props->addNumber(MqttProperties::MessageExpiryInterval, 4294967295u);
    message.setProperties(props);
    qobject_cast<StatusModel*>(sideTable(frame, "status")->model())->setTableData(ita);
    qobject_cast<MHModel*>(sideTable(frame, "mqmd")->model())->setTableData(message);
    qobject_cast<MPModel*>(sideTable(frame, "named_prop")->model())->setTableData(message);
}

// Where a side table does not show its cells: a sideways scroll bar, a cell past the viewport's edges.
QStringList valuesNotShown(const QTableView* table) {
    QStringList out;
    if (table->horizontalScrollBar()->isVisible())
        out << QStringLiteral("scrolls sideways");
    for (int row = 0; row < table->model()->rowCount(); ++row)
        for (int column = 0; column < 2; ++column) {
            const QRect cell = table->visualRect(table->model()->index(row, column));
            if (cell.left() < 0 || cell.right() >= table->viewport()->width())
                out << QStringLiteral("%1,%2 at %3+%4 of %5")
                           .arg(row)
                           .arg(column)
                           .arg(cell.left())
                           .arg(cell.width())
                           .arg(table->viewport()->width());
        }
    return out + tableCellsCut(table);
}

DockTabBar* tabBarOf(const MainTableFrame& frame) {
    return workAreaOf(frame)->findChild<DockTabBar*>();
}

} // namespace

class MainTableFrameWorkAreaGuiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useProgramFont(); }
    void init() { PreferenceStore::settings().clear(); }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void workAreaGetsHalf_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en_US");
        QTest::newRow("German") << QStringLiteral("de_DE");
        QTest::newRow("Arabic") << QStringLiteral("ar_EG");
    }
    void workAreaGetsHalf() {
        QFETCH(QString, language);
        QLocale::setDefault(QLocale(language));
        Views views; // outlives the window's views
        MainTableFrame frame;
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const auto widths = [&frame] {
            return QStringLiteral("work area %1, docks %2 and %3 of %4")
                .arg(workAreaOf(frame)->width())
                .arg(frame.dockWidgetById("brkrs")->width())
                .arg(frame.dockWidgetById("mqmd")->width())
                .arg(frame.width());
        };
        QTRY_VERIFY2(workAreaOf(frame)->width() >= frame.width() / 2, qPrintable(widths()));
        // Each side within its share of the grid (21 and 27 percent), whatever its content would like.
        const int left = frame.dockWidgetById("brkrs")->width();
        const int right = frame.dockWidgetById("mqmd")->width();
        QVERIFY2(std::min(left, right) <= frame.width() * 21 / 100 + 2 &&
                     std::max(left, right) <= frame.width() * 27 / 100 + 2,
                 qPrintable(QStringLiteral("docks %1 and %2 of %3").arg(left).arg(right).arg(frame.width())));
        // Opened with four topics, it still does.
        for (const char* topic : {"flood/#", "big/plant/hall7/temperature", "rt/+/alarm", "plant/line2/state"})
            views.open(frame, QString::fromLatin1(topic));
        QTest::qWait(50);
        QVERIFY(workAreaOf(frame)->width() >= frame.width() / 2);
    }

    // At the opening width (1020 pixels) each dock has less than its content's one-line width: its fields
    // and values wrap in their rows, inside the dock, while the work area keeps its half.
    void sideDocksShowValuesWithoutScrolling_data() { workAreaGetsHalf_data(); }
    void sideDocksShowValuesWithoutScrolling() {
        QFETCH(QString, language);
        QLocale::setDefault(QLocale(language));
        MainTableFrame frame;
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.width(), MainTableFrame::MIN_WIDTH);
        // The docks get their shares once the window has its size.
        QTRY_VERIFY(workAreaOf(frame)->width() >= frame.width() / 2);
        fillSideDocks(frame);
        for (const char* id : {"status", "mqmd", "named_prop"}) {
            QTableView* table = sideTable(frame, id);
            QVERIFY(table);
            QTRY_VERIFY2(valuesNotShown(table).isEmpty(), qPrintable(QString::fromLatin1(id) + QStringLiteral(": ") +
                                                                     valuesNotShown(table).join(QStringLiteral("; "))));
        }
        // The client id is the status dock's widest value: it needs a second line, not a wider dock.
        QTableView* status = sideTable(frame, "status");
        QVERIFY(status->sizeHint().width() > status->width());
        QVERIFY(status->rowHeight(1) > status->verticalHeader()->minimumSectionSize());
    }

    void tabsShowTheirTopics() {
        Views views; // outlives the window's views
        MainTableFrame frame;
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QStringList topics{"flood/#", "big/plant/hall7/temperature/celsius", "rt/+/alarm",
                                 "plant/hamburg/line2/pressure"};
        for (const QString& topic : topics)
            views.open(frame, topic);
        DockTabBar* bar = tabBarOf(frame);
        QVERIFY(bar);
        QCOMPARE(bar->count(), 4);
        // All four stand in the row: the first needs no scrolling to be reached.
        const auto tabs = [bar] {
            QStringList out;
            for (int i = 0; i < bar->count(); ++i)
                out << QStringLiteral("%1+%2 \"%3\"")
                           .arg(bar->tabRect(i).x())
                           .arg(bar->tabRect(i).width())
                           .arg(bar->shownText(i));
            return QStringLiteral("row %1: ").arg(bar->width()) + out.join(QStringLiteral(", "));
        };
        QTRY_VERIFY2(bar->tabRect(3).right() <= bar->width() && bar->tabRect(0).left() >= 0, qPrintable(tabs()));
        for (int i = 0; i < topics.size(); ++i) {
            const QString title = topics.at(i) + QStringLiteral(" @ ") + PROFILE;
            const QString shown = bar->shownText(i);
            QCOMPARE(bar->tabToolTip(i), title);
            if (shown == title || shown == topics.at(i))
                continue;
            // Squeezed: the topic's start and end, elided in the middle.
            QVERIFY2(shown.contains(QChar(0x2026)) && shown.startsWith(topics.at(i).left(3)) &&
                         shown.endsWith(topics.at(i).right(3)),
                     qPrintable(shown + " for " + title));
        }
        // A short topic has room for itself.
        QVERIFY2(bar->shownText(0).startsWith(topics.at(0)), qPrintable(bar->shownText(0)));
    }

    void payloadColumnFillsTheTable() {
        Views views; // outlives the window's views
        MainTableFrame frame;
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        MyJPanel* view = views.open(frame, QStringLiteral("plant/line2/temp"));
        QList<std::shared_ptr<MyMqttMessage>> batch;
        batch << std::make_shared<MyMqttMessage>(QStringLiteral("plant/line2/temp"), QByteArray("{\"celsius\": 21.5}"),
                                                 1, false, 1, false, QStringLiteral("UTC"),
                                                 QDateTime(QDate(2026, 12, 26), QTime(9, 30), Qt::UTC));
        view->addTopicMessages(std::move(batch));
        QTableView* table = view->getTable();
        QTRY_COMPARE(table->model()->rowCount(), 1);
        const int last = table->model()->columnCount() - 1;
        const int columnSize = table->horizontalHeader()->defaultSectionSize();
        // Where the table is wider than its columns, the payload column takes the rest.
        frame.resize(1900, frame.height());
        QTRY_VERIFY(table->viewport()->width() > columnSize + 100);
        QTRY_COMPARE(table->columnViewportPosition(last) + table->columnWidth(last), table->viewport()->width());
        // Narrower again, the column keeps its own width and the table scrolls.
        frame.resize(1020, frame.height());
        QTRY_COMPARE(table->columnWidth(last), std::max(columnSize, table->viewport()->width()));
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameWorkAreaGuiTest)
#include "MainTableFrameWorkAreaGuiTest.moc"
