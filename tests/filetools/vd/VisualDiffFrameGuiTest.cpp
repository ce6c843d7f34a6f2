/*
 * Drives the window that compares two files, or a message payload and a file, line by line. A
 * comparison starts with a menu command, takes its paths from the file choosers, runs as a job
 * while the event loop goes on, and ends either in two lists of marked lines or in a message box.
 * The tests follow that path with the helpers below, waiting for isComparing() to turn false
 * before they look at the lists or the box. They also cover cancelling, refused files, and how the
 * two sides scroll together.
 */
#include "filetools/objects/VisualDiffCommands.h"
#include "filetools/vd/DiffLinesModel.h"
#include "filetools/vd/VisualDiffFrame.h"
#include "support/ChooseFile.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/TestMain.h"
#include "support/TimeLimit.h"
#include "utils/gui/components/ScrollBarSynchronizer.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/renderers/ComplexCellRenderer.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>

#include <algorithm>
#include <sys/stat.h>

using tolvex::test::OpenBoxes;

namespace {

// Short names keep the expected lists in the data tables readable: one entry a row, in row order.
constexpr int SAME = DiffLinesModel::SAME_DEFAULT_DIFF;
constexpr int ADD = DiffLinesModel::ADD_GREEN_DIFF;
constexpr int DEL = DiffLinesModel::DELETE_RED_DIFF;
constexpr int CHG = DiffLinesModel::CHANGE_BLUE_DIFF;

// Reads the mark of each row from top to bottom. A model of another type gives an empty list, as
// does a side without lines; the list itself must not be null, so callers check the sides first.
QList<int> kinds(QListView* list) {
    QList<int> out;
    auto* model = qobject_cast<DiffLinesModel*>(list->model());
    for (int row = 0; model && row < model->rowCount(); ++row)
        out << model->kindOf(row);
    return out;
}

bool choose(VisualDiffFrame& frame, const QString& path) {
    return tolvex::test::chooseFile(&frame, path);
}

ShowFileChooserDialog* chooser(VisualDiffFrame& frame) {
    return tolvex::test::shownChooser(&frame);
}

// None until a comparison has shown its differences.
QListView* leftSide(VisualDiffFrame& frame) {
    return frame.findChild<QListView*>(QLatin1String(VisualDiffFrame::LEFT_SIDE_NAME));
}

QListView* rightSide(VisualDiffFrame& frame) {
    return frame.findChild<QListView*>(QLatin1String(VisualDiffFrame::RIGHT_SIDE_NAME));
}

// Waits up to 10 seconds for a box, confirms it with OK and returns its text. Without a box it
// returns a marker text, so the caller's comparison fails with a readable message. The text is
// taken before the answer, since the box may be gone afterwards.
QString answerBox() {
    OptionPaneDialog* box = nullptr;
    if (!QTest::qWaitFor([&] { return (box = OpenBoxes::newest()) != nullptr; }, 10000))
        return QStringLiteral("<no box>");
    const QString text = OpenBoxes::text(box);
    box->answer(OptionPaneDialog::OK_OPTION);
    return text;
}

} // namespace

class VisualDiffFrameGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Numbers the files across all tests, so that the two sides of a comparison never share a
    // path.
    int files_ = 0;

    // Writes the bytes to a new file and returns its path. The QFile is closed by its destructor
    // on return, so the content is written out before the caller uses the path. Two calls within
    // one argument list may run in either order; the numbers then change places, but each path
    // still belongs to its own bytes.
    QString write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("f%1.txt").arg(files_++));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    static QByteArray lines(int n, const QByteArray& end = "\n") {
        QByteArray out;
        for (int i = 0; i < n; ++i)
            out += "line " + QByteArray::number(i) + end;
        return out;
    }

    // File to file through the menu command and both choosers; waits for the job to end.
    static bool compareFiles(VisualDiffFrame& frame, const QString& a, const QString& b) {
        frame.actionPerformed(ActionEvent(&frame, QStringLiteral("CompareFileToFile")));
        if (!choose(frame, a) || !choose(frame, b))
            return false;
        // The end of the job says nothing about its result: a box may still be about to appear, so
        // tests that expect one wait for it separately.
        return QTest::qWaitFor([&] { return !frame.isComparing(); }, 20000);
    }

private slots:
    void cleanup() { OpenBoxes::closeAll(); }

    void marksTheRightLines_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("right");
        QTest::newRow("second empty") << lines(3) << QByteArray() << QList<int>{DEL, DEL, DEL} << QList<int>{};
        QTest::newRow("first empty") << QByteArray() << lines(2) << QList<int>{} << QList<int>{ADD, ADD};
        // A replaced line is marked as changed on both sides, not as deleted on the left and added
        // on the right.
        QTest::newRow("line 3 replaced") << lines(5) << QByteArray("line 0\nline 1\nother\nline 3\nline 4\n")
                                         << QList<int>{SAME, SAME, CHG, SAME, SAME}
                                         << QList<int>{SAME, SAME, CHG, SAME, SAME};
        QTest::newRow("inserted before line 1")
            << lines(2) << QByteArray("new\nline 0\nline 1\n") << QList<int>{SAME, SAME} << QList<int>{ADD, SAME, SAME};
        // Latin-1 files that differ only in one accented letter, CR LF against LF, a BOM on one side.
        QTest::newRow("latin-1 accents") << QByteArray("caf\xe9\r\nsame\r\n") << QByteArray("caf\xfc\nsame\n")
                                         << QList<int>{CHG, SAME} << QList<int>{CHG, SAME};
        // The lone CR ends a line too, so the left side has three rows and only "two" is
        // unmatched. Neither the mark at the start nor the missing last line end makes a
        // difference.
        QTest::newRow("bom and mixed ends") << QByteArray("\xef\xbb\xbfone\r\ntwo\rthree") << QByteArray("one\nthree\n")
                                            << QList<int>{SAME, DEL, SAME} << QList<int>{SAME, SAME};
    }

    void marksTheRightLines() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, right);
        VisualDiffFrame frame;
        const QString a = write(first);
        const QString b = write(second);
        QVERIFY(compareFiles(frame, a, b));
        // A box here would mean equal texts or a reading error, and the lists would then be
        // missing.
        QVERIFY(OpenBoxes::all().isEmpty());
        QVERIFY(leftSide(frame) && rightSide(frame));
        QCOMPARE(kinds(leftSide(frame)), left);
        QCOMPARE(kinds(rightSide(frame)), right);
        QCOMPARE(frame.leftHeader(), a);
        QCOMPARE(frame.rightHeader(), b);
    }

    void rowsShowNumberTextFontAndColour() {
        VisualDiffFrame frame;
        // One line more on the left gives the row with index 1000, which exists there alone and is
        // therefore marked as deleted; it also takes the row number to four digits.
        QVERIFY(compareFiles(frame, write(lines(1001)), write(lines(1000))));
        QAbstractItemModel* left = leftSide(frame)->model();
        // Checks the model's indexes, parents and row counts against the rules of Qt and reports a
        // violation as a failure of this test.
        QAbstractItemModelTester tester(left, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(left->index(0, 0).data().toString(), QStringLiteral("000: line 0"));
        QCOMPARE(left->index(1000, 0).data().toString(), QStringLiteral("1000: line 1000"));
        QCOMPARE(rightSide(frame)->model()->index(999, 0).data().toString(), QStringLiteral("999: line 999"));
        const auto cell = [&](int row) {
            return ComplexCellRenderer::cellFor(left->index(row, 0).data(ComplexCellRenderer::CELL_ROLE), QFont(),
                                                QColor());
        };
        QCOMPARE(cell(1000).foreground, QColor(255, 0, 0));
        QVERIFY(cell(1000).font.bold() && cell(1000).font.italic());
        QCOMPARE(cell(0).foreground, QColor(0, 0, 0));
        QVERIFY(!cell(0).font.bold() && !cell(0).font.italic());
    }

    void equalTextsKeepTheDisplay() {
        VisualDiffFrame frame;
        QWidget* logo = frame.centralWidget();
        // The same text with other line ends is no difference.
        QVERIFY(compareFiles(frame, write(lines(4, "\r\n")), write(lines(4))));
        QCOMPARE(answerBox(), QStringLiteral("There is no difference between the 2 files."));
        // The same widget pointer as before shows that the window did not swap in the lists for an
        // equal result.
        QCOMPARE(frame.centralWidget(), logo);
        QVERIFY(!leftSide(frame));
        // Two empty files are equal too.
        QVERIFY(compareFiles(frame, write(QByteArray()), write(QByteArray())));
        QCOMPARE(answerBox(), QStringLiteral("There is no difference between the 2 files."));
        QCOMPARE(frame.centralWidget(), logo);
    }

    void unreadableFileClosesTheWindowWhenAnswered() {
        // The window destroys itself after the answer, so it has to live on the heap; the QPointer
        // shows when it is gone.
        QPointer<VisualDiffFrame> frame = new VisualDiffFrame;
        QVERIFY(compareFiles(*frame, dir_.filePath(QStringLiteral("missing.txt")), write(lines(2))));
        OptionPaneDialog* box = OpenBoxes::waitFor();
        QVERIFY(box);
        QVERIFY(OpenBoxes::text(box).contains(QStringLiteral("missing.txt")));
        QCOMPARE(box->windowTitle(), QStringLiteral("Error"));
        // The window must still be there while the box is open, and go only after the answer.
        QVERIFY(frame);
        box->answer(OptionPaneDialog::OK_OPTION);
        QTRY_VERIFY(frame.isNull());
    }

    // A pipe, a folder or a device chosen as a side gives the reading box at once, never a wait.
    void notRegularFileIsRefused_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"pipe", "folder", "device"})
            QTest::newRow(kind) << kind;
    }
    void notRegularFileIsRefused() {
        QFETCH(QString, kind);
        QString target = QStringLiteral("/dev/zero");
        if (kind == QLatin1String("pipe")) {
            target = dir_.filePath(QStringLiteral("pipe"));
            // mkfifo fails if the path already exists, so anything left under that name is removed
            // first.
            QFile::remove(target);
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            target = dir_.filePath(QStringLiteral("folder"));
            QVERIFY(QDir().mkpath(target));
        }
        QPointer<VisualDiffFrame> frame = new VisualDiffFrame;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(compareFiles(*frame, write(lines(2)), target));
        OptionPaneDialog* box = OpenBoxes::waitFor();
        QVERIFY(box);
        // The clock also covers writing the first file and both choosers, so the limit is for the
        // whole way to the box.
        QVERIFY(clock.elapsed() < tolvex::test::timeLimitMs(3000));
        QVERIFY2(OpenBoxes::text(box).contains(target) && OpenBoxes::text(box).contains(QStringLiteral("regular file")),
                 qPrintable(OpenBoxes::text(box)));
        box->answer(OptionPaneDialog::OK_OPTION);
        QTRY_VERIFY(frame.isNull());
    }

    void cancelledChooserChangesNothing() {
        VisualDiffFrame frame;
        QWidget* logo = frame.centralWidget();
        frame.actionPerformed(ActionEvent(&frame, QStringLiteral("CompareFileToFile")));
        QVERIFY(choose(frame, write(lines(2))));
        QTRY_VERIFY(chooser(frame) && chooser(frame)->isVisible());
        chooser(frame)->reject();
        // Lets queued events run, so that a comparison started late by the rejected chooser would
        // show in the next check.
        QTest::qWait(50);
        QVERIFY(!frame.isComparing());
        QCOMPARE(frame.centralWidget(), logo);
        // The next comparison starts again from the first file.
        frame.actionPerformed(ActionEvent(&frame, QStringLiteral("CompareFileToFile")));
        // The first file chosen before the cancelled step must be forgotten, or the next run would
        // pair it with a wrong second file.
        QVERIFY(frame.getFile1().isEmpty());
        QTRY_VERIFY(chooser(frame) &&
                    chooser(frame)->windowTitle() == QStringLiteral("Select 1st file for comparison"));
    }

    void rightScrollBarLeadsTheLeft() {
        VisualDiffFrame frame;
        frame.resize(800, 600);
        QVERIFY(compareFiles(frame, write(lines(3000)), write(lines(2000))));
        QScrollBar* left = leftSide(frame)->verticalScrollBar();
        QScrollBar* right = rightSide(frame)->verticalScrollBar();
        // The scroll ranges are known only after the lists have been laid out, so the test waits
        // before it uses the maximum values.
        QTRY_VERIFY(right->maximum() > 0 && left->maximum() > 0);
        right->setValue(right->maximum());
        QCOMPARE(left->value(), left->maximum());
        right->setValue(right->maximum() / 3);
        // The length of the content is the maximum plus one page step, because the maximum is the
        // position at which the last page begins: 1980 with a page of 20 means a length of 2000.
        // The result is limited to the left maximum, as a scroll bar would do.
        const long long expected = ScrollBarSynchronizer::followPosition(
            right->value(), right->maximum() + right->pageStep(), left->maximum() + left->pageStep(), left->pageStep());
        QCOMPARE(left->value(), int(std::min<long long>(expected, left->maximum())));
        QVERIFY(left->value() > 0 && left->value() < left->maximum());
        const int rightBefore = right->value();
        // The coupling goes one way: moving the left bar leaves the right one where it was.
        left->setValue(0);
        QCOMPARE(right->value(), rightBefore);
    }

    void cancelStopsALongComparison() {
        // Two shuffles of the same unique lines: a search that runs for many seconds.
        QStringList unique;
        for (int i = 0; i < 60000; ++i)
            unique << QStringLiteral("row %1").arg(i);
        // The first file keeps the ascending order and the second is shuffled. In a random order
        // only about twice the square root of 60000, some 490 lines, can be matched in sequence,
        // so nearly all lines count as differences.
        QStringList shuffled = unique;
        std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
        VisualDiffFrame frame;
        QWidget* logo = frame.centralWidget();
        frame.actionPerformed(ActionEvent(&frame, QStringLiteral("CompareFileToFile")));
        QVERIFY(choose(frame, write(unique.join(QLatin1Char('\n')).toUtf8())));
        QVERIFY(choose(frame, write(shuffled.join(QLatin1Char('\n')).toUtf8())));
        // Waits for the stage of the search itself, so that the cancel does not merely interrupt
        // the reading of the files.
        QTRY_COMPARE(tolvex::test::namedChild<QLabel>(&frame, VisualDiffFrame::STAGE_NAME)->text(),
                     QStringLiteral("Comparing..."));
        QPushButton* cancel = tolvex::test::namedChild<QPushButton>(&frame, VisualDiffCommands::CancelCompare);
        QVERIFY(cancel->isVisible());
        QTest::qWait(300);
        // Still running after 300 ms: otherwise the test could pass because the job had ended by
        // itself.
        QVERIFY(frame.isComparing());
        QElapsedTimer sinceCancel;
        sinceCancel.start();
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!frame.isComparing(), 1000);
        QVERIFY(sinceCancel.elapsed() < tolvex::test::timeLimitMs(1000));
        QCOMPARE(frame.centralWidget(), logo);
        // A cancelled comparison ends silently, with the former display and without a box about
        // equal or unreadable files.
        QVERIFY(OpenBoxes::all().isEmpty());
    }

    void messageAgainstFile_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QList<int>>("left");
        QTest::newRow("text") << QByteArray("a\r\nb\r\nc") << QByteArray("a\nc\n") << "Message Data"
                              << QList<int>{SAME, DEL, SAME};
        // The length 6 is given because the payload contains a zero byte; without it the
        // QByteArray would end after "b" and hold plain text.
        QTest::newRow("binary") << QByteArray("a\nb\x00\xff\n", 6) << QByteArray("a\n")
                                << "Message Data (binary payload, compared as its text form)" << QList<int>{SAME, DEL};
    }

    void messageAgainstFile() {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, file);
        QFETCH(QString, header);
        QFETCH(QList<int>, left);
        // With a payload the left side is already settled, so the command asks for the second file
        // at once. The window is on the heap because it destroys itself when closed.
        auto* frame = new VisualDiffFrame(payload);
        QPointer<VisualDiffFrame> guard = frame;
        frame->actionPerformed(ActionEvent(nullptr, QStringLiteral("CompareGetFile2")));
        QTRY_VERIFY(chooser(*frame));
        QCOMPARE(chooser(*frame)->windowTitle(), QStringLiteral("Select 2nd file for comparison"));
        const QString path = write(file);
        QVERIFY(choose(*frame, path));
        // isComparing() is false before the job starts as well, so the wait also requires the
        // list, which exists only once a result is shown.
        QTRY_VERIFY(!frame->isComparing() && leftSide(*frame));
        QCOMPARE(frame->leftHeader(), header);
        QCOMPARE(frame->rightHeader(), path);
        QCOMPARE(kinds(leftSide(*frame)), left);
        frame->close();
        QTRY_VERIFY(guard.isNull());
    }
};

TOLVEX_TEST_MAIN_GUI(VisualDiffFrameGuiTest)
#include "VisualDiffFrameGuiTest.moc"
