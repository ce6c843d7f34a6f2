// The topic view's file and bulk commands through their windows, against a real broker and real files:
// backup (read back with sqlite3) and restore (seen by mosquitto_sub), export, import in each mode
// (compared with Python's bytes.split), reports read back by other readers, find and print.
#include "app/MyJPanel.h"
#include "app/TopicBulkCommands.h"
#include "db/BackupFileDB.h"
#include "db/BrokerInfoDB.h"
#include "dialogs/BackupDialog.h"
#include "dialogs/ExportMessageDialog.h"
#include "dialogs/ImportFileDialog.h"
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "dialogs/ReportDialog.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/MessageModel.h"
#include "models/StatusModel.h"
#include "mqttcmn/MQTTSaveTopicMessagesToFile.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "support/BrokerStoreFixture.h"
#include "support/BulkDialogParts.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/ShownChild.h"
#include "support/SqliteCli.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/TextQuestion.h"
#include "support/TopicViewDocks.h"
#include "utils/gui/components/DisplayProgressMonitor.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dialogs/GuiStandardBoxes.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/ShowInputDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace tolvex::test;

namespace {

// The broker store, which can be told to refuse the discovered topics' update.
class RefusingStore : public BrokerInfoDB {
public:
    // Refusing returns -1 without calling the real store, so the list saved before stays as it
    // was, which organizeDiscoveredTopics() checks afterwards.
    int saveAllDiscoveredTopics(int brokerId, const QStringList& topics) override {
        return refuse ? -1 : BrokerInfoDB::saveAllDiscoveredTopics(brokerId, topics);
    }
    // Off at first, and can be switched between two saves of the same test.
    bool refuse = false;
};

} // namespace

// The tests share one broker, one temporary folder and one set of labels, and keep apart by topic,
// client id and file name. A typical test opens a tab with open(), triggers a command on the view,
// fills in the dialog found by shown(), waits for the worker with ended() and reads the closing
// box with answerBox(). The result is then checked by a program other than the one that made it.
class TopicBulkCommandsBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels;
    QTemporaryDir files;
    // Counted up for each tab and also used in some topics and subscriber ids. An MQTT broker
    // drops an existing connection when another client arrives with the same id, so ids must not
    // repeat.
    int clients_ = 0;

    using Docks = TopicViewDocks;

    // The view receives pointers to the models in docks, so docks has to outlive it; the tests
    // declare docks first for that reason. Gives nullptr when the tab is not ready in time, and
    // each caller checks for it.
    std::unique_ptr<MyJPanel> open(Docks& docks, const QString& topic, int version = 5) {
        const QString id = QStringLiteral("bulk%1").arg(++clients_);
        auto profile = testProfile(broker.plainPort(), version, id);
        // The tab's workers connect beside its subscription.
        profile->appendNumToClientId = true;
        auto view =
            std::make_unique<MyJPanel>(OpenTopicAttributes(topic, profile->brkrProfileName, 2, 2, false), *profile,
                                       nullptr, &docks.mhm, &docks.mpm, &docks.sm, labels, nullptr, nullptr);
        view->resize(700, 300);
        view->show();
        // Waits until the tab has its client id before the test publishes, because a message sent
        // before the subscription would not arrive unless it was retained.
        if (!QTest::qWaitFor([&] { return !view->getITA().getClientId().isEmpty(); }, 5000))
            return nullptr;
        return view;
    }

    QString path(const QString& name) const { return files.filePath(name); }

    // An unreadable file gives a marker text and not an empty array, so it cannot pass for a file
    // that was written empty.
    static QByteArray readAll(const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Replaces an existing file, and is true only when all the bytes were taken. The file closes
    // on return, so other programs can read it from then on.
    static bool write(const QString& name, const QByteArray& data) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    }

    // The payloads of the view's rows, top to bottom.
    static QList<QByteArray> payloads(MyJPanel& view) {
        // New messages are set to go on top, so the list begins with the newest. A row without a
        // message counts as an empty payload.
        QList<QByteArray> rows;
        for (int row = 0; row < view.getModel()->rowCount(); ++row)
            rows << view.getModel()->getMessage(row).value_or(QByteArray());
        return rows;
    }

    // Runs python3 with a script; its standard output.
    QByteArray python(const QString& script, const QStringList& args = {}) {
        // A script that fails leaves a warning in the test's output; the caller's comparison is
        // what then fails the test.
        QByteArray out;
        if (!broker.run(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + args, &out))
            qWarning() << broker.error();
        return out;
    }

    // The window the commands' dialogs and choosers open over.
    static QWidget* ownerOf(const TopicBulkCommands& commands) {
        // The commands object must have a widget as its parent. Dialogs belong to the top-level
        // window around it, which is why shown() and printArea() search there.
        return qobject_cast<QWidget*>(commands.QObject::parent())->window();
    }

    // The newest of the commands' dialogs of the type while shown (an ended one is deleted later).
    template <class T> static T* shown(const TopicBulkCommands& commands) { return shownChild<T>(ownerOf(commands)); }

    // The text area of the latest print; an earlier one is deleted later.
    static SimplePrintableJTextArea* printArea(const TopicBulkCommands& commands) {
        // Children are listed in the order they were added, so the last one belongs to the latest
        // print. The search is limited to direct children because the print area is parented to
        // the window itself.
        const auto areas = ownerOf(commands)->findChildren<SimplePrintableJTextArea*>(Qt::FindDirectChildrenOnly);
        return areas.isEmpty() ? nullptr : areas.last();
    }

    // Chooses files in the view's open chooser as the user would.
    static void choose(TopicBulkCommands& commands, const QStringList& names) {
        // The check below returns from this helper alone when it fails, so the calling test goes
        // on to its own next check.
        ShowFileChooserDialog* chooser = nullptr;
        QTRY_VERIFY((chooser = shown<ShowFileChooserDialog>(commands)) != nullptr);
        // The folder is taken from the first name, so all names passed in one call have to lie in
        // the same folder.
        chooser->setDirectory(QFileInfo(names.first()).absolutePath());
        for (const QString& name : names)
            chooser->selectFile(name);
        // Accepted as typed, also a name that does not exist.
        static_cast<QDialog*>(chooser)->QDialog::accept();
    }

    // The newest box's text once shown; answers it.
    static QString answerBox(int value = OptionPaneDialog::OK_OPTION) {
        // Waits up to ten seconds for a box, since many of them follow the end of a worker.
        // Without one the marker text is returned, which equals no expected message.
        OptionPaneDialog* box = nullptr;
        if (!QTest::qWaitFor([&] { return (box = OpenBoxes::newest()) != nullptr; }, 10000))
            return QStringLiteral("<no box>");
        const auto* label = box->findChild<QLabel*>(OptionPaneDialog::MESSAGE_NAME);
        // Read before the box is answered, because it may not outlast the answer.
        const QString text = label ? label->text() : QString();
        box->answer(value);
        return text;
    }

    // A worker counts as ended when its object has been deleted, which the QPointer notices, not
    // already when its thread stops. A null worker gives true at once, so a test that must know
    // that a worker ran checks the pointer before calling this.
    static bool ended(QThread* worker) {
        QPointer<QThread> watched = worker;
        return QTest::qWaitFor([&] { return watched.isNull(); }, 20000);
    }

    // Looks at visible windows only, as a progress dialog that is closed can exist a little longer
    // before it is deleted.
    static bool progressWindowOpen() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible())
                return true;
        return false;
    }

    // Backs the selected rows up into a new file through the backup dialog; true once its worker ended.
    static bool backupSelected(MyJPanel& view, const QString& file) {
        // The dialog is looked for without a wait, so it has to be up when handleBackup() returns.
        // The box that reports the result is left open, and the caller has to answer it.
        TopicBulkCommands& commands = *view.getBulkCommands();
        view.handleBackup();
        BackupDialog* dialog = shown<BackupDialog>(commands);
        if (!dialog)
            return false;
        fileNameField(dialog)->setText(file);
        namedChild<QRadioButton>(dialog, "cb.createnewbackup")->setChecked(true);
        saveButton(dialog)->click();
        return ended(commands.getFileWorker());
    }

    // A message with MQTT 5 properties.
    void publishWithProperties(const QString& topic, int i, bool retained) {
        // The number serves as payload text, as QoS and in the user property, so it must be 0, 1
        // or 2. For i = 1 the message reads "payload 1 é", goes out at QoS 1 and carries k = v1;
        // one received line then tells which message it was and whether its parts belong together.
        QStringList args{"-V",
                         "mqttv5",
                         "-t",
                         topic,
                         "-m",
                         QStringLiteral("payload %1 \u00e9").arg(i),
                         "-q",
                         QString::number(i),
                         "-D",
                         "publish",
                         "user-property",
                         "k",
                         QStringLiteral("v%1").arg(i),
                         "-D",
                         "publish",
                         "content-type",
                         "text/x-test"};
        if (retained)
            args << "-r";
        QVERIFY2(broker.publish(args), qPrintable(broker.error()));
    }

    // A backup file written by the sqlite3 command line: `rows` rows "row 1", "row 2" ... at QoS 1, then
    // the statement that spoils some of them.
    static bool writeBackupRows(const QString& file, int rows, const QString& spoil = QString()) {
        // The tests write the same file name for several data rows, so a file left by an earlier
        // one has to go first.
        QFile::remove(file);
        // The recursive query counts from 1 to the number of rows and inserts in that order, so
        // rowid 100 holds "row 100" and a spoiling statement can pick its row by rowid. The cast
        // stores the payload as bytes and not as text.
        const QString fill =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO MQTT_MESSAGES SELECT 0, 1, 1, NULL, "
                           "CAST('row ' || i AS BLOB) FROM n;")
                .arg(rows);
        // Table, rows and spoiling statement go to sqlite3 in one call. The statement may change
        // rows but not delete any, since the check below counts them.
        sqliteCli(file, QString::fromLatin1(BackupFileDB::CREATE_TABLE) + fill + spoil);
        return sqliteCli(file, QStringLiteral("select count(*) from MQTT_MESSAGES;")) == QString::number(rows);
    }

    // Restores the file into the view through its chooser, as the user does; what mosquitto_sub received
    // on the view's topic: `expected` messages, or what came within two seconds when none is expected.
    QStringList restoreAndReceive(MyJPanel& view, const QString& file, int expected, const QString& subId) {
        // The subscriber starts first and the broker's log confirms its subscription before the
        // restore begins; a message published earlier would be lost to it. Each failure returns a
        // single marker line, which matches no expected list.
        QProcess sub;
        // The option -C ends the subscriber after that many messages and -W after that many
        // seconds. When nothing is expected it still waits for one message over two seconds, so a
        // message published by mistake would show up.
        sub.start("mosquitto_sub", {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-i", subId, "-q",
                                    "1", "-t", view.getOTA().getTopicString(), "-C", QString::number(qMax(expected, 1)),
                                    "-W", expected > 0 ? "10" : "2"});
        if (!broker.waitForLog(QStringLiteral("Received SUBSCRIBE from ") + subId))
            return {"<no subscription>"};
        view.handleRestore();
        choose(*view.getBulkCommands(), {file});
        // There is no worker when the file was refused before one started, and the wait is then
        // skipped.
        if (view.getBulkCommands()->getRestoreWorker() && !ended(view.getBulkCommands()->getRestoreWorker()))
            return {"<restore did not end>"};
        // A subscriber that does not end by itself is killed; what it had received is still
        // returned and compared.
        if (sub.state() != QProcess::NotRunning && !sub.waitForFinished(15000))
            sub.kill();
        return QString::fromUtf8(sub.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        QVERIFY(files.isValid());
        labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
        DisplayProgressMonitor::install();
        GuiStandardBoxes::install();
        // File choosers and dialogs start from the last used folder, so it is set to the temporary
        // one.
        GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir(files.path());
        // Row 0 is the newest message in all the tests here, and the expected orders of backups,
        // exports and imports are built on that.
        UserPreferences().setNewMessageAtTop(true);
    }

    // Qt Test calls this after each test function, also after a failed one. A box left open would
    // otherwise be picked up by answerBox() in the next test.
    void cleanup() { OpenBoxes::answerAll(OptionPaneDialog::CANCEL_OPTION); }

    void backupThenRestoreIntoAnotherTab() {
        // Messages 0, 1 and 2 are sent at QoS 0, 1 and 2 and only the first is retained. The
        // backup must therefore hold three rows whose QoS values add up to 3 and whose retained
        // flags add up to 1, which sqlite3 prints as "3|3|1".
        Docks docks(labels);
        // The retained one arrives as retained when the tab opens; the others live.
        publishWithProperties(QStringLiteral("road/a"), 0, true);
        auto source = open(docks, QStringLiteral("road/a"));
        QVERIFY(source);
        publishWithProperties(QStringLiteral("road/a"), 1, false);
        publishWithProperties(QStringLiteral("road/a"), 2, false);
        QTRY_COMPARE(source->getModel()->rowCount(), 3);
        source->selectAll();
        TopicBulkCommands& commands = *source->getBulkCommands();

        const QString file = path(QStringLiteral("road.vovuri"));
        QVERIFY(backupSelected(*source, file));
        QCOMPARE(answerBox(), labels->format("popup.backedupmessagessaved", {file}));
        // The progress window may close a moment after the worker has ended, so its going is
        // waited for.
        QTRY_VERIFY(!progressWindowOpen());
        // Read back by the sqlite3 command line, in the order the messages arrived (oldest first).
        QCOMPARE(sqliteCli(file, "select count(*), sum(QoS), sum(Retained) from MQTT_MESSAGES;"),
                 QStringLiteral("3|3|1"));
        // With no ORDER BY, SQLite reads this table in rowid order, so the first row is the first
        // one written: the oldest message, although the view shows it at the bottom.
        QCOMPARE(sqliteCli(file, "select cast(Data as text) from MQTT_MESSAGES limit 1;"),
                 QStringLiteral("payload 0 \u00e9"));
        // The column is spelled Propertes in the backup table, and the query has to use the same
        // spelling. A length above zero shows that the MQTT 5 properties were saved with the
        // message.
        QVERIFY(sqliteCli(file, "select length(Propertes) from MQTT_MESSAGES limit 1;").toInt() > 0);

        // A second backup as a new file over this one asks first; No leaves the file as it was.
        source->handleBackup();
        BackupDialog* again = shown<BackupDialog>(commands);
        QVERIFY(again);
        fileNameField(again)->setText(file);
        namedChild<QRadioButton>(again, "cb.createnewbackup")->setChecked(true);
        saveButton(again)->click();
        QVERIFY(!answerBox(OptionPaneDialog::NO_OPTION).isEmpty());
        // After No, no worker may have started. The count below then shows that the three rows are
        // still in the file.
        QVERIFY(!commands.getFileWorker());
        QCOMPARE(sqliteCli(file, "select count(*) from MQTT_MESSAGES;"), QStringLiteral("3"));
        // The dialog may still be open after the No; it is closed here so that it does not stay
        // over the rest of the test.
        if (BackupDialog* open = shown<BackupDialog>(commands))
            cancelButton(open)->click();

        // Restore into another tab; mosquitto_sub sees what was backed up.
        Docks otherDocks(labels);
        auto target = open(otherDocks, QStringLiteral("road/b"));
        QVERIFY(target);
        // The format prints QoS, retained flag, payload, user properties and content type,
        // separated by bars. Without --retain-as-published the broker would clear the retained
        // flag for a live subscriber, and the first line could not read "0|1|".
        QProcess sub;
        sub.start("mosquitto_sub",
                  {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-V", "mqttv5", "-i", "roadsub", "-q",
                   "2", "--retain-as-published", "-t", "road/b", "-C", "3", "-W", "20", "-F", "%q|%r|%p|%P|%C"});
        // The restore may not begin before the broker has seen this subscription, or the first
        // messages would pass the subscriber by.
        QVERIFY(broker.waitForLog(QStringLiteral("Received SUBSCRIBE from roadsub")));
        target->handleRestore();
        choose(*target->getBulkCommands(), {file});
        // Checked by itself because ended() also accepts a null worker, which would hide a restore
        // that never started.
        QVERIFY(target->getBulkCommands()->getRestoreWorker());
        QVERIFY(ended(target->getBulkCommands()->getRestoreWorker()));
        QVERIFY(sub.state() == QProcess::NotRunning || sub.waitForFinished(20000));
        QCOMPARE(sub.exitCode(), 0);
        // Order holds within one QoS only: a QoS 2 message is passed on once its exchange ends.
        QStringList received = QString::fromUtf8(sub.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // The three messages have three different QoS values, so their order of arrival is not
        // fixed. restorePublishesInArrivalOrder() checks the order with one QoS.
        received.sort();
        QCOMPARE(received,
                 QStringList({"0|1|payload 0 \u00e9|k:v0|text/x-test", "1|0|payload 1 \u00e9|k:v1|text/x-test",
                              "2|0|payload 2 \u00e9|k:v2|text/x-test"}));
        QTRY_COMPARE(target->getModel()->rowCount(), 3);
        // mosquitto_sub has shown the properties on the wire; this shows that they also reach the
        // message held by the receiving tab.
        QVERIFY(target->getModel()->getMyMqttMessage(0)->getProperties());
        QVERIFY(OpenBoxes::all().isEmpty()); // a restore that went well shows no box
        // An empty retained message makes the broker forget the retained one, so nothing of this
        // test is delivered to later subscribers of the two topics.
        broker.publish({"-t", "road/a", "-r", "-n"});
        broker.publish({"-t", "road/b", "-r", "-n"});
    }

    // New rows on top show the newest first; the backup and its restore keep the order the messages
    // arrived in, so a subscriber (and the broker's retained value) ends with the newest.
    void restorePublishesInArrivalOrder() {
        Docks docks(labels);
        auto source = open(docks, QStringLiteral("order/a"), 4);
        QVERIFY(source);
        // All four go out at QoS 1, and each publish ends before the next begins, so the order of
        // arrival is known.
        for (const char* payload : {"first", "second", "third", "fourth"})
            QVERIFY2(broker.publish({"-t", "order/a", "-q", "1", "-m", payload}), qPrintable(broker.error()));
        QTRY_COMPARE(source->getModel()->rowCount(), 4);
        // Makes sure that the view really shows the reverse of the arrival order; otherwise a
        // backup in view order would pass the check at the end too.
        QCOMPARE(source->getModel()->getMessage(0).value_or(QByteArray()), QByteArray("fourth"));
        source->selectAll();
        const QString file = path(QStringLiteral("order.vovuri"));
        QVERIFY(backupSelected(*source, file));
        // Answers the box of the finished backup, which would otherwise stay open during the
        // restore.
        answerBox();

        Docks otherDocks(labels);
        auto target = open(otherDocks, QStringLiteral("order/b"), 4);
        QVERIFY(target);
        QProcess sub;
        sub.start("mosquitto_sub", {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-i", "ordersub",
                                    "-q", "1", "-t", "order/b", "-C", "4", "-W", "20"});
        QVERIFY(broker.waitForLog(QStringLiteral("Received SUBSCRIBE from ordersub")));
        target->handleRestore();
        choose(*target->getBulkCommands(), {file});
        QVERIFY(target->getBulkCommands()->getRestoreWorker());
        QVERIFY(ended(target->getBulkCommands()->getRestoreWorker()));
        QVERIFY(sub.state() == QProcess::NotRunning || sub.waitForFinished(20000));
        // Compared without sorting: within one topic and one QoS the broker keeps the order, so
        // any other sequence comes from the backup or the restore.
        QCOMPARE(QString::fromUtf8(sub.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 QStringList({"first", "second", "third", "fourth"}));
    }

    // A row that cannot be published is skipped; every other row goes out in order, and one box at the
    // end names the skipped row and why.
    void restoreSkipsARowThatCannotBePublished_data() {
        // Each row gives the protocol version, the SQL that spoils one row of the file and the
        // reason the box must state. The cases with properties use version 5, because MQTT 3.1.1
        // messages have none.
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("reason");
        // Row 100 of 200 lies in the middle, so the test sees both the rows before it and those
        // after it go out.
        const QString row = QStringLiteral(" WHERE rowid = 100;");
        QTest::newRow("QoS 7, MQTT 3.1.1")
            << 4 << "UPDATE MQTT_MESSAGES SET QoS = 7" + row << "its QoS 7 is not 0, 1 or 2";
        QTest::newRow("QoS 7, MQTT 5") << 5 << "UPDATE MQTT_MESSAGES SET QoS = 7" + row << "its QoS 7 is not 0, 1 or 2";
        // The row holds a text where a number belongs, and the box is expected to report it as -1,
        // outside the valid range from 0 to 2.
        QTest::newRow("QoS as text") << 5 << "UPDATE MQTT_MESSAGES SET QoS = 'high'" + row
                                     << "its QoS -1 is not 0, 1 or 2";
        QTest::newRow("property block cut short")
            << 5 << "UPDATE MQTT_MESSAGES SET Propertes = X'05FF'" + row << "its MQTT 5 properties cannot be read";
        QTest::newRow("property of a CONNECT") << 5 << "UPDATE MQTT_MESSAGES SET Propertes = X'05110000003C'" + row
                                               << "its MQTT 5 property SessionExpiryInterval cannot be sent with a "
                                                  "message";
        QTest::newRow("response topic a filter") << 5 << "UPDATE MQTT_MESSAGES SET Propertes = X'06080003612F23'" + row
                                                 << "its MQTT 5 property ResponseTopic cannot be sent with a message";
    }

    void restoreSkipsARowThatCannotBePublished() {
        QFETCH(int, version);
        QFETCH(QString, spoil);
        QFETCH(QString, reason);
        const QString file = path(QStringLiteral("spoilt.vovuri"));
        // Built anew for each data row, so the damage done for one case is not present in the
        // next.
        QVERIFY(writeBackupRows(file, 200, spoil));
        Docks docks(labels);
        // The row's name becomes part of the topic, with spaces turned into underscores, as in
        // "skip/QoS_as_text". Each case therefore has a topic of its own.
        auto view = open(docks, QStringLiteral("skip/%1").arg(QTest::currentDataTag()).replace(' ', '_'), version);
        QVERIFY(view);
        // 199 is the 200 rows less the spoilt one, and the subscriber ends after that many
        // messages.
        const QStringList received = restoreAndReceive(*view, file, 199, QStringLiteral("skipsub%1").arg(++clients_));
        QStringList expected;
        // The numbers 1 to 200 without 100, in order. The lists are compared as they are, so a
        // missing, doubled or displaced row fails the test.
        for (int i = 1; i <= 200; ++i)
            if (i != 100)
                expected << QStringLiteral("row %1").arg(i);
        QCOMPARE(received, expected);
        QCOMPARE(answerBox(), "Rows of the backup file that cannot be published were skipped: 1. The first of them is "
                              "row 100: " +
                                  reason + ".");
        // The skipped row is told in a single box; a second one for the same restore would still
        // be open here.
        QVERIFY(OpenBoxes::all().isEmpty());
    }

    // A file that is no backup, or whose pages are damaged, is refused in plain words; SQLite's own go to
    // the log. Damage that only shows while reading ends the run there and says from which row.
    void restoreOfADamagedFile_data() {
        // The damage column selects how the file is spoilt, and {file} in the expected text is
        // replaced by the real path in the test.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("published");
        QTest::addColumn<QString>("box");
        QTest::newRow("no database") << "text" << 0
                                     << "The backup file {file} is damaged or is not a backup file. Nothing was "
                                        "published.";
        QTest::newRow("table pages") << "table" << 0
                                     << "The backup file {file} is damaged or is not a backup file. Nothing was "
                                        "published.";
        // Reading fails at row 100, after 99 rows have gone out. The box accounts for all 200: 99
        // delivered, 0 refused and 101 not confirmed or not sent.
        QTest::newRow("payload pages from row 100")
            << "overflow" << 99
            << "99 of 200 messages were delivered: 0 were refused, 101 were not confirmed or not sent. The backup file "
               "{file} is damaged from row 100 on: nothing from that row on was published.";
    }

    void restoreOfADamagedFile() {
        QFETCH(QString, damage);
        QFETCH(int, published);
        QFETCH(QString, box);
        const QString file = path(QStringLiteral("damaged-%1.vovuri").arg(damage));
        if (damage == QLatin1String("text")) {
            QVERIFY(write(file, QByteArray("these are no database pages\n").repeated(200)));
        } else {
            // Rows of 10,000 bytes: each keeps the rest of its payload in a chain of two pages of its own,
            // which only a read of the row follows; a count reads the table's own pages.
            QVERIFY(writeBackupRows(file, 200,
                                    "UPDATE MQTT_MESSAGES SET Data = CAST(printf('row %d%.10000c', rowid, "
                                    "'.') AS BLOB);"));
            // Needed to turn the page numbers below into offsets in the file.
            const qint64 pageSize = sqliteCli(file, "PRAGMA page_size;").toLongLong();
            // The dbstat table lists the file's pages. The first query takes the table's own
            // pages. The second takes the first page of each overflow chain, whose path ends in
            // +000000, and leaves out the first 99 chains, so rows 1 to 99 stay readable. SQLite
            // accepts OFFSET only after LIMIT, and a limit of -1 means none.
            const QString pages = sqliteCli(
                file, damage == QLatin1String("table")
                          ? "SELECT pageno FROM dbstat WHERE name = 'MQTT_MESSAGES' AND pagetype != 'overflow';"
                          : "SELECT pageno FROM dbstat WHERE name = 'MQTT_MESSAGES' AND path LIKE '%+000000' ORDER BY "
                            "pageno LIMIT -1 OFFSET 99;");
            QVERIFY(pageSize > 0 && !pages.isEmpty());
            // The file object ends with this block, so the changed bytes are written and the file
            // closed before the restore opens it.
            QFile raw(file);
            QVERIFY(raw.open(QIODevice::ReadWrite));
            // The page's header, or the number of the chain's next page, becomes one far beyond the file.
            for (const QString& page : pages.split('\n', Qt::SkipEmptyParts)) {
                // SQLite numbers its pages from 1, so page 3 of a file with 4096-byte pages starts
                // at offset 8192.
                QVERIFY(raw.seek((page.toLongLong() - 1) * pageSize));
                raw.write(QByteArray(8, '\x7f'));
            }
        }
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("damaged/%1").arg(damage), 4);
        QVERIFY(view);
        const QStringList received =
            restoreAndReceive(*view, file, published, QStringLiteral("damagesub%1").arg(++clients_));
        // The size is checked before the loop, because the loop takes an entry for each published
        // row and would otherwise read past the end of a shorter list.
        QCOMPARE(received.size(), published);
        // The payload is the row's number followed by dots. The dot in the compared text ends the
        // number, so "row 1." does not match row 10 or row 100.
        for (int i = 0; i < published; ++i)
            QVERIFY2(received[i].startsWith(QStringLiteral("row %1.").arg(i + 1)), qPrintable(received[i].left(20)));
        QCOMPARE(answerBox(), QString(box).replace("{file}", file));
        QVERIFY(OpenBoxes::all().isEmpty());
    }

    void restoreRefusesBadNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper-case extension") << "backup.VOVURI"
                                              << "Invalid file extension: ";
        QTest::newRow("missing file") << "nothing-here.vovuri"
                                      << "Not Found : ";
    }

    void restoreRefusesBadNames() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // The file exists, so the refusal of its upper-case extension cannot be a report of a
        // missing file. The other row names a file that is not created here.
        QVERIFY(write(path("backup.VOVURI"), "not a backup"));
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("refuse/t"));
        QVERIFY(view);
        view->handleRestore();
        choose(*view->getBulkCommands(), {path(name)});
        QCOMPARE(answerBox(), expected + path(name));
        // A refused name must end the command before any worker starts.
        QVERIFY(!view->getBulkCommands()->getRestoreWorker());
    }

    void exportToOneFileAndNumberedFiles() {
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("exp/t"));
        QVERIFY(view);
        // The first payload contains a zero byte, so its length of 7 is given explicitly; taken as
        // a C string it would end after five bytes. Line breaks, a zero, 0x01 and 0xff show that
        // the export writes the bytes unchanged.
        const QList<QByteArray> sent{QByteArray("one\r\n\x00\xff", 7), QByteArray("two"), QByteArray("\x01three\n")};
        for (int i = 0; i < sent.size(); ++i) {
            // Sent from a file, since a zero byte cannot be part of a command-line argument.
            QVERIFY(write(path(QStringLiteral("sent%1").arg(i)), sent[i]));
            QVERIFY(broker.publish({"-t", "exp/t", "-q", "1", "-f", path(QStringLiteral("sent%1").arg(i))}));
        }
        QTRY_COMPARE(view->getModel()->rowCount(), 3);
        view->selectAll();
        TopicBulkCommands& commands = *view->getBulkCommands();

        view->handleExportMessage();
        ExportMessageDialog* dialog = shown<ExportMessageDialog>(commands);
        QVERIFY(dialog);
        // In this mode the payloads follow one another in a single file with nothing between them,
        // as the comparison below shows.
        namedChild<QRadioButton>(dialog, "radio.allmessages2file")->click();
        fileNameField(dialog)->setText(path("all.bin"));
        saveButton(dialog)->click();
        QVERIFY(ended(commands.getFileWorker()));
        QVERIFY(answerBox().startsWith(labels->getString("popup.exportedmessagessaved")));
        // Newest on top: the selection runs from the last message sent to the first.
        QCOMPARE(readAll(path("all.bin")), sent[2] + sent[1] + sent[0]);

        // The command is given again for the second mode, and the new dialog is fetched again; the
        // first one is not used any further.
        view->handleExportMessage();
        dialog = shown<ExportMessageDialog>(commands);
        QVERIFY(dialog);
        namedChild<QRadioButton>(dialog, "radio.separatemsg2file")->click();
        fileNameField(dialog)->setText(path("each.bin"));
        saveButton(dialog)->click();
        QVERIFY(ended(commands.getFileWorker()));
        answerBox();
        // Numbers start at 0 and follow the selection from the top, so file 0 holds sent[2], the
        // newest, and file 2 holds sent[0]. The names come from the exporting class, so a change
        // in its numbering pattern needs no change here.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(readAll(MQTTSaveTopicMessagesToFile::numberedFileName(path("each"), ".bin", i)), sent[2 - i]);
    }

    void importInEachMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("split"); // Python: how the file's bytes split into messages
        QTest::newRow("each file") << "file" << false << ""
                                   << "[d]";
        QTest::newRow("every line") << "line" << false << ""
                                    << "d.splitlines()";
        QTest::newRow("ascii delimiter") << "delim" << false << ";"
                                         << "d.split(b';')";
        QTest::newRow("hex delimiter 0D 0A") << "delim" << true << "0D 0A"
                                             << "d.split(b'\\r\\n')";
        QTest::newRow("tab delimiter") << "delim" << false << "\t"
                                       << "d.split(b'\\t')";
    }

    void importInEachMode() {
        QFETCH(QString, mode);
        QFETCH(bool, hex);
        QFETCH(QString, delimiter);
        QFETCH(QString, split);
        // The text contains every delimiter used, and one run of them leaves a piece that is just
        // a line break. Splitting at ';' gives "alpha", "beta" to "delta", the lone line break,
        // "eps" to "last" and an empty piece at the end: four messages once the empty one is
        // dropped. Splitting at the tab gives three, and the whole file one.
        const QByteArray content("alpha;beta\r\ngamma\tdelta;\r\n;eps\tilon\r\nlast;");
        const QString file = path(QStringLiteral("import-%1.txt").arg(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(write(file, content));
        const QString topic = QStringLiteral("imp/%1").arg(++clients_);
        Docks docks(labels);
        auto view = open(docks, topic);
        QVERIFY(view);
        view->handleImportMessage();
        TopicBulkCommands& commands = *view->getBulkCommands();
        choose(commands, {file});
        ImportFileDialog* dialog = shown<ImportFileDialog>(commands);
        QVERIFY(dialog);
        // The mode "file" presses no button, so that case also checks the choice the dialog opens
        // with.
        if (mode == "line")
            namedChild<QRadioButton>(dialog, "radio.everylineeachfile")->click();
        if (mode == "delim") {
            namedChild<QRadioButton>(dialog, "radio.delimiterfile")->click();
            (hex ? namedChild<QRadioButton>(dialog, "radio.delimiterhex")
                 : namedChild<QRadioButton>(dialog, "radio.delimiterascii"))
                ->setChecked(true);
            namedChild<QLineEdit>(dialog, "dialog.delimiter")->setText(delimiter);
        }
        dialog->getQoSBox()->setCurrentIndex(1);
        // The save action is delivered to the dialog directly, without a click on its button.
        dialog->actionPerformed(ActionEvent(nullptr, QStringLiteral("SaveQ")));
        QVERIFY(ended(commands.getImportWorker()));

        // Python splits the same file and prints each piece in hex on a line of its own, so line
        // breaks inside a piece cannot be confused with those of the output. Empty pieces are left
        // out, because the import publishes none.
        const QByteArray expectedText = python(QStringLiteral("import sys\nd=open(sys.argv[1],'rb').read()\n"
                                                              "print('\\n'.join(p.hex() for p in %1 if p))")
                                                   .arg(split),
                                               {file});
        QStringList expected = QString::fromLatin1(expectedText).split('\n', Qt::SkipEmptyParts);
        // The messages come back through the broker, so rows can still be arriving after the
        // worker has ended.
        QTRY_COMPARE(view->getModel()->rowCount(), int(expected.size()));
        // The newest row is on top. Putting each payload in front of the earlier ones restores the
        // order of sending, which is the order in the file.
        QStringList got;
        for (const QByteArray& payload : payloads(*view))
            got.prepend(QString::fromLatin1(payload.toHex()));
        QCOMPARE(got, expected);
        QCOMPARE(view->getModel()->getMyMqttMessage(0)->getQoS(), 1); // the dialog's QoS went out
        // An import in which everything went well ends without a box.
        QVERIFY(OpenBoxes::all().isEmpty());
    }

    void importThatPublishesNothingSaysSo() {
        // Splitting three delimiters gives four empty pieces, so there is nothing to publish. The
        // user must be told, since no row will appear.
        QVERIFY(write(path("only-delimiters.txt"), ";;;"));
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("imp/none"));
        QVERIFY(view);
        view->handleImportMessage();
        choose(*view->getBulkCommands(), {path("only-delimiters.txt")});
        ImportFileDialog* dialog = shown<ImportFileDialog>(*view->getBulkCommands());
        QVERIFY(dialog);
        namedChild<QRadioButton>(dialog, "radio.delimiterfile")->click();
        namedChild<QLineEdit>(dialog, "dialog.delimiter")->setText(";");
        dialog->actionPerformed(ActionEvent(nullptr, QStringLiteral("SaveQ")));
        QCOMPARE(answerBox(), labels->getString("popup.import.nothingpublished"));
        QCOMPARE(view->getModel()->rowCount(), 0);
    }

    void importIntoWildcardTabAsksForTopic() {
        // The tab below subscribes to a filter, and MQTT does not allow publishing to a topic with
        // wildcards, so the program has to ask for a topic name.
        QVERIFY(write(path("wild.txt"), "to a concrete topic"));
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("wild/#"));
        QVERIFY(view);
        view->handleImportMessage();
        TopicBulkCommands& commands = *view->getBulkCommands();
        choose(commands, {path("wild.txt")});
        QVERIFY(shown<ImportFileDialog>(commands));
        shown<ImportFileDialog>(commands)->actionPerformed(ActionEvent(nullptr, QStringLiteral("SaveQ")));
        OptionPaneDialog* question = waitForTextQuestion();
        QVERIFY(question);
        // The first answer is itself a filter. It is refused with a box that quotes it, and no
        // import starts.
        namedChild<QLineEdit>(question, OptionPaneDialog::TEXT_NAME)->setText("wild/x/#");
        question->answer(OptionPaneDialog::OK_OPTION);
        QVERIFY(answerBox().contains("wild/x/#")); // a filter is refused again
        QVERIFY(!commands.getImportWorker());

        // The refusal ended the command, so the second attempt begins again with the file chooser.
        view->handleImportMessage();
        choose(commands, {path("wild.txt")});
        QVERIFY(shown<ImportFileDialog>(commands));
        shown<ImportFileDialog>(commands)->actionPerformed(ActionEvent(nullptr, QStringLiteral("SaveQ")));
        QVERIFY((question = waitForTextQuestion()) != nullptr);
        namedChild<QLineEdit>(question, OptionPaneDialog::TEXT_NAME)->setText("wild/x");
        question->answer(OptionPaneDialog::OK_OPTION);
        // The answer lies under the tab's own filter: "wild/x" matches "wild/#", so the imported
        // message comes back as a row of this tab.
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        QCOMPARE(view->getModel()->getMyMqttMessage(0)->getTopicString(), QStringLiteral("wild/x"));
    }

    void reportInEachFormat_data() {
        QTest::addColumn<QString>("type");
        // The scripts reduce a report to its text. For RTF a pattern removes the control words and
        // braces, and for HTML the parser prints the text between the tags. PDF has no script,
        // because pdftotext reads it.
        QTest::addColumn<QString>("reader");
        QTest::newRow("PDF") << "pdf"
                             << "";
        QTest::newRow("RTF") << "rtf"
                             << "import re,sys\nt=open(sys.argv[1]).read()\n"
                                "t=re.sub(r'\\\\[a-z]+-?\\d* ?|[{}]','',t)\nprint(t)";
        QTest::newRow("HTML") << "html"
                              << "import sys\nfrom html.parser import HTMLParser\n"
                                 "class P(HTMLParser):\n  def handle_data(self,d): print(d)\n"
                                 "P().feed(open(sys.argv[1]).read())";
    }

    void reportInEachFormat() {
        QFETCH(QString, type);
        QFETCH(QString, reader);
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("rep/%1").arg(type));
        QVERIFY(view);
        QVERIFY(broker.publish({"-t", QStringLiteral("rep/%1").arg(type), "-m", "one report line"}));
        QVERIFY(broker.publish({"-t", QStringLiteral("rep/%1").arg(type), "-m", "second report line"}));
        QTRY_COMPARE(view->getModel()->rowCount(), 2);
        // The report is made from the selected rows, so both messages have to be in the selection.
        view->selectAll();
        view->handleReportMessage();
        ReportDialog* dialog = shown<ReportDialog>(*view->getBulkCommands());
        QVERIFY(dialog);
        QRadioButton* kind = type == "pdf"   ? namedChild<QRadioButton>(dialog, "radio.pdf")
                             : type == "rtf" ? namedChild<QRadioButton>(dialog, "radio.rtf")
                                             : namedChild<QRadioButton>(dialog, "radio.html");
        kind->click();
        const QString file = path("report." + type);
        fileNameField(dialog)->setText(file);
        saveButton(dialog)->click();
        QVERIFY(ended(view->getBulkCommands()->getFileWorker()));
        answerBox();
        QByteArray text;
        // Each report is read by a program that had no part in writing it. The checks below ask
        // for the two payloads and leave the layout around them free.
        if (type == "pdf")
            QVERIFY2(broker.run("pdftotext", {file, "-"}, &text), qPrintable(broker.error()));
        else
            text = python(reader, {file});
        QVERIFY2(text.contains("one report line"), text.constData());
        QVERIFY2(text.contains("second report line"), text.constData());
    }

    void findAcrossColumnsAndWithRowsArriving() {
        // The size is a stored preference, so it is put back at the end for the tests that follow.
        const int columnSize = UserPreferences().getColumnSize();
        // With eight characters to a column "old...XYZ..end" splits into "old...XY" and "Z..end".
        // A search that looked at one cell at a time would not find XYZ.
        UserPreferences().setColumnSize(8);
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("find/t"));
        QVERIFY(view);
        // "XYZ" starts in the first data column and ends in the second.
        QVERIFY(broker.publish({"-t", "find/t", "-m", "old...XYZ..end"}));
        // Each message is waited for before the next is sent, so "mid" is certain to be in row 0
        // and "old" in row 1.
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        QVERIFY(broker.publish({"-t", "find/t", "-m", "mid...XYZ..end"}));
        QTRY_COMPARE(view->getModel()->rowCount(), 2);
        QTableView* table = view->getTable();
        // The columns before the payload are passed over by looking for the start of row 0's text.
        // The check in the loop stops at the last column, so the search cannot run on without end.
        int firstDataColumn = 0;
        while (!view->getModel()->data(view->getModel()->index(0, firstDataColumn)).toString().startsWith("mid"))
            QVERIFY(++firstDataColumn < view->getModel()->columnCount());
        TopicBulkCommands& commands = *view->getBulkCommands();

        // The flag is true for a new search and false to continue after the last hit. A dialog
        // that does not appear returns from this lambda alone, and the test goes on to its next
        // check.
        auto find = [&](bool first, const QString& text, bool caseSensitive) {
            view->handleFindText(first);
            FindDialog* fd = nullptr;
            QTRY_VERIFY((fd = shown<FindDialog>(commands)) != nullptr);
            namedChild<QLineEdit>(fd, "dialog.findwhat")->setText(text);
            namedChild<QCheckBox>(fd, "dialog.findcasesensitive")->setChecked(caseSensitive);
            namedChild<MyJButtonWithImage>(fd, "Find")->click();
        };
        // Gives column and row of the selection as x and y. Unless exactly one cell is selected
        // the result is (-1, -1), so a whole selected row never looks like a hit.
        auto selectedCell = [&] {
            const QModelIndexList cells = table->selectionModel()->selectedIndexes();
            return cells.size() == 1 ? QPoint(cells.first().column(), cells.first().row()) : QPoint(-1, -1);
        };

        find(true, "xyz", false); // not case-sensitive
        // The hit is reported at the cell where the text begins, though it ends in the next
        // column.
        QCOMPARE(selectedCell(), QPoint(firstDataColumn, 0));
        // While a hit is shown the table selects single cells in a highlight colour of its own;
        // both are undone when a search reaches the bottom.
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectItems);
        QCOMPARE(table->palette().color(QPalette::Highlight), TopicBulkCommands::findHighlightBackground());
        namedChild<MyJButtonWithImage>(shown<FindDialog>(commands), "Cancel")->click();

        // A message arriving on top does not shift where the next search begins.
        QVERIFY(broker.publish({"-t", "find/t", "-m", "new...XYZ..end"}));
        QTRY_COMPARE(view->getModel()->rowCount(), 3);
        // The rows are now "new" at 0, "mid" at 1 and "old" at 2. The last hit has moved down from
        // row 0 to row 1, so the search goes on with row 2. Had the position stayed a bare row
        // number, "mid" would be found again.
        find(false, "XYZ", true);
        QCOMPARE(selectedCell(), QPoint(firstDataColumn, 2)); // "old", after "mid"
        namedChild<MyJButtonWithImage>(shown<FindDialog>(commands), "Cancel")->click();

        // No row follows "old", so the search ends at the bottom. After the box is answered the
        // table selects whole rows again, has its usual colour back and the next search starts
        // from the first cell.
        find(false, "XYZ", true);
        QCOMPARE(answerBox(), QStringLiteral("Bottom of topic reached. Search string not found."));
        QTRY_COMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(table->palette().color(QPalette::Highlight) != TopicBulkCommands::findHighlightBackground());
        QCOMPARE(commands.getFindPosition(), (TableTextSearch::Cell{0, 0}));

        // A new search from the top with the case respected: the rows contain XYZ in capitals, so
        // "xyz" is not found.
        find(true, "xyz", true); // case-sensitive: no match
        QCOMPARE(answerBox(), QStringLiteral("Bottom of topic reached. Search string not found."));
        UserPreferences().setColumnSize(columnSize);
    }

    void organizeDiscoveredTopics() {
        BrokerStoreFixture store;
        // The database has to be created before the store below opens it.
        BrokerInfoDB().createNewDB();
        RefusingStore db;
        db.openDB();
        auto profile = testProfile(broker.plainPort(), 5, QStringLiteral("organize"));
        profile->appendNumToClientId = true;
        // The broker is added before its topics, which are stored under its brkrID.
        QVERIFY(db.addBroker(*profile, QStringLiteral("default")));
        const QStringList topics{"plant/a", "plant/b/#"};
        db.saveDiscoveredTopics(profile->brkrID, topics);
        Docks docks(labels);
        // Built directly and not with open(), because open() gives its view no store. The view is
        // neither shown nor waited for, as this command works on the store alone.
        MyJPanel view(OpenTopicAttributes("org/t", profile->brkrProfileName, 1, 1, false), *profile, &db, &docks.mhm,
                      &docks.mpm, &docks.sm, labels, nullptr, nullptr);
        TopicBulkCommands& commands = *view.getBulkCommands();

        // Saved without changes: the same list goes back to the store.
        view.handleOrganizeDiscoveredTopics();
        // A QPointer becomes null when the dialog is deleted, which is how the test sees below
        // that a successful save closed it.
        QPointer<OrganizeDiscoveredTopicsDialog> dialog = shown<OrganizeDiscoveredTopicsDialog>(commands);
        QVERIFY(dialog);
        dialog->handleSave();
        // Compares contents and order, so a save without changes must not rearrange the list
        // either.
        QCOMPARE(db.getDiscoveredTopics(profile->brkrID, "*"), topics);
        QTRY_VERIFY(dialog.isNull());

        // A store that refuses the list is reported; the dialog stays with what was typed.
        db.refuse = true;
        view.handleOrganizeDiscoveredTopics();
        dialog = shown<OrganizeDiscoveredTopicsDialog>(commands);
        QVERIFY(dialog);
        // The added topic makes the dialog count as changed and gives it something that a failed
        // save could lose.
        dialog->addTopicString("plant/c");
        dialog->handleSave();
        QCOMPARE(answerBox(), labels->getString("popup.discoveredtopicsnotsaved"));
        // After the refusal the dialog must still be open and still marked as changed, so the user
        // can try again. The store, read further down, holds the old list.
        QVERIFY(dialog && dialog->isVisible() && dialog->isChanged());
        QCOMPARE(dialog->getTopicStrings(), QStringList(topics + QStringList{"plant/c"}));
        QCOMPARE(db.getDiscoveredTopics(profile->brkrID, "*"), topics);
    }

    // A payload that is not UTF-8 reads one character per byte in the table's cells and in what Print
    // prints, as in every other view; no byte becomes a replacement character.
    void cellsAndPrintReadThePayloadByTheTextRule_data() {
        // The first two payloads are not valid UTF-8 and are read byte by byte: 0xe9 alone becomes
        // é. In the third the two bytes c3 a9 form one character in valid UTF-8 and must come out
        // as a single é.
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("text");
        QTest::newRow("latin-1") << QByteArray("caf\xe9 cr\xe8me") << QStringLiteral("caf\u00e9 cr\u00e8me");
        // The length is given because the text contains a zero byte, which would otherwise end it
        // after the first character. That zero must also survive in the cell and in the print.
        QTest::newRow("binary") << QByteArray("A\x00\x01\xff\xfe", 5) << QStringLiteral("A\u0000\u0001\u00ff\u00fe");
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9");
    }

    void cellsAndPrintReadThePayloadByTheTextRule() {
        QFETCH(QByteArray, payload);
        QFETCH(QString, text);
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("print/rule"));
        QVERIFY(view);
        const QString file = path(QStringLiteral("rule.bin"));
        // Published from a file, which carries the zero byte and the bytes that are not UTF-8
        // unchanged.
        QVERIFY(write(file, payload));
        QVERIFY(broker.publish({"-t", "print/rule", "-f", file}));
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        MessageModel* model = view->getModel();
        const QString dataTitle = labels->getString(QStringLiteral("jframe.data"));
        // The payload is spread over several columns whose titles begin with the same label.
        // Joined from left to right they must give the complete text, with nothing lost where one
        // column ends and the next begins.
        QString cells;
        for (int col = 0; col < model->columnCount(); ++col)
            if (model->headerData(col, Qt::Horizontal).toString().startsWith(dataTitle))
                cells += model->data(model->index(0, col)).toString();
        QCOMPARE(cells, text);
        view->getTable()->selectRow(0);
        view->handlePrint();
        SimplePrintableJTextArea* area = printArea(*view->getBulkCommands());
        QVERIFY(area);
        QCOMPARE(area->toPlainText(), text);
        // The print dialog belongs to the text area and can open a little later. It is rejected,
        // so that nothing is printed and no dialog stays open for the next test.
        QPrintDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = area->findChild<QPrintDialog*>()) != nullptr);
        dialog->done(QDialog::Rejected);
    }

    void printPayloadToPdf() {
        Docks docks(labels);
        auto view = open(docks, QStringLiteral("print/t"));
        QVERIFY(view);
        QVERIFY(broker.publish({"-t", "print/t", "-m", "printed payload line"}));
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        view->getTable()->selectRow(0);
        view->handlePrint();
        SimplePrintableJTextArea* area = printArea(*view->getBulkCommands());
        QVERIFY(area);
        // Widgets may be used only in the thread of the application object, so the text area has
        // to live in this one even if other parts of the work are done elsewhere.
        QCOMPARE(area->thread(), QThread::currentThread());
        QCOMPARE(area->getJobName(), QStringLiteral("MQTT Message"));
        QPrintDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = area->findChild<QPrintDialog*>()) != nullptr);
        const QString pdf = path("printed.pdf");
        // The dialog's own printer is pointed at a PDF file before the dialog is accepted, so the
        // job needs no real printer and its output can be read back.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        dialog->done(QDialog::Accepted);
        QByteArray text;
        // The file can exist before it is complete. It is therefore read again and again until
        // pdftotext gets some text from it, for at most ten seconds.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return QFileInfo(pdf).size() > 0 && broker.run("pdftotext", {pdf, "-"}, &text) && !text.isEmpty();
            },
            10000));
        QVERIFY2(text.contains("printed payload line"), text.constData());
        // The footer names the total number of pages, which for one short line is 1.
        QVERIFY2(text.contains("Page 1 of 1"), text.constData());
    }
};

TOLVEX_TEST_MAIN_GUI(TopicBulkCommandsBrokerTest)
#include "TopicBulkCommandsBrokerTest.moc"
