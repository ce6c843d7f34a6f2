/*
 * Searches two local brokers for retained messages, deletes some through the window and compares
 * what is left. The messages are written and read back with the mosquitto command line clients, so
 * the outcome does not rest on the program's own MQTT code. search starts a run through the
 * selection dialog. deleteRows needs such a run with its topics already found: it stops it, goes
 * through the list dialog and the question box, and returns when the frame has finished deleting.
 */
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/WindowBoxes.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
#include "tools/find/FindRetainedMessagesFrame.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>

using namespace tolvex::test;

// Find and delete retained messages against real brokers: the list, the deletion and its check.
class FindRetainedMessagesFrameBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    // Anonymous clients may write only below a/open; a/locked is read-only for them.
    MosquittoFixture guarded_{MosquittoFixture::Options{true, "topic read #\ntopic readwrite a/open/#\n"}};
    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;

    // With QoS 1 the client waits for the broker's acknowledgement before it exits, so an exit
    // code of 0 means that the broker has taken the message.
    static bool publishRetained(quint16 port, const QString& topic, const QStringList& extra = {}) {
        return QProcess::execute("mosquitto_pub", QStringList{"-h", "127.0.0.1", "-p", QString::number(port), "-t",
                                                              topic, "-m", "kept", "-r", "-q", "1"} +
                                                      extra) == 0;
    }
    // Asks the broker itself what it still keeps. --retained-only leaves out live messages and %t
    // prints just the topic. The client would go on waiting for more, so -W ends it after 2
    // seconds, which is about what each call costs. Sorting makes the comparison independent of
    // the order of arrival.
    static QStringList retainedOn(quint16 port) {
        QProcess sub;
        sub.start("mosquitto_sub", {"-h", "127.0.0.1", "-p", QString::number(port), "-t", "#", "--retained-only", "-F",
                                    "%t", "-W", "2"});
        sub.waitForFinished(10000);
        QStringList topics;
        for (const QString& line : QString::fromUtf8(sub.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            topics << line;
        topics.sort();
        return topics;
    }
    void addProfile(const QString& name, int version, quint16 port) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name, "127.0.0.1");
        p.portNumber = port;
        p.mqttVersion = version;
        p.timeout = 5;
        QVERIFY(db->addBroker(p, "default"));
    }
    // The run has begun when this returns, but the topics arrive later, so callers wait for the
    // number of lines they expect.
    void search(FindRetainedMessagesFrame* frame, const QString& profile, const QString& filter) {
        namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
        QTRY_VERIFY(frame->findChild<SelectForTopicTreeDialog*>());
        auto* d = frame->findChild<SelectForTopicTreeDialog*>();
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile(profile));
        namedChild<QComboBox>(d, "dialog.mask")->setEditText(filter);
        namedChild<QPushButton>(d, "Go")->click();
        QVERIFY(frame->isRunning());
    }
    static QPlainTextEdit* listOfTopics(FindRetainedMessagesFrame* frame) {
        return namedChild<QPlainTextEdit>(frame, "lbl.topicswithretainedmsgs");
    }
    // One topic per line. Without SkipEmptyParts an empty list would count as 1 line instead of 0.
    static int lines(FindRetainedMessagesFrame* frame) {
        return listOfTopics(frame)->toPlainText().split('\n', Qt::SkipEmptyParts).size();
    }
    // The delete question the frame asks over itself, once it shows.
    static OptionPaneDialog* openQuestion(FindRetainedMessagesFrame* frame) {
        // Gives null while no box is open, so that QTRY_VERIFY can call it repeatedly until the
        // question shows.
        return openBoxesOf(frame).value(0, nullptr);
    }
    // Stop, mark the given rows in the list, Close, answer Yes; waits for the deletion and its check.
    void deleteRows(FindRetainedMessagesFrame* frame, const QList<int>& rows) {
        namedChild<QPushButton>(frame, MQTTToolFrame::StopCmd)->click();
        // Searched anew on each try, as the dialog may not exist yet when the click on Stop
        // returns.
        auto listDialog = [frame] { return frame->findChild<ListTopicsWithRetainedMessagesDialog*>(); };
        QTRY_VERIFY(listDialog() && listDialog()->isVisible());
        ListTopicsWithRetainedMessagesDialog* list = listDialog();
        QTableView* table = onlyChild<QTableView>(list); // the dialog's one table
        table->clearSelection();
        for (int row : rows)
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        namedChild<QPushButton>(list, "button.delete")->click();
        // The dialog's own button is used because it reports back to the window, which then asks
        // its question; the close control of the title bar reports nothing.
        namedChild<QPushButton>(list, "button.close")->click();
        QTRY_VERIFY(openQuestion(frame));
        openQuestion(frame)->answer(OptionPaneDialog::YES_OPTION);
        // Both waits are needed: looking only for the end could succeed before the deletion has
        // begun.
        QTRY_VERIFY(frame->isDeleting());
        QTRY_VERIFY_WITH_TIMEOUT(!frame->isDeleting(), 15000);
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        QVERIFY2(guarded_.start(), qPrintable(guarded_.error()));
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        addProfile("find v4", 4, broker.plainPort());
        addProfile("find v5", 5, broker.plainPort());
        addProfile("guarded v4", 4, guarded_.plainPort());
        addProfile("guarded v5", 5, guarded_.plainPort());
    }

    void findsExactlyTheFilteredTopicsAndDeletesTheMarkedOnes_data() {
        QTest::addColumn<QString>("profile");
        QTest::newRow("3.1.1") << "find v4";
        QTest::newRow("5") << "find v5";
    }
    // Five topics lie under a/ and two outside, so the filter a/# must give exactly five lines.
    void findsExactlyTheFilteredTopicsAndDeletesTheMarkedOnes() {
        QFETCH(QString, profile);
        const QStringList under{"a/1", "a/B", "a/b/deep", "a/x y", "a/\u00fcber"};
        for (const QString& t : under + QStringList{"b/1", "c"})
            QVERIFY(publishRetained(broker.plainPort(), t));
        RecordingBoxes boxes;
        FindRetainedMessagesFrame frame(1);
        search(&frame, profile, "a/#");
        // A live message on a found topic adds nothing more; one without the retained flag never counts.
        QVERIFY(QProcess::execute("mosquitto_pub", {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t",
                                                    "a/live", "-m", "x"}) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(lines(&frame), 5, 8000);
        // A line added by mistake for a/live would need a moment to show, so the count is taken a
        // second time after a pause.
        QTest::qWait(300);
        QCOMPARE(lines(&frame), 5);
        QVERIFY(!listOfTopics(&frame)->toPlainText().contains("a/live"));

        // The list is sorted by character code: a/1, a/B, a/b/deep, a/x y, a/über.
        deleteRows(&frame, {0, 2, 4});
        QVERIFY(boxes.messages().isEmpty());
        // Rows 0, 2 and 4 were a/1, a/b/deep and a/über. The two unmarked topics stay, and so do
        // the two that the filter never matched.
        QCOMPARE(retainedOn(broker.plainPort()), (QStringList{"a/B", "a/x y", "b/1", "c"}));
        QVERIFY(!frame.isRunning());
        QVERIFY(namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->isEnabled());
        for (const QString& t : QStringList{"a/B", "a/x y", "b/1", "c"}) // clean up for the next row
            QVERIFY(QProcess::execute("mosquitto_pub", {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()),
                                                        "-t", t, "-n", "-r"}) == 0);
    }

    void aTopicTheBrokerRefusesToClearIsReported_data() {
        QTest::addColumn<QString>("profile");
        QTest::newRow("3.1.1") << "guarded v4";
        QTest::newRow("5") << "guarded v5";
    }
    // Both topics are marked, but anonymous clients may clear only the one below a/open. In MQTT
    // 3.1.1 an acknowledgement carries no reason code, so the refusal cannot be read from it; what
    // shows it is that the message is still on the broker after the deletion.
    void aTopicTheBrokerRefusesToClearIsReported() {
        QFETCH(QString, profile);
        // Written through the listener without rules.
        const QStringList login{
            "-p", QString::number(guarded_.passwordPort()), "-u", guarded_.userName(), "-P", guarded_.userPassword()};
        // Publishing again replaces what the previous row left on a/locked, so this test needs no
        // clean-up between its rows.
        for (const QString& t : {QString("a/open/1"), QString("a/locked")})
            QVERIFY(QProcess::execute("mosquitto_pub",
                                      QStringList{"-h", "127.0.0.1", "-t", t, "-m", "kept", "-r"} + login) == 0);
        RecordingBoxes boxes;
        FindRetainedMessagesFrame frame(1);
        search(&frame, profile, "a/#");
        QTRY_COMPARE_WITH_TIMEOUT(lines(&frame), 2, 8000);
        deleteRows(&frame, {0, 1});
        QCOMPARE(retainedOn(guarded_.plainPort()), QStringList{"a/locked"});
        QTRY_COMPARE(boxes.messages().size(), 1);
        const QString text = boxes.messages().first().text;
        // The box must name the topic that stayed and not the one that was cleared.
        QVERIFY2(text.contains("a/locked") && !text.contains("a/open/1"), qPrintable(text));
        QCOMPARE(boxes.messages().first().title, QString("Error"));
    }

    // Gives the remaining clients up to five seconds to end while both brokers are still running.
    void cleanupTestCase() { QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000))); }
};

TOLVEX_TEST_MAIN_GUI(FindRetainedMessagesFrameBrokerTest)
#include "FindRetainedMessagesFrameBrokerTest.moc"
