/*
 * Drives the tail window over real files in a temporary directory and checks what its text area
 * shows after appends, truncation, rotation, split characters and a large burst. Most tests write
 * a file, open it with openPath() and then read the current area, either after letting the event
 * loop run or after calling pollOnce() directly. Each test gets a new window from init(), while
 * the directory and its files are shared, so the tests use different file names.
 */
#include "filetools/FileToolTestSupport.h"
#include "filetools/tf/TailFileFrame.h"
#include "filetools/tf/TailFileTextArea.h"
#include "support/NamedChild.h"
#include "support/TestMain.h"
#include "utils/gui/dialogs/FindDialog.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

using tolvex::test::namedChild;
using tolvex::test::onlyChild;

using namespace tolvex::test;

// The tail window following real files while the event loop runs, against the system's own tail -F.
class TailFileFrameGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Becomes null if the window is destroyed during a test, so that cleanup() then deletes a null
    // pointer, which does nothing.
    QPointer<TailFileFrame> frame_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    TailFileTextArea* area() const { return frame_->currentArea(); }
    // Longer than one poll of the window and than tail's own polling, so both see every step.
    static void step() { QTest::qWait(1300); }

private slots:
    void init() { frame_ = new TailFileFrame(); }
    void cleanup() { delete frame_.data(); }

    void followsAppendTruncateAndRotateLikeTailF() {
        const QString tailProgram = QStandardPaths::findExecutable("tail");
        if (tailProgram.isEmpty())
            QSKIP("no tail program on this machine");
        const QString file = path("app.log");
        QVERIFY(writeBytes(file, "start\n"));
        QProcess tail;
        // With -n +1 tail prints from the first line, as the window does, so the two outputs can
        // be compared whole. A start of tail later than the first append does no harm.
        tail.start(tailProgram, {"-n", "+1", "-F", "-s", "0.2", file});
        QVERIFY(tail.waitForStarted());
        frame_->openPath(file);
        QVERIFY(area());
        QCOMPARE(frame_->windowTitle(), file);

        QVERIFY(writeBytes(file, "one\ntwo \xC3\xA9t\xC3\xA9\n", true));
        step();
        // The empty file gets a step of its own, so that both followers see the length 0 before
        // the file grows again.
        QVERIFY(writeBytes(file, QByteArray())); // truncated
        step();
        QVERIFY(writeBytes(file, "after truncate\n", true));
        step();
        QVERIFY(QFile::rename(file, path("app.log.1"))); // rotated
        QVERIFY(writeBytes(file, "rotated one\n"));
        step();
        QVERIFY(writeBytes(file, "rotated two\n", true));
        step();

        tail.terminate();
        QVERIFY(tail.waitForFinished(5000));
        // Only standard output is compared; tail reports truncation and replacement on standard
        // error, so those notices do not disturb the text.
        const QString tailed = QString::fromUtf8(tail.readAllStandardOutput());
        QCOMPARE(area()->toPlainText(), tailed);
        QVERIFY(tailed.endsWith("after truncate\nrotated one\nrotated two\n"));
        // Lines seen over the whole run: start, one, two, after truncate, rotated one and rotated
        // two. Truncation does not set the count back.
        QCOMPARE(area()->linesReceived(), 6);
    }

    // The first write ends after the first of the two bytes of é, the second after two of the
    // three bytes of the euro sign. The decoder has to keep the incomplete bytes from one poll to
    // the next, or replacement characters would appear.
    void characterSplitOverTwoWritesShowsWhole() {
        const QString file = path("split.log");
        QVERIFY(writeBytes(file, "caf\xC3"));
        frame_->openPath(file);
        QVERIFY(writeBytes(file, "\xA9 \xE2\x82", true));
        area()->pollOnce();
        QVERIFY(writeBytes(file, "\xAC\n", true));
        area()->pollOnce();
        QCOMPARE(area()->toPlainText(), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC\n"));
    }

    void onlyRegularFilesAreFollowed() {
        const QString fifo = path("pipe");
        // Opening a pipe for reading normally blocks until a writer comes, and none comes here, so
        // a window that simply opened it would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        frame_->openPath(fifo);
        QVERIFY(frame_->tabs().isEmpty());
        frame_->openPath(dir_.path());
        QVERIFY(frame_->tabs().isEmpty());
    }

    // A burst far beyond one read arrives in bounded steps; the area keeps its line limit and the
    // newest lines, and counts every line that passed.
    void burstIsReadInStepsAndTheLineLimitHolds() {
        const QString file = path("burst.log");
        QVERIFY(writeBytes(file, QByteArray()));
        frame_->openPath(file);
        const int lines = TailFileTextArea::MAX_LINES + 5000;
        QByteArray burst;
        for (int i = 0; i < lines; ++i)
            burst += "line " + QByteArray::number(i).rightJustified(7, '0') + " of the burst\n";
        // Every line has 26 bytes: 5 for the word and space, 7 digits and 14 for the rest. This
        // check keeps the burst large enough to need several reads if the constants change.
        QVERIFY(burst.size() > 4 * TailFileTextArea::READ_BUDGET);
        QVERIFY(writeBytes(file, burst, true));
        QTRY_COMPARE_WITH_TIMEOUT(area()->linesReceived(), qint64(lines), 20000);
        // The text ends with a line end, so the last block is empty and counts towards the limit
        // too.
        QCOMPARE(area()->blockCount(), TailFileTextArea::MAX_LINES);
        QVERIFY(area()->toPlainText().endsWith("line " + QString::number(lines - 1).rightJustified(7, '0') +
                                               " of the burst\n"));
        QVERIFY(area()->getStatusText().contains("Follow File=On"));
    }

    void findIgnoresCaseAndFindNextGoesOn() {
        const QString file = path("find.log");
        QVERIFY(writeBytes(file, "ERROR one\nok\nerror two\n"));
        frame_->openPath(file);
        area()->moveCursor(QTextCursor::Start);
        frame_->actionPerformed(ActionEvent(nullptr, "Find"));
        QPointer<FindDialog> find = onlyChild<FindDialog>(frame_);
        QVERIFY(find->isVisible());
        namedChild<QLineEdit>(find, "dialog.findwhat")->setText("error");
        QVERIFY(find->handleOkButton());
        QCOMPARE(area()->textCursor().selectionStart(), 0);
        QCOMPARE(area()->textCursor().selectedText(), QString("ERROR"));
        QVERIFY(find->handleOkButton()); // shown again: OK finds the next one
        // The second match starts after "ERROR one" with its line end, 10 characters, and "ok"
        // with its line end, 3 more.
        QCOMPARE(area()->textCursor().selectionStart(), 13);
        QVERIFY(find->handleOkButton());
        QTRY_VERIFY(find.isNull()); // the bottom was reached
    }

    void closingTheTabStopsReading() {
        const QString file = path("closed.log");
        QVERIFY(writeBytes(file, "x\n"));
        frame_->openPath(file);
        QPointer<TailFileTextArea> tail = area();
        frame_->handleCloseFile();
        QVERIFY(frame_->tabs().isEmpty());
        // The area may be destroyed at once or a little later; in the second case it must already
        // have stopped reading.
        QVERIFY(!tail || tail->isStopped());
        QCOMPARE(frame_->windowTitle(), QString("Tail File v3.0.0"));
    }
};

TOLVEX_TEST_MAIN_GUI(TailFileFrameGuiTest)
#include "TailFileFrameGuiTest.moc"
