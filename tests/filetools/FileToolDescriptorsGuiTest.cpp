/*
 * Drives the file tool windows with hardly any file descriptor free and compares the boxes they
 * raise, word for word and in order. Each test prepares its window (and file, if it needs one)
 * first, then enters an inner block in which a watchdog and the lowered limit live, and issues its
 * commands there. The recorder of boxes is declared outside that block, so its texts can still be
 * compared after the limit has ended. The last step repeats an opening under the normal limit,
 * which shows that the refusal came from the limit.
 */
#include "filetools/he/HexEditorFrame.h"
#include "filetools/objects/ToolsConstants.h"
#include "filetools/te/TextEditorFrame.h"
#include "filetools/tf/TailFileFrame.h"
#include "filetools/vd/VisualDiffFrame.h"
#include "filetools/xe/XMLEditorFrame.h"
#include "support/ChooseFile.h"
#include "support/DescriptorsNearlyGone.h"
#include "support/HangWatchdog.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/TimeLimit.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

using namespace tolvex::test;

namespace {

// Compared as a whole string, so a change to the message's wording or spacing has to be made here
// too.
const QString NO_DESCRIPTORS = "The system allows this program no more open files or connections. Close some tabs or "
                               "windows, then try again.";

// Maps a row's name to a new window. "tail file" has no branch of its own: it is what remains when
// no other name matches.
FileToolFrame* makeTool(const QString& name) {
    if (name == "hex editor")
        return new HexEditorFrame();
    if (name == "text editor")
        return new TextEditorFrame();
    if (name == "xml editor")
        return new XMLEditorFrame();
    return new TailFileFrame();
}

} // namespace

// The file tools when the process has almost no descriptor left: each way to open a file says so in one
// box and opens nothing (no chooser, no tab), in bounded time; with the limit back the same file opens.
class FileToolDescriptorsGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Each name is both the row's title and the value given to makeTool, so the spelling must
    // match there.
    void openWithoutDescriptorsGivesTheBox_data() {
        QTest::addColumn<QString>("toolName");
        for (const char* name : {"hex editor", "text editor", "xml editor", "tail file"})
            QTest::newRow(name) << name;
    }
    void openWithoutDescriptorsGivesTheBox() {
        QFETCH(QString, toolName);
        // One small well-formed XML document serves all four tools. Every row rewrites the same
        // path, hence Truncate.
        const QString file = dir_.filePath("doc.xml");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("<?xml version=\"1.0\"?>\n<root><a>one</a></root>\n");
        out.close();
        QPointer<FileToolFrame> frame(makeTool(toolName));
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // Taken before the attempts, so the checks below are about tabs added, whatever the window
        // starts with.
        const qsizetype tabsBefore = frame->tabs().size();
        RecordingBoxes boxes;
        {
            // Declared before the limit and so destroyed after it: the watchdog also covers
            // putting the limit back.
            HangWatchdog watchdog("opening without descriptors", timeLimitMs(10000));
            DescriptorsNearlyGone limit(2);
            // Without a lowered limit the file would simply open, and the checks below would fail
            // for a misleading reason.
            QVERIFY(limit.lowered());
            frame->handleOpenFile();
            QVERIFY(!shownChooser(frame));
            frame->handleRecentFiles(file);
            frame->openPath(file);
        }
        QCOMPARE(frame->tabs().size(), tabsBefore);
        // Three attempts, three boxes: the Open command, the recent file and the direct path. A
        // second box for one attempt would fail here as well.
        QCOMPARE(boxes.texts(), QStringList({NO_DESCRIPTORS, NO_DESCRIPTORS, NO_DESCRIPTORS}));

        // Forgets the three refusals, so the empty list expected below speaks only of the opening
        // under the normal limit.
        boxes.clear();
        frame->openPath(file);
        QCOMPARE(frame->tabs().size(), tabsBefore + 1);
        QCOMPARE(boxes.texts(), QStringList());
        delete frame.data();
    }

    void visualDifferenceChooserWithoutDescriptorsGivesTheBox() {
        QPointer<VisualDiffFrame> frame(new VisualDiffFrame());
        RecordingBoxes boxes;
        {
            HangWatchdog watchdog("choosing without descriptors", timeLimitMs(10000));
            DescriptorsNearlyGone limit(2);
            QVERIFY(limit.lowered());
            frame->actionPerformed(ActionEvent(nullptr, QLatin1String(ToolsConstants::CompareGetFile1Cmd)));
            QVERIFY(!shownChooser(frame));
            frame->actionPerformed(ActionEvent(nullptr, QLatin1String(ToolsConstants::CompareGetFile2Cmd)));
            QVERIFY(!shownChooser(frame));
        }
        QCOMPARE(boxes.texts(), QStringList({NO_DESCRIPTORS, NO_DESCRIPTORS}));
        // The boxes are not cleared here: the count staying at 2 shows that this chooser opened
        // without a further box.
        frame->actionPerformed(ActionEvent(nullptr, QLatin1String(ToolsConstants::CompareGetFile1Cmd)));
        QVERIFY(shownChooser(frame));
        QCOMPARE(boxes.texts().size(), 2);
        delete frame.data();
    }
};

TOLVEX_TEST_MAIN_GUI(FileToolDescriptorsGuiTest)
#include "FileToolDescriptorsGuiTest.moc"
