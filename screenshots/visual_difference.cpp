// The visual difference window: as it opens, and with two versions of a configuration file compared
// (deleted, inserted and changed lines); the main window's Message menu with a topic open, where
// "Compare Message to a File" is now offered.
#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "filetools/objects/VisualDiffCommands.h"
#include "filetools/vd/VisualDiffFrame.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/StatusModel.h"
#include "support/ChooseFile.h"
#include "support/NamedChild.h"
#include "support/Screenshot.h"
#include "support/TestProfiles.h"
#include "utils/lang/LanguageBundle.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the difference window through its own commands with files written to a temporary
// directory, then shows a menu of the main window with a topic tab open. Paths are fed to the file
// choosers that the compare command opens, the left file first. Since the comparison goes on in
// the background, the code waits on the frame's state before each picture that depends on it. A
// step that fails adds to a count, and a comparison that never gets going ends its function early,
// because the later pictures need it.
bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool choose(VisualDiffFrame& frame, const QString& path) {
    return tolvex::test::chooseFile(&frame, path);
}

// Returns null as long as no list with that name exists in the frame, and the wait below uses this
// as a condition.
QListView* side(VisualDiffFrame& frame, const char* name) {
    return frame.findChild<QListView*>(QLatin1String(name));
}

int shootWindow(const QString& dir) {
    int failures = 0;
    const QString a = dir + QStringLiteral("/broker-old.conf");
    const QString b = dir + QStringLiteral("/broker-new.conf");
    // Compared with the second file, this one lacks the listener 8883 and cafile lines, has an
    // extra "log_type warning", and holds 1000 instead of 5000 for max_queued_messages. That gives
    // inserted, deleted and changed lines in one picture.
    write(a, "# Broker settings\nlistener 1883\nallow_anonymous true\npersistence true\n"
             "persistence_location /var/lib/broker/\nlog_dest file /var/log/broker.log\nlog_type error\n"
             "log_type warning\nlog_type notice\nmax_queued_messages 1000\nmessage_size_limit 0\n\n# Bridges\n"
             "connection plant\naddress 10.0.0.12:1883\ntopic plant/# both 1\n");
    write(b, "# Broker settings\nlistener 1883\nlistener 8883\ncafile /etc/broker/ca.crt\nallow_anonymous true\n"
             "persistence true\npersistence_location /var/lib/broker/\nlog_dest file /var/log/broker.log\n"
             "log_type error\nlog_type notice\nmax_queued_messages 5000\nmessage_size_limit 0\n\n# Bridges\n"
             "connection plant\naddress 10.0.0.12:1883\ntopic plant/# both 1\n");
    VisualDiffFrame frame;
    frame.resize(900, 520);
    failures += !tolvex::shot::save(&frame, QStringLiteral("visual_difference_start"));
    frame.actionPerformed(ActionEvent(&frame, QStringLiteral("CompareFileToFile")));
    // The conditions run from left to right and stop at the first failure, so the first path goes
    // to the first chooser and the wait starts only once both files are chosen. The wait needs the
    // comparison to be over and the left list to exist.
    if (!choose(frame, a) || !choose(frame, b) ||
        !QTest::qWaitFor([&] { return !frame.isComparing() && side(frame, VisualDiffFrame::LEFT_SIDE_NAME); }, 10000))
        return failures + 1;
    QListView* right = side(frame, VisualDiffFrame::RIGHT_SIDE_NAME);
    // Selects the sixth row of the right side, as rows count from 0.
    right->setCurrentIndex(right->model()->index(5, 0));
    failures += !tolvex::shot::save(&frame, QStringLiteral("visual_difference"));

    // A long comparison (two orders of the same lines) shows its stage and Cancel.
    QByteArray ordered, reversed;
    // 7919 and 40000 have no common factor, so the product modulo 40000 takes every value from 0
    // to 39999 exactly once. The second file thus has the same lines in another order: 0, 7919,
    // 15838 and so on, with 7514 for i = 6. The largest product is 316752081, which fits in an
    // int.
    for (int i = 0; i < 40000; ++i) {
        ordered += "row " + QByteArray::number(i) + '\n';
        reversed += "row " + QByteArray::number((i * 7919) % 40000) + '\n';
    }
    const QString c = dir + QStringLiteral("/rows-a.txt");
    const QString d = dir + QStringLiteral("/rows-b.txt");
    write(c, ordered);
    write(d, reversed);
    // The stage is recognized by its displayed text, so the expected text is taken from the
    // language bundle and not written out here.
    const QString comparing = LanguageBundle::load(LanguageBundle::FILETOOLS)->getString("sl.comparing");
    frame.actionPerformed(ActionEvent(&frame, QStringLiteral("CompareFileToFile")));
    // This time the wait ends while the comparison is still running. If the stage were over too
    // soon to be seen, the wait would time out, which is why the files are long.
    if (!choose(frame, c) || !choose(frame, d) ||
        !QTest::qWaitFor(
            [&] { return tolvex::test::namedChild<QLabel>(&frame, VisualDiffFrame::STAGE_NAME)->text() == comparing; },
            10000))
        return failures + 1;
    failures += !tolvex::shot::save(&frame, QStringLiteral("visual_difference_comparing"));
    // Cancel is only a request, so the code waits up to five seconds for the comparison to end
    // before the frame is destroyed on return. A comparison that keeps running counts as a
    // failure.
    tolvex::test::namedChild<QPushButton>(&frame, VisualDiffCommands::CancelCompare)->click();
    failures += !QTest::qWaitFor([&] { return !frame.isComparing(); }, 5000);
    return failures;
}

// The frame is declared after the three models and is therefore destroyed before them, since the
// view inside it was given pointers to them.
int shootMessageMenu() {
    auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    MHModel mhm(labels);
    MPModel mpm(labels);
    StatusModel sm(labels);
    MainTableFrame frame;
    auto profile = tolvex::test::testProfile(1, 5, QStringLiteral("shot"));
    profile->brkrProfileName = QStringLiteral("Plant floor");
    auto* view =
        new MyJPanel(OpenTopicAttributes(QStringLiteral("plant/line1/state"), profile->brkrProfileName, 1, 1, false),
                     *profile, nullptr, &mhm, &mpm, &sm, labels, nullptr, &frame);
    view->stopPlease();
    view->addTopicMessages({std::make_shared<MyMqttMessage>(
        QStringLiteral("plant/line1/state"), QByteArray("RUNNING shift=1"), 1, false, 1, false, QStringLiteral("UTC"),
        QDateTime(QDate(2026, 12, 26), QTime(9, 30), Qt::UTC))});
    frame.addTopicTab(view, QStringLiteral("plant/line1/state @ Plant floor"), true);
    // Gives the view three flush intervals to move the added message into its table, so that row 0
    // exists when it is selected.
    QTest::qWait(3 * MyJPanel::FLUSH_INTERVAL_MS);
    view->getTable()->selectRow(0);
    // The menu is found by its position in the menu bar, the third entry. A menu inserted before
    // it would change which one is shown.
    QMenu* message = frame.menuBar()->actions().at(2)->menu();
    // popup() returns at once, whereas exec() would block until the menu closed, so the picture
    // can be taken on the next line.
    message->popup(QPoint(0, 0));
    const int failures = !tolvex::shot::save(message, QStringLiteral("main_window_message_menu_topic"));
    message->hide();
    return failures;
}

int shoot() {
    QTemporaryDir dir;
    // The directory is removed when dir goes out of scope, so the sample files last until both
    // functions have returned.
    return shootWindow(dir.path()) + shootMessageMenu();
}

} // namespace

TOLVEX_SHOT_MAIN(shoot)
