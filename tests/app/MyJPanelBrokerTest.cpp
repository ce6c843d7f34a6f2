// The topic view against a real broker: arrivals with their header facts, topic colours, row numbers,
// the selection and scrolling while messages arrive, the worker chosen by the MQTT version, and a tab
// closed during a flood.
#include "app/MyJPanel.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/MessageModel.h"
#include "models/StatusModel.h"
#include "mqttv3/MQTTv3BrowseTopicMessages.h"
#include "mqttv5/MQTTv5BrowseTopicMessages.h"
#include "preferences/UserPreferences.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"
#include "support/TopicViewDocks.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/renderers/ColorTableCellRendererForTopic.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

using namespace tolvex::test;

namespace {

// The view paints its rows through the table's delegate.
ColorTableCellRendererAbstract* renderer(const MyJPanel& view) {
    // The cast gives null for a delegate of another class, so tests check the result before they
    // read markers through it.
    return qobject_cast<ColorTableCellRendererAbstract*>(view.getTable()->itemDelegate());
}

} // namespace

// One broker and one label bundle serve every test in the class, so the tests keep apart by topic
// prefix: a view subscribed to one prefix gets nothing that another test publishes. Most tests
// take the same path: make the docks, open a view, publish through the broker, then poll the
// view's model until the expected row count stands.
class MyJPanelBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels;
    // Counts up over the whole run and is never reset, so open() hands out view1, view2 and so on.
    // A broker ends an older session when a second client connects with the same id, which would
    // break tests that hold two views.
    int clients_ = 0;

    using Docks = TopicViewDocks;

    // Returns a view once its client id is set, or null after five seconds, so callers must check
    // the pointer first. The view gets raw pointers into docks: declare the docks before the view,
    // so that the view is destroyed first.
    std::unique_ptr<MyJPanel> open(Docks& docks, const QString& topic, int version = 4) {
        const QString id = QStringLiteral("view%1").arg(++clients_);
        auto profile = testProfile(broker.plainPort(), version, id);
        auto view =
            std::make_unique<MyJPanel>(OpenTopicAttributes(topic, profile->brkrProfileName, 1, 1, false), *profile,
                                       nullptr, &docks.mhm, &docks.mpm, &docks.sm, labels, nullptr, nullptr);
        view->resize(600, 300);
        view->show();
        // The wait keeps the event loop running; a plain sleep would hold back whatever is queued
        // for the GUI thread.
        if (!QTest::qWaitFor([&] { return !view->getITA().getClientId().isEmpty(); }, 5000))
            return nullptr;
        return view;
    }

    // Compares the whole text of column 1 in each row, so it finds a value wherever it stands but
    // not as part of a longer text.
    static bool statusShows(const StatusModel& sm, const QString& value) {
        for (int row = 0; row < sm.getRowCount(); ++row)
            if (sm.getValueAt(row, 1).toString() == value)
                return true;
        return false;
    }

    void publish(const QString& topic, const QString& text, bool retained = false, int qos = 0) {
        // A failed check returns from this helper only: the test is marked as failed, but the
        // caller's next line still runs.
        QVERIFY2(broker.publishText(topic, text, qos, retained), qPrintable(broker.error()));
    }

    // One mosquitto_pub sending `count` numbered lines.
    // width: the lines are padded to that many bytes.
    void publishLines(const QString& topic, int count, QProcess* running = nullptr, int qos = 0, int width = 0) {
        // Count and width fully determine the content, so a repeated call with the same pair
        // rewrites the same lines under the same name.
        QFile file(broker.path(QStringLiteral("lines-%1-%2.txt").arg(count).arg(width)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < count; ++i)
            file.write(QByteArray::number(i).leftJustified(width, '.') + '\n');
        // Closing flushes the lines to disk before the publisher opens the file as its input.
        file.close();
        QProcess local;
        // With a process from the caller, this returns as soon as it has started, and the caller
        // must keep it alive and end it. Without one, the local process has to end here, as it is
        // destroyed on return.
        QProcess* pub = running ? running : &local;
        pub->setStandardInputFile(file.fileName());
        pub->start(QStringLiteral("mosquitto_pub"), {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t",
                                                     topic, "-q", QString::number(qos), "-l"});
        QVERIFY(pub->waitForStarted());
        // mosquitto_pub -l at QoS 0 now and then sends every line and then never exits; what counts is what
        // the view received, which each caller checks.
        if (!running && !pub->waitForFinished(20000)) {
            pub->kill();
            pub->waitForFinished(2000);
        }
    }

private slots:
    // Runs once before all tests. If the broker fails to start, Qt Test runs none of them.
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    }

    // Runs before each test and each data row, so an order chosen by one test does not leak into
    // the next. A test that wants new rows at the end sets that before it opens its view.
    void init() {
        UserPreferences().setNewMessageAtTop(true);
        UserPreferences().setAutoScrollTable(true);
    }

    void workerByVersion_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("v3");
        QTest::newRow("3.1") << 3 << true;
        QTest::newRow("3.1.1") << 4 << true;
        // Version 0 is expected to take the same worker as version 5, not the v3 one.
        QTest::newRow("default") << 0 << false;
        QTest::newRow("5") << 5 << false;
    }

    void workerByVersion() {
        QFETCH(int, version);
        QFETCH(bool, v3);
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("ver/%1").arg(version), version);
        QVERIFY(view);
        // The two comparisons together also catch a missing worker: a null pointer passes one of
        // them but fails the other, whichever version is tested.
        QCOMPARE(dynamic_cast<MQTTv3BrowseTopicMessages*>(view->getWorkerThread()) != nullptr, v3);
        QCOMPARE(dynamic_cast<MQTTv5BrowseTopicMessages*>(view->getWorkerThread()) != nullptr, !v3);
        // The status dock shows the subscription's facts once it stands.
        QVERIFY(statusShows(docks.sm, view->getITA().getClientId()));
        // This message is not retained, so it reaches the view only if the subscription already
        // stands.
        publish(QStringLiteral("ver/%1").arg(version), QStringLiteral("hello"));
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        QCOMPARE(view->getModel()->getMessageText(0).value(), QStringLiteral("hello"));
    }

    void retainedAndNewMessagesKeepTheirFacts() {
        // Published before the view exists, so it comes from the broker's retained store on
        // subscribing. Only such a delivery carries the retained flag here; the later "fresh" goes
        // to a standing subscription and does not.
        publish(QStringLiteral("facts/t"), QStringLiteral("kept"), true, 1);
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("facts/t"));
        QVERIFY(view);
        // Attached before the later insertions, so that a wrong row signal from the model fails
        // the test at once.
        QAbstractItemModelTester tester(view->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Waiting for "kept" before sending "fresh" fixes the order: "kept" must then be row 1 and
        // "fresh" row 0.
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        publish(QStringLiteral("facts/t"), QStringLiteral("fresh"), false, 1);
        QTRY_COMPARE(view->getModel()->rowCount(), 2);
        MessageModel* model = view->getModel();
        // Newest on top.
        QCOMPARE(model->getMessageText(0).value(), QStringLiteral("fresh"));
        QCOMPARE(model->getMyMqttMessage(0)->isRetained(), false);
        QCOMPARE(model->getMyMqttMessage(1)->isRetained(), true);
        QCOMPARE(model->getMyMqttMessage(1)->getQoS(), 1);
        QVERIFY(!model->getMyMqttMessage(0)->getReceivedTime().isEmpty());
        // The header dock follows the selection.
        auto shown = [&docks] {
            // The values are joined into one string so that a failed check can print the whole
            // dock.
            QStringList values;
            for (int row = 0; row < docks.mhm.getRowCount(); ++row)
                values << docks.mhm.getValueAt(row, 1).toString();
            return values.join(QLatin1Char('|'));
        };
        view->getTable()->selectRow(1);
        QVERIFY2(shown().contains(QLatin1String("facts/t")), qPrintable(shown()));
        view->unSelectAll();
        QCOMPARE(view->getSelectedRowCount(), 0);
        QVERIFY(!shown().contains(QLatin1String("facts/t")));
        publish(QStringLiteral("facts/t"), QString(), true, 1); // clear the retained one
    }

    void wildcardColoursFollowTopics() {
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("col/#"));
        QVERIFY(view);
        QVERIFY(qobject_cast<ColorTableCellRendererForTopic*>(renderer(*view)));
        // 16 distinct topics, then the first again.
        for (int i = 1; i <= 16; ++i)
            publish(QStringLiteral("col/%1").arg(i), QStringLiteral("m"));
        publish(QStringLiteral("col/1"), QStringLiteral("m"));
        // With new rows on top, message n of 17 ends at row 17 - n: the first col/1 at 16, col/2
        // at 15, col/16 at 1 and the repeated col/1 at 0.
        QTRY_COMPARE(view->getModel()->rowCount(), 17);
        // The view was opened with new rows on top: row 16 is col/1's first message.
        const QList<int> markers = view->getRowMarker();
        QCOMPARE(markers.size(), 17);
        QCOMPARE(markers.at(16), 0); // col/1, first seen
        QCOMPARE(markers.at(15), 1); // col/2
        // Markers follow the order in which topics are first seen, and the cycle has 15 values, 0
        // to 14. col/16 is the sixteenth topic, index 15, so it starts again at 0.
        QCOMPARE(markers.at(1), 0);  // col/16 wraps to the first colour
        QCOMPARE(markers.at(0), 0);  // col/1 again
        // The delegate paints from its own list, which must match the one the view reports.
        QCOMPARE(markers, renderer(*view)->getRowMarker());
        // Colours follow their rows when a row goes.
        view->getModel()->remove(15);
        // Row 15 was col/2 with marker 1. Once it is gone, the first col/1 moves from row 16 to 15
        // and keeps marker 0, while row 14 is still col/3 with marker 2.
        QCOMPARE(renderer(*view)->getRowMarker().size(), 16);
        QCOMPARE(renderer(*view)->getRowMarker().at(15), 0);
        QCOMPARE(renderer(*view)->getRowMarker().at(14), 2);
    }

    void plainTopicColoursNothing() {
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("plain/t"));
        QVERIFY(view);
        // Checked first because the negative cast below would also pass for a null delegate.
        QVERIFY(renderer(*view));
        QVERIFY(!qobject_cast<ColorTableCellRendererForTopic*>(renderer(*view)));
        publish(QStringLiteral("plain/t"), QStringLiteral("a"));
        publish(QStringLiteral("plain/t"), QStringLiteral("b"));
        QTRY_COMPARE(view->getModel()->rowCount(), 2);
        // Rows without a colour still have an entry each, so the list stays as long as the table.
        QCOMPARE(view->getRowMarker(), QList<int>({0, 0}));
    }

    void numberingAndSelection_data() {
        QTest::addColumn<bool>("atTop");
        QTest::newRow("new on top") << true;
        QTest::newRow("new at the end") << false;
    }

    void numberingAndSelection() {
        QFETCH(bool, atTop);
        // Replaces what init() set, and has to come before the view is opened.
        UserPreferences().setNewMessageAtTop(atTop);
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("sel/t"));
        QVERIFY(view);
        publishLines(QStringLiteral("sel/t"), 10);
        QTRY_COMPARE(view->getModel()->rowCount(), 10);
        MessageModel* model = view->getModel();
        // The newest message has the highest number, wherever it stands.
        const int newest = atTop ? 0 : 9;
        QCOMPARE(model->headerData(newest, Qt::Vertical).toInt(), 10);
        // Payloads count from 0 and row numbers from 1, so line "9" carries number 10. The row 9 -
        // newest is the opposite end, which holds the oldest message with number 1.
        QCOMPARE(model->getMessageText(newest).value(), QStringLiteral("9"));
        QCOMPARE(model->headerData(9 - newest, Qt::Vertical).toInt(), 1);

        QTableView* table = view->getTable();
        auto* selection = table->selectionModel();
        // Two rows with a gap between them show that each one moves by itself. The Rows flag
        // matters because selectedRows() reports only rows selected in full.
        selection->select(model->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->select(model->index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Text and number are noted before the flood, since row indexes may no longer point to the
        // same messages afterwards.
        const QString two = model->getMessageText(2).value();
        const QString five = model->getMessageText(5).value();
        const int numberTwo = model->headerData(2, Qt::Vertical).toInt();
        publishLines(QStringLiteral("sel/t"), 1000);
        QTRY_COMPARE(model->rowCount(), 1010);
        QTRY_COMPARE(view->pendingCount(), 0);
        const QModelIndexList rows = selection->selectedRows();
        QCOMPARE(rows.size(), 2);
        // selectedRows() follows the selection's ranges, not the row order, so the rows are sorted
        // before they are compared.
        QList<int> selected{rows.at(0).row(), rows.at(1).row()};
        std::sort(selected.begin(), selected.end());
        // A thousand rows inserted above move 2 and 5 to 1002 and 1005; rows added at the end
        // leave them where they are.
        const int shift = atTop ? 1000 : 0;
        QCOMPARE(selected, QList<int>({2 + shift, 5 + shift}));
        QCOMPARE(model->getMessageText(selected.at(0)).value(), two);
        QCOMPARE(model->getMessageText(selected.at(1)).value(), five);
        // A message keeps its number as rows arrive.
        QCOMPARE(model->headerData(selected.at(0), Qt::Vertical).toInt(), numberTwo);
    }

    void followOnAndOff() {
        UserPreferences().setNewMessageAtTop(false);
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("follow/t"));
        QVERIFY(view);
        QScrollBar* bar = view->getTable()->verticalScrollBar();
        publishLines(QStringLiteral("follow/t"), 200);
        QTRY_COMPARE(view->getModel()->rowCount(), 200);
        QTRY_COMPARE(bar->value(), bar->maximum());
        // Without this check, a table too short to scroll would pass the line above with 0 equal
        // to 0.
        QVERIFY(bar->maximum() > 0);
        view->setFollowTable(false);
        bar->setValue(0);
        publishLines(QStringLiteral("follow/t"), 200);
        QTRY_COMPARE(view->getModel()->rowCount(), 400);
        // A scroll that must not happen needs a fixed wait: polling for 0 would succeed at once,
        // before a late flush could move the bar.
        QTest::qWait(2 * MyJPanel::FLUSH_INTERVAL_MS);
        QCOMPARE(bar->value(), 0);
    }

    void twoViewsFeedTheirOwnTables() {
        Docks docks(labels);
        auto first = open(docks, QStringLiteral("two/a"));
        auto second = open(docks, QStringLiteral("two/b"));
        QVERIFY(first && second);
        publish(QStringLiteral("two/a"), QStringLiteral("for a"));
        publish(QStringLiteral("two/b"), QStringLiteral("for b"));
        QTRY_COMPARE(first->getModel()->rowCount(), 1);
        QTRY_COMPARE(second->getModel()->rowCount(), 1);
        // The shared docks show what the view that updates them last has.
        first->updateStatusView();
        QVERIFY(statusShows(docks.sm, first->getITA().getClientId()));
        // Selecting a row makes the second view write to the shared docks. Its client id must
        // replace the first view's, not join it.
        second->getTable()->selectRow(0);
        QVERIFY(statusShows(docks.sm, second->getITA().getClientId()));
        QVERIFY(!statusShows(docks.sm, first->getITA().getClientId()));
    }

    void popupListsLaterCommandsDisabled() {
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("menu/t"));
        QVERIFY(view);
        QStringList disabled;
        for (QAction* action : tolvex::test::namedChild<QMenu>(view.get(), MyJPanel::POPUP_NAME)->actions()) {
            if (action->isSeparator())
                continue;
            QVERIFY2(!action->text().startsWith(QLatin1String("menu.")), qPrintable(action->text()));
            // The set of available commands is the reference: an action must be enabled exactly
            // when its command is in that set.
            const bool available = MyJPanel::availablePopupCommands().contains(ActionCommand::get(action));
            QCOMPARE(action->isEnabled(), available);
            if (!available)
                disabled << ActionCommand::get(action);
        }
        // Every command of the popup works now.
        QCOMPARE(disabled, QStringList());
    }

    void clicksSelectAndOpenTheMenu() {
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("click/t"));
        QVERIFY(view);
        publishLines(QStringLiteral("click/t"), 3);
        QTRY_COMPARE(view->getModel()->rowCount(), 3);
        QTableView* table = view->getTable();
        table->selectRow(0);
        // A right click adds its row and opens the menu.
        const QPoint second = table->visualRect(view->getModel()->index(1, 0)).center();
        // visualRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the table.
        QTest::mouseClick(table->viewport(), Qt::RightButton, {}, second);
        // Row 0 from selectRow() and row 1 from the click make two; a click that replaced the
        // selection would leave one.
        QCOMPARE(view->getSelectedRowCount(), 2);
        QTRY_VERIFY(tolvex::test::namedChild<QMenu>(view.get(), MyJPanel::POPUP_NAME)->isVisible());
        // Hidden before the next click, so that the last check cannot see the menu from this one.
        tolvex::test::namedChild<QMenu>(view.get(), MyJPanel::POPUP_NAME)->hide();
        // A click below the last row clears the selection and opens nothing.
        QTest::mouseClick(table->viewport(), Qt::RightButton, {}, QPoint(5, table->viewport()->height() - 2));
        QCOMPARE(view->getSelectedRowCount(), 0);
        QVERIFY(!tolvex::test::namedChild<QMenu>(view.get(), MyJPanel::POPUP_NAME)->isVisible());
    }

    // Hands the view count records the way its worker does.
    static void arrive(MyJPanel& view, int count, const QString& topic) {
        // Payloads are "0" to count - 1, all with one arrival time. This skips the broker, which
        // makes very large tables quick to fill, but callers still poll the row count afterwards.
        QList<std::shared_ptr<MyMqttMessage>> records;
        records.reserve(count);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < count; ++i)
            records << std::make_shared<MyMqttMessage>(topic, QByteArray::number(i), 0, false, 0, false,
                                                       QStringLiteral("UTC"), now);
        view.addTopicMessages(std::move(records));
    }

    // Row numbers of six digits and more are shown whole: the header grows with the largest number.
    void rowHeaderFitsTheLargestNumber() {
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("rows/t"));
        QVERIFY(view);
        QHeaderView* rows = view->getTable()->verticalHeader();
        // The least width that shows a number whole: its digits in the header's own font plus the
        // style's margin on both sides.
        const auto needed = [rows](int number) {
            return QFontMetrics(rows->font()).horizontalAdvance(QString::number(number)) +
                   2 * rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows);
        };
        arrive(*view, 120000, QStringLiteral("rows/t"));
        QTRY_COMPARE(view->getModel()->rowCount(), 120000);
        QCOMPARE(view->getModel()->headerData(0, Qt::Vertical).toInt(), 120000);
        QVERIFY2(rows->width() >= needed(120000),
                 qPrintable(QStringLiteral("%1 < %2").arg(rows->width()).arg(needed(120000))));
        const int wide = rows->width();
        // Fewer digits again after a removal: the header narrows with them.
        view->getModel()->removeRows(0, 119990);
        // The rows removed are the newest, so the ten oldest remain with numbers 10 down to 1, and
        // two digits are enough.
        QCOMPARE(view->getModel()->rowCount(), 10);
        // No polling here: the header must already be narrower when removeRows() returns.
        QVERIFY(rows->width() < wide);
        QVERIFY(rows->width() >= needed(10));
    }

    // A tab closed during a flood still ends its connection with DISCONNECT, within the bounded wait:
    // the profile's last will never fires. Several closes, since a lost DISCONNECT showed only now and
    // then. A QoS 1 flood keeps the client writing acknowledgements while it closes.
    void closedDuringFloodSendsDisconnect() {
        QProcess will;
        will.start(QStringLiteral("mosquitto_sub"), {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-i",
                                                     "will-watch", "-t", "flood/will", "-v"});
        // The watcher must be subscribed before the first round, or a last will could be published
        // with nobody listening.
        QVERIFY(broker.waitForLog(QStringLiteral("Received SUBSCRIBE from will-watch")));
        // Odd rounds use version 4 and even ones version 5. Rounds 1 and 2 flood at QoS 1 with
        // short lines, 3 and 4 at QoS 0 with 2000 bytes, so each version meets both kinds of
        // flood.
        for (int round = 1; round <= 4; ++round) {
            // The broker's log keeps earlier rounds, so a shared id would let an old DISCONNECT
            // line satisfy a later wait.
            const QString id = QStringLiteral("willview%1").arg(round);
            auto profile = testProfile(broker.plainPort(), round % 2 ? 4 : 5, id);
            // The last will travels in CONNECT, so it is set before the panel is built. That is
            // why this test does not use open(), which makes its own profile.
            profile->topicStringLWT = QStringLiteral("flood/will");
            profile->messageLWT = QStringLiteral("gone ") + id;
            profile->qosLWT = 1;
            Docks docks(labels);
            auto view = std::make_unique<MyJPanel>(
                OpenTopicAttributes("flood/w", profile->brkrProfileName, 1, 1, false), *profile, nullptr, &docks.mhm,
                &docks.mpm, &docks.sm, labels, nullptr, nullptr);
            view->show();
            QTRY_VERIFY_WITH_TIMEOUT(!view->getITA().getClientId().isEmpty(), 5000);
            QProcess pub;
            // Large messages at QoS 0 leave unread bytes at the close; QoS 1 keeps acknowledgements going.
            publishLines(QStringLiteral("flood/w"), 100000, &pub, round <= 2 ? 1 : 0, round <= 2 ? 0 : 2000);
            // Over 2000 rows of 100000 proves that messages are flowing, with most of the flood
            // still to come.
            QTRY_VERIFY_WITH_TIMEOUT(view->getModel()->rowCount() > 2000, 10000);
            // Taken before the view goes, as it cannot be asked afterwards. The pointer turns null
            // when the thread object is deleted.
            QPointer<QThread> worker = view->getWorkerThread();
            view.reset();
            QVERIFY2(broker.waitForLog(QStringLiteral("Received DISCONNECT from ") + id, 5000),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(broker.log().right(600))));
            QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 5000);
            // All rounds share one topic, so a publisher left running would feed its lines to the
            // next view.
            pub.kill();
            pub.waitForFinished(2000);
        }
        // Leaves time for a late last will to arrive. One from round 2 would show in the watcher's
        // output as "flood/will gone willview2", and the final comparison wants no output at all.
        QTest::qWait(500);
        will.terminate();
        will.waitForFinished(2000);
        QCOMPARE(will.readAllStandardOutput(), QByteArray());
    }

    void closedDuringFloodEndsCleanly() {
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("flood/t"));
        QVERIFY(view);
        // The id is copied now because the log check needs it after the view is gone.
        const QString id = view->getITA().getClientId();
        QPointer<QThread> worker = view->getWorkerThread();
        QProcess pub;
        publishLines(QStringLiteral("flood/t"), 50000, &pub);
        QTRY_VERIFY(view->getModel()->rowCount() > 0);
        QElapsedTimer closing;
        closing.start();
        view.reset(); // the tab closes without waiting
        // Only the view's destruction is timed. It must return without waiting for the worker,
        // which ends by itself and is checked below.
        QVERIFY(closing.elapsed() < tolvex::test::timeLimitMs(100));
        // The broker logs this wording for a client that said DISCONNECT; a connection that was
        // merely lost is logged differently.
        QVERIFY(broker.waitForLog(QStringLiteral("Client ") + id + QStringLiteral(" disconnected"), 1000));
        QTRY_VERIFY(worker.isNull()); // deleted once it ended
        // The publisher is given time to finish, so that its process object is not destroyed while
        // it still runs.
        pub.waitForFinished(20000);
    }
};

TOLVEX_TEST_MAIN_GUI(MyJPanelBrokerTest)
#include "MyJPanelBrokerTest.moc"
