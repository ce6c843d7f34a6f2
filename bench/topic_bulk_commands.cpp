// Backup and restore of 100,000 messages received in an open topic tab, through the tab's commands and
// dialogs (Save in the backup dialog, the restore chooser), next to sqlite3 inserting the same rows in
// one transaction and mosquitto_pub publishing the same payloads into the same open tab, in the same
// run. Publishing counts what a separate subscriber received; the tab receives every message too.
#include "BenchReport.h"
#include "CountingSubscriber.h"
#include "app/MyJPanel.h"
#include "app/TopicBulkCommands.h"
#include "db/BackupFileDB.h"
#include "dialogs/BackupDialog.h"
#include "models/MessageModel.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "support/BulkDialogParts.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/TopicViewDocks.h"
#include "utils/gui/components/DisplayProgressMonitor.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/GuiStandardBoxes.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using tolvex::test::namedChild;

namespace {

constexpr int MESSAGES = 100000;
constexpr int PAYLOAD = 100;
constexpr int ROUNDS = 3;

double perSecond(qint64 nanos) {
    return MESSAGES * 1e9 / double(nanos);
}

struct Tab {
    Tab(const QString& topic, quint16 port, const LanguageBundle::Ptr& labels) : docks(labels) {
        auto profile = tolvex::test::testProfile(port, 5, QStringLiteral("bench_") + QString(topic).replace('/', '_'));
        profile->appendNumToClientId = true;
        view = std::make_unique<MyJPanel>(OpenTopicAttributes(topic, profile->brkrProfileName, 1, 1, false), *profile,
                                          nullptr, &docks.mhm, &docks.mpm, &docks.sm, labels, nullptr, nullptr);
        view->resize(800, 400);
        view->show();
        (void)QTest::qWaitFor([&] { return !view->getITA().getClientId().isEmpty(); }, 10000);
    }
    tolvex::test::TopicViewDocks docks;
    std::unique_ptr<MyJPanel> view;
};

bool waitEnded(QThread* worker) {
    QPointer<QThread> watched = worker;
    return QTest::qWaitFor([&] { return watched.isNull(); }, 600000);
}

} // namespace

int main(int argc, char** argv) {
    tolvex::test::IsolatedHome home;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::keepConsole(dir.path());
    DisplayProgressMonitor::install();
    GuiStandardBoxes::install();
    GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir(dir.path());
    const auto labels = LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English));

    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        bench::say(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    bench::writeLineHalves(dir.path(), MESSAGES, PAYLOAD);

    // The messages arrive in an open tab first.
    Tab source(QStringLiteral("bench/src"), broker.plainPort(), labels);
    if (bench::publishLineHalves(dir.path(), broker.plainPort(), QStringLiteral("bench/src"), 5, 1) < 0 ||
        !QTest::qWaitFor([&] { return source.view->getModel()->rowCount() == MESSAGES; }, 120000)) {
        bench::say(QStringLiteral("the tab received %1 of %2").arg(source.view->getModel()->rowCount()).arg(MESSAGES));
        return 1;
    }

    // Backup of every row, from Save in the dialog until the worker ended.
    source.view->selectAll();
    TopicBulkCommands& commands = *source.view->getBulkCommands();
    const QString file = dir.filePath("bench.vovuri");
    QElapsedTimer t;
    t.start();
    source.view->handleBackup();
    BackupDialog* backup = tolvex::test::shownChild<BackupDialog>(source.view->window());
    if (!backup) {
        bench::say(QStringLiteral("no backup dialog was shown"));
        return 1;
    }
    tolvex::test::fileNameField(backup)->setText(file);
    namedChild<QRadioButton>(backup, "cb.createnewbackup")->setChecked(true);
    tolvex::test::saveButton(backup)->click();
    if (!commands.getFileWorker() || !waitEnded(commands.getFileWorker()))
        return 1;
    const qint64 backupNs = t.nsecsElapsed();
    const qint64 sqliteNs = bench::timeSqliteInserts(dir.path(), MESSAGES, PAYLOAD);
    if (sqliteNs < 0)
        return 1;
    bench::compare("backup rows from an open tab", perSecond(backupNs), "sqlite3 one transaction", perSecond(sqliteNs));

    // Restore into another open tab, from the chosen file until the worker's end event; what a
    // subscriber of its own process received counts. The machine is shared: the best of three rounds.
    double restoreRate = 0;
    double pubRate = 0;
    int tabRows = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        const QString topic = QStringLiteral("bench/dst%1").arg(round);
        Tab target(topic, broker.plainPort(), labels);
        {
            CountingSubscriber subscriber(broker.plainPort(), topic, 1, MESSAGES, 4, dir.filePath("received.txt"));
            if (!subscriber.waitReady())
                return 1;
            target.view->handleRestore();
            ShowFileChooserDialog* chooser = tolvex::test::shownChild<ShowFileChooserDialog>(target.view->window());
            if (!chooser) {
                bench::say(QStringLiteral("no restore chooser was shown"));
                return 1;
            }
            chooser->selectFile(file);
            t.restart();
            static_cast<QDialog*>(chooser)->QDialog::accept();
            if (!target.view->getBulkCommands()->getRestoreWorker() ||
                !waitEnded(target.view->getBulkCommands()->getRestoreWorker()))
                return 1;
            const qint64 ns = t.nsecsElapsed();
            const int got = subscriber.waitForAll();
            if (got != MESSAGES) {
                bench::say(QStringLiteral("restore delivered %1 of %2").arg(got).arg(MESSAGES));
                return 1;
            }
            restoreRate = qMax(restoreRate, perSecond(ns));
        }
        // The tab that restored receives every message too (and the subscriber's probes).
        (void)QTest::qWaitFor([&] { return target.view->getModel()->rowCount() >= MESSAGES; }, 60000);
        tabRows = target.view->getModel()->rowCount();
        // mosquitto_pub into the same open tab, so both publishers share the machine with it.
        CountingSubscriber subscriber(broker.plainPort(), topic, 1, MESSAGES, 4, dir.filePath("received-pub.txt"));
        if (!subscriber.waitReady())
            return 1;
        const qint64 ns = bench::publishLineHalves(dir.path(), broker.plainPort(), topic, 5, 1);
        if (ns < 0 || subscriber.waitForAll() < MESSAGES)
            return 1;
        pubRate = qMax(pubRate, perSecond(ns));
    }
    bench::compare("restore msgs QoS 1 MQTT 5 into an open tab", restoreRate, "mosquitto_pub", pubRate);
    bench::say(QStringLiteral("rows in the last restoring tab: %1 (with the subscriber's probes)").arg(tabRows));
    return 0;
}
