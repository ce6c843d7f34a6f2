// The topic view's message commands against a real broker, with mosquitto_sub as the far side: delete
// and cut with and without retained deletion (also while a flood arrives during the question), copy
// and paste across tabs and from the system clipboard, duplicate, forward, and a peer that never
// answers.
#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "dialogs/ForwardMessageToTopicDialog.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/MessageModel.h"
#include "models/StatusModel.h"
#include "support/LiveSubscriber.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingBoxes.h"
#include "support/SilentPeer.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"
#include "support/TopicViewDocks.h"
#include "support/WindowBoxes.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QTest>

using namespace tolvex::test;

namespace {

QString hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

// Measures how long the GUI thread went without running a 10 ms timer.
struct GuiPulse {
    GuiPulse() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, &timer,
                         [this] { longestGap = std::max(longestGap, since.restart()); });
        since.start();
        timer.start();
    }
    QTimer timer;
    QElapsedTimer since;
    qint64 longestGap = 0;
};

} // namespace

class MyJPanelMessageCommandsBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels;
    int clients_ = 0;

    using Docks = TopicViewDocks;

    QString newId(const QString& stem) { return QStringLiteral("%1-%2").arg(stem).arg(++clients_); }

    // The publishers and deleters a view starts connect with the profile's client id too: a number of
    // their own keeps them from taking over the view's subscription.
    std::shared_ptr<BrokerProfileObject> profileFor(quint16 port, int version, const QString& stem) {
        auto profile = testProfile(port, version, newId(stem));
        profile->appendNumToClientId = true;
        return profile;
    }

    std::unique_ptr<MyJPanel> open(Docks& docks, const QString& topic, int version = 5) {
        auto profile = profileFor(broker.plainPort(), version, "view");
        auto view =
            std::make_unique<MyJPanel>(OpenTopicAttributes(topic, profile->brkrProfileName, 1, 1, false), *profile,
                                       nullptr, &docks.mhm, &docks.mpm, &docks.sm, labels, nullptr, nullptr);
        view->resize(600, 300);
        view->show();
        if (!QTest::qWaitFor([&] { return !view->getITA().getClientId().isEmpty(); }, 5000))
            return nullptr;
        return view;
    }

    MyJPanel* openInFrame(MainTableFrame& frame, const QString& topic, int version, int qos = 1,
                          bool retained = false) {
        auto profile = profileFor(broker.plainPort(), version, "tab");
        frame.openTopic(*profile, OpenTopicAttributes(topic, profile->brkrProfileName, 0, qos, retained), false, true);
        auto* view = qobject_cast<MyJPanel*>(frame.currentView());
        if (view && !QTest::qWaitFor([&] { return !view->getITA().getClientId().isEmpty(); }, 5000))
            return nullptr;
        return view;
    }

    void publish(const QString& topic, const QString& text, bool retained = false, int qos = 1) {
        QVERIFY2(broker.publishText(topic, text, qos, retained), qPrintable(broker.error()));
    }

    // "topic payload" of each retained message under the filter (which ends in "#").
    QStringList retainedOn(const QString& filter) {
        QByteArray out;
        broker.subscribe({"-t", filter, "--retained-only", "-W", "1", "-F", "%t %p"}, &out, 5000);
        const QString prefix = filter.chopped(1);
        QStringList lines;
        for (const QString& line : QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts))
            if (line.startsWith(prefix))
                lines << line;
        lines.sort();
        return lines;
    }

    // The retained deletion runs on a worker: the broker's state is asked again until it matches.
    bool retainedBecomes(const QString& filter, const QStringList& expected) {
        QElapsedTimer waited;
        waited.start();
        while (retainedOn(filter) != expected) {
            if (waited.elapsed() > 8000)
                return false;
            QTest::qWait(100);
        }
        return true;
    }

    static QStringList payloads(MessageModel* model) {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->getMessageText(row).value();
        return texts;
    }

    // Answers the view's open delete or cut question.
    static bool answer(MyJPanel* view, int value) {
        OptionPaneDialog* question = waitForBoxOf(view);
        if (!question)
            return false;
        question->answer(value);
        return true;
    }

    // The forward dialog the view shows; the one before it is gone once it was answered.
    static ForwardMessageToTopicDialog* forwardDialog(MyJPanel* view) {
        return onlyChild<ForwardMessageToTopicDialog>(view->window());
    }

    static QAbstractButton* okButton(const ForwardMessageToTopicDialog* dialog) {
        return namedChild<QAbstractButton>(dialog, QStringLiteral("Ok"));
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    }

    void init() {
        UserPreferences().setNewMessageAtTop(true);
        QGuiApplication::clipboard()->clear();
    }

    // The questions asked and what is left on the broker afterwards.
    void deleteAsksAboutRetainedMessages_data() {
        QTest::addColumn<bool>("withRetained");
        QTest::addColumn<int>("retainedAnswer");
        QTest::addColumn<QStringList>("retainedAfter");
        QTest::newRow("retained, yes") << true << int(OptionPaneDialog::YES_OPTION) << QStringList();
        QTest::newRow("retained, no") << true << int(OptionPaneDialog::NO_OPTION) << QStringList{"del/%1/r kept"};
        QTest::newRow("retained, closed")
            << true << int(OptionPaneDialog::CLOSED_OPTION) << QStringList{"del/%1/r kept"};
        QTest::newRow("none retained") << false << -2 << QStringList();
    }
    void deleteAsksAboutRetainedMessages() {
        QFETCH(bool, withRetained);
        QFETCH(int, retainedAnswer);
        QFETCH(QStringList, retainedAfter);
        const QString base =
            QStringLiteral("del/%1").arg(QTest::currentDataTag()).replace(u' ', u'_').replace(u',', u'_');
        for (QString& line : retainedAfter)
            line = line.arg(base.mid(4));
        RecordingBoxes boxes;
        if (withRetained)
            publish(base + "/r", "kept", true);
        Docks docks(labels);
        auto view = open(docks, base + "/#");
        QVERIFY(view);
        QAbstractItemModelTester tester(view->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        publish(base + "/a", "one");
        publish(base + "/b", "two");
        QTRY_COMPARE(view->getModel()->rowCount(), withRetained ? 3 : 2);
        publish(base + "/stays", "stays");
        QTRY_COMPARE(view->getModel()->rowCount(), withRetained ? 4 : 3);
        // Every row but the newest.
        view->getTable()->selectAll();
        view->getTable()->selectionModel()->select(view->getModel()->index(0, 0),
                                                   QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        view->handleDeleteMessage();
        QVERIFY(answer(view.get(), OptionPaneDialog::YES_OPTION));
        if (withRetained) {
            QVERIFY(answer(view.get(), retainedAnswer));
            QCOMPARE(openBoxesOf(view.get()), QList<OptionPaneDialog*>());
        } else {
            // One question only, and the broker is never asked.
            QCOMPARE(openBoxesOf(view.get()), QList<OptionPaneDialog*>());
        }
        QCOMPARE(payloads(view->getModel()), QStringList{"stays"});
        QVERIFY2(retainedBecomes(base + "/#", retainedAfter), qPrintable(retainedOn(base + "/#").join(", ")));
        QCOMPARE(boxes.texts(), QStringList());
        if (withRetained)
            publish(base + "/r", "", true);
    }

    // "No" to the first question changes nothing.
    void deleteAnsweredNoKeepsEverything() {
        Docks docks(labels);
        auto view = open(docks, "delno/t");
        QVERIFY(view);
        publish("delno/t", "kept", true);
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        view->getTable()->selectAll();
        view->handleDeleteMessage();
        QVERIFY(answer(view.get(), OptionPaneDialog::NO_OPTION));
        QTest::qWait(100);
        QCOMPARE(openBoxesOf(view.get()), QList<OptionPaneDialog*>());
        QCOMPARE(view->getModel()->rowCount(), 1);
        QCOMPARE(retainedOn("delno/#"), QStringList{"delno/t kept"});
        publish("delno/t", "", true);
    }

    // Rows arrive while both questions are open: exactly the rows selected before go, and only their
    // topics lose their retained messages.
    void deleteDuringAFloodRemovesOnlyTheChosenRows() {
        constexpr int FLOOD = 1500;
        RecordingBoxes boxes;
        publish("flood/r1", "r1", true);
        publish("flood/r2", "r2", true);
        Docks docks(labels);
        auto view = open(docks, "flood/#");
        QVERIFY(view);
        publish("flood/plain", "plain");
        QTRY_COMPARE(view->getModel()->rowCount(), 3);
        publish("flood/other", "other", true);
        QTRY_COMPARE(view->getModel()->rowCount(), 4);
        // r1, r2 and plain; "other" (row 0) stays.
        view->getTable()->selectionModel()->select(
            QItemSelection(view->getModel()->index(1, 0), view->getModel()->index(3, 0)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view->handleDeleteMessage();

        QFile lines(broker.path("flood.txt"));
        QVERIFY(lines.open(QIODevice::WriteOnly));
        for (int i = 0; i < FLOOD; ++i)
            lines.write("f" + QByteArray::number(i) + '\n');
        lines.close();
        QProcess flood;
        flood.setStandardInputFile(lines.fileName());
        flood.start("mosquitto_pub",
                    {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t", "flood/f", "-q", "1", "-l"});
        QVERIFY(flood.waitForStarted());
        QTRY_VERIFY(view->getModel()->rowCount() > 200);
        QVERIFY(answer(view.get(), OptionPaneDialog::YES_OPTION));
        QVERIFY(answer(view.get(), OptionPaneDialog::YES_OPTION));
        QVERIFY(flood.waitForFinished(20000));
        QTRY_COMPARE_WITH_TIMEOUT(view->getModel()->rowCount(), FLOOD + 1, 10000);
        const QStringList left = payloads(view->getModel());
        QVERIFY(left.contains("other"));
        for (const char* gone : {"r1", "r2", "plain"})
            QVERIFY2(!left.contains(gone), gone);
        QVERIFY2(retainedBecomes("flood/#", {"flood/other other"}), qPrintable(retainedOn("flood/#").join(", ")));
        QCOMPARE(boxes.texts(), QStringList());
        publish("flood/other", "", true);
    }

    // Cut in an MQTT 3.1.1 tab, paste in an MQTT 5 tab: both messages arrive there with their own QoS
    // and retained flag; the system clipboard holds both payloads; a copy pastes the same way later,
    // also after other text went to the system clipboard.
    void cutCopyAndPasteAcrossTabs() {
        RecordingBoxes boxes;
        MainTableFrame frame;
        frame.show();
        // A message arrives marked retained only when it was retained before the subscription.
        publish("cp/src", "first", true, 1);
        MyJPanel* source = openInFrame(frame, "cp/src", 4, 2);
        MyJPanel* target = openInFrame(frame, "cp/dst", 5);
        QVERIFY(source && target);
        publish("cp/src", "second", false, 2);
        QTRY_COMPARE(source->getModel()->rowCount(), 2);
        source->getTable()->selectAll();
        source->handleCutMessage();
        QVERIFY(answer(source, OptionPaneDialog::YES_OPTION));
        QVERIFY(answer(source, OptionPaneDialog::NO_OPTION));
        QCOMPARE(source->getModel()->rowCount(), 0);
        QCOMPARE(frame.getInternalClipboard().size(), 2);
        // Newest on top: the table order.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("secondfirst"));

        {
            LiveSubscriber sub(broker, "cp/dst", 2, newId("sub"));
            QVERIFY(sub.ready());
            target->handlePasteMessage();
            // MQTT keeps order within one QoS only: a QoS 1 message may overtake a QoS 2 one.
            QStringList arrived = sub.lines();
            arrived.sort();
            QCOMPARE(arrived, QStringList({"cp/dst 1 1 " + hex("first"), "cp/dst 2 0 " + hex("second")}));
        }
        QTRY_COMPARE(target->getModel()->rowCount(), 2);
        QTRY_COMPARE(target->publishesUnderWay(), 0);

        // Copy keeps the rows; the copied messages win over newer clipboard text.
        target->getTable()->selectRow(0);
        target->handleCopyMessage();
        QCOMPARE(target->getModel()->rowCount(), 2);
        QGuiApplication::clipboard()->setText("other text");
        QVERIFY(!frame.isInternalClipboardEmpty());
        {
            LiveSubscriber sub(broker, "cp/src", 1, newId("sub"));
            QVERIFY(sub.ready());
            source->handlePasteMessage();
            QCOMPARE(sub.lines().size(), 1);
        }
        QTRY_COMPARE(source->getModel()->rowCount(), 1);
        QCOMPARE(boxes.texts(), QStringList());
        frame.handleCloseAllTopics();
        publish("cp/dst", "", true);
        publish("cp/src", "", true);
    }

    // Nothing copied yet: the system clipboard's text is published once with the tab's QoS and
    // retained flag; an empty clipboard and one without text only warn.
    void pasteFromTheSystemClipboard() {
        RecordingBoxes boxes;
        MainTableFrame frame;
        frame.show();
        MyJPanel* view = openInFrame(frame, "clip/t", 5, 2, true);
        QVERIFY(view);
        QGuiApplication::clipboard()->setText("from elsewhere");
        {
            LiveSubscriber sub(broker, "clip/t", 1, newId("sub"));
            QVERIFY(sub.ready());
            view->handlePasteMessage();
            QCOMPARE(sub.lines(), QStringList{"clip/t 2 1 " + hex("from elsewhere")});
        }
        QCOMPARE(boxes.texts(), QStringList());

        QGuiApplication::clipboard()->clear();
        view->handlePasteMessage();
        auto* image = new QMimeData;
        image->setData("image/png", QByteArray("\x89PNG", 4));
        QGuiApplication::clipboard()->setMimeData(image);
        view->handlePasteMessage();
        QCOMPARE(boxes.texts(), QStringList({"Nothing to paste. The clipboard is empty.",
                                             labels->getString("popup.invalidclipboardformat") + " text/plain"}));
        QCOMPARE(boxes.messages().first().title, QStringLiteral("Warning"));
        QTest::qWait(200);
        QCOMPARE(view->publishesUnderWay(), 0);
        QCOMPARE(view->getModel()->rowCount(), 1);
        frame.handleCloseAllTopics();
        publish("clip/t", "", true);
    }

    // In a wildcard tab, copied messages go back to their own topics and clipboard text asks for one.
    void pasteInAWildcardTab() {
        RecordingBoxes boxes;
        MainTableFrame frame;
        frame.show();
        MyJPanel* view = openInFrame(frame, "wild/#", 4);
        QVERIFY(view);
        publish("wild/a", "to a");
        publish("wild/b", "to b");
        QTRY_COMPARE(view->getModel()->rowCount(), 2);
        view->getTable()->selectAll();
        view->handleCopyMessage();
        {
            LiveSubscriber sub(broker, "wild/#", 2, newId("sub"));
            QVERIFY(sub.ready());
            view->handlePasteMessage();
            QCOMPARE(sub.lines(), QStringList({"wild/b 1 0 " + hex("to b"), "wild/a 1 0 " + hex("to a")}));
        }

        MainTableFrame fresh;
        fresh.show();
        MyJPanel* other = openInFrame(fresh, "wild/+/x", 5);
        QVERIFY(other);
        QGuiApplication::clipboard()->setText("typed");
        other->handlePasteMessage();
        OptionPaneDialog* question = waitForBoxOf(other);
        QVERIFY(question);
        QLineEdit* field = question->findChild<QLineEdit*>();
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("wild/")); // the levels before the wildcard
        field->setText("wild/#");
        question->answer(OptionPaneDialog::OK_OPTION);
        QTRY_COMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.texts().first().contains("wild/#"), qPrintable(boxes.texts().first()));

        other->handlePasteMessage();
        question = waitForBoxOf(other);
        QVERIFY(question);
        question->findChild<QLineEdit*>()->setText(" wild/y/x ");
        {
            LiveSubscriber sub(broker, "wild/y/x", 1, newId("sub"));
            QVERIFY(sub.ready());
            question->answer(OptionPaneDialog::OK_OPTION);
            QCOMPARE(sub.lines(), QStringList{"wild/y/x 1 0 " + hex("typed")});
        }
        QCOMPARE(boxes.texts().size(), 1);
        frame.handleCloseAllTopics();
        fresh.handleCloseAllTopics();
    }

    // Duplicate republishes the chosen rows on their topic in table order, bytes untouched; forward
    // sends them to another topic, refuses a filter and remembers its last destination.
    void duplicateAndForward_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("3.1.1") << 4;
        QTest::newRow("5.0") << 5;
    }
    void duplicateAndForward() {
        QFETCH(int, version);
        RecordingBoxes boxes;
        const QString topic = QStringLiteral("dup/%1").arg(version);
        Docks docks(labels);
        auto view = open(docks, topic, version);
        QVERIFY(view);
        const QByteArray binary("\x00\xff\x01zero", 7);
        QFile file(broker.path("binary.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(binary);
        file.close();
        QVERIFY(broker.publish({"-t", topic, "-f", file.fileName(), "-q", "1"}));
        publish(topic, "plain", false, 0);
        publish(topic, "not chosen", false, 1);
        QTRY_COMPARE(view->getModel()->rowCount(), 3);
        view->getTable()->selectionModel()->select(
            QItemSelection(view->getModel()->index(1, 0), view->getModel()->index(2, 0)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        {
            LiveSubscriber sub(broker, topic, 2, newId("sub"));
            QVERIFY(sub.ready());
            view->handleDuplicateMessage();
            QCOMPARE(sub.lines(), QStringList({QStringLiteral("%1 0 0 %2").arg(topic, hex("plain")),
                                               QStringLiteral("%1 1 0 %2").arg(topic, hex(binary))}));
        }
        QTRY_COMPARE(view->getCopyWorker(), nullptr);
        QTRY_COMPARE(view->getModel()->rowCount(), 5);
        // The duplicates are on top now; choose the originals again.
        view->getTable()->clearSelection();
        view->getTable()->selectionModel()->select(
            QItemSelection(view->getModel()->index(3, 0), view->getModel()->index(4, 0)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);

        view->handleForwardMessage();
        QPointer<ForwardMessageToTopicDialog> dialog = forwardDialog(view.get());
        QCOMPARE(dialog->getTopicString(), QString());
        dialog->setTopicString("fwd/#");
        okButton(dialog)->click();
        QTRY_COMPARE(OpenBoxes::texts().size(), 1);
        QVERIFY2(OpenBoxes::texts().first().contains("fwd/#"), qPrintable(OpenBoxes::texts().first()));
        // The refusal is the dialog's only box: no question to confirm the forward.
        QCOMPARE(openBoxesOf(dialog), OpenBoxes::all());
        OpenBoxes::answerAll(OptionPaneDialog::OK_OPTION);
        QCOMPARE(openBoxesOf(dialog), QList<OptionPaneDialog*>());

        const QString destination = QStringLiteral("fwd/%1").arg(version);
        dialog->setTopicString(" " + destination + " ");
        okButton(dialog)->click();
        OptionPaneDialog* confirm = waitForBoxOf(dialog);
        QVERIFY(confirm);
        {
            LiveSubscriber sub(broker, destination, 2, newId("sub"));
            QVERIFY(sub.ready());
            confirm->answer(OptionPaneDialog::YES_OPTION);
            QCOMPARE(sub.lines(), QStringList({QStringLiteral("%1 0 0 %2").arg(destination, hex("plain")),
                                               QStringLiteral("%1 1 0 %2").arg(destination, hex(binary))}));
        }
        QCOMPARE(view->getForwardTopicStringName(), destination);
        QTRY_COMPARE(view->getCopyWorker(), nullptr);
        QTRY_VERIFY(!dialog);
        view->handleForwardMessage();
        dialog = forwardDialog(view.get());
        QCOMPARE(dialog->getTopicString(), destination);
        dialog->dialogCleanUp();
        QCOMPARE(boxes.texts(), QStringList());
    }

    // Duplicate in a wildcard tab: each copy goes to its message's own topic.
    void duplicateInAWildcardTab() {
        RecordingBoxes boxes;
        Docks docks(labels);
        auto view = open(docks, "dupw/+");
        QVERIFY(view);
        publish("dupw/a", "a");
        publish("dupw/b", "b");
        QTRY_COMPARE(view->getModel()->rowCount(), 2);
        view->getTable()->selectAll();
        LiveSubscriber sub(broker, "dupw/+", 2, newId("sub"));
        QVERIFY(sub.ready());
        view->handleDuplicateMessage();
        QCOMPARE(sub.lines(), QStringList({"dupw/b 1 0 " + hex("b"), "dupw/a 1 0 " + hex("a")}));
        QCOMPARE(boxes.texts(), QStringList());
    }

    // A peer that takes the connection and never answers: the window keeps running, and the box comes
    // once the profile's timeout has passed.
    void publishToASilentPeerKeepsTheWindowResponsive() {
        SilentPeer silent;
        QVERIFY(silent.isListening());
        RecordingBoxes boxes;
        MainTableFrame frame;
        frame.show();
        auto profile = profileFor(silent.port(), 5, "silent");
        profile->timeout = 1;
        frame.openTopic(*profile, OpenTopicAttributes("silent/t", profile->brkrProfileName, 0, 1, false), false, true);
        auto* view = qobject_cast<MyJPanel*>(frame.currentView());
        QVERIFY(view);
        // The subscription's own failure box first.
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts().isEmpty(), 10000);
        boxes.clear();
        QGuiApplication::clipboard()->setText("never arrives");
        GuiPulse pulse;
        QElapsedTimer elapsed;
        elapsed.start();
        view->handlePasteMessage();
        QVERIFY(elapsed.elapsed() < tolvex::test::timeLimitMs(100));
        QCOMPARE(view->publishesUnderWay(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts().isEmpty(), 10000);
        QVERIFY2(elapsed.elapsed() >= 900, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(boxes.messages().first().title, QStringLiteral("Error"));
        QTRY_COMPARE(view->publishesUnderWay(), 0);
        QVERIFY2(pulse.longestGap < tolvex::test::timeLimitMs(250), qPrintable(QString::number(pulse.longestGap)));
        frame.handleCloseAllTopics();
    }
};

TOLVEX_TEST_MAIN_GUI(MyJPanelMessageCommandsBrokerTest)
#include "MyJPanelMessageCommandsBrokerTest.moc"
