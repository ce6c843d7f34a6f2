#include "filetools/FileToolTestSupport.h"
#include "filetools/handlers/FileToolSave.h"
#include "filetools/he/HexEditorFrame.h"
#include "filetools/te/TextEditorFrame.h"
#include "filetools/te/TextEditorTextArea.h"
#include "filetools/tf/TailFileFrame.h"
#include "filetools/xe/MyJPanelForXE.h"
#include "filetools/xe/XMLEditorFrame.h"
#include "support/ChooseFile.h"
#include "support/HangWatchdog.h"
#include "support/HexTyping.h"
#include "support/OpenBoxes.h"
#include "support/TestMain.h"
#include "support/TimeLimit.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"
#include "utils/handlers/FileChangeWatch.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvex::test;

namespace {

// One file tool as these tests drive it: its window, and the bytes a Save of its current tab would write.
struct Tool {
    std::function<FileToolFrame*()> make;
    std::function<QByteArray(FileToolFrame*)> tabBytes;
    QByteArray content; // a file the tool opens
};

Tool tool(const QString& name) {
    if (name == "hex editor")
        return {[] { return new HexEditorFrame(); },
                [](FileToolFrame* f) { return static_cast<HexEditorFrame*>(f)->currentHexPanel()->getByteData(); },
                [] {
                    QByteArray bytes;
                    for (int i = 0; i < 5000; ++i) // more than a page, so a shortened file loses whole pages
                        bytes.append(char(i * 31));
                    return bytes;
                }()};
    if (name == "text editor")
        return {
            [] { return new TextEditorFrame(); },
            [](FileToolFrame* f) { return static_cast<TextEditorFrame*>(f)->currentArea()->getFileText().toUtf8(); },
            QByteArray("first line\nsecond line\n").repeated(400)};
    if (name == "xml editor")
        return {[] { return new XMLEditorFrame(); },
                [](FileToolFrame* f) { return static_cast<XMLEditorFrame*>(f)->currentXETab()->bytesToSave(); },
                "<?xml version=\"1.0\"?>\n<root>\n  <a n=\"1\">one</a>\n  <b>two &amp; three</b>\n</root>\n"};
    return {[] { return new TailFileFrame(); }, nullptr, "line\n"};
}

QString changedNotice() {
    for (const QString& text : OpenBoxes::texts())
        if (text.contains("was changed on disk"))
            return text;
    return QString();
}

// While it lives, the folder refuses new files to this process: by its mode for an ordinary user, and by
// acting as the unprivileged user "nobody" for the root user (who would otherwise write anywhere).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder) {
        if (::geteuid() == 0) {
            ::chmod(QFile::encodeName(folder).constData(), 0755);
            asNobody_ = ::seteuid(65534) == 0;
        } else {
            ::chmod(QFile::encodeName(folder).constData(), 0555);
        }
    }
    ~ReadOnlyFolder() {
        if (asNobody_)
            (void)::seteuid(0);
        ::chmod(QFile::encodeName(folder_).constData(), 0700);
    }

private:
    QString folder_;
    bool asNobody_ = false;
};

} // namespace

// The file tools' windows against what other programs do to the files they show: a file that is not a
// regular file is refused with a box at Open, in bounded time; a file shortened or replaced under an open
// tab leaves the tab with its bytes and edits, a box says so, and Save writes what the tab shows.
class FileToolFrameGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QPointer<FileToolFrame> frame_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    void command(const char* name) { frame_->actionPerformed(ActionEvent(nullptr, QLatin1String(name))); }

private slots:
    void cleanup() {
        OpenBoxes::closeAll();
        QuestionAnswerer discard({UnsavedChangesQuestion::Discard});
        delete frame_.data();
    }

    void openRefusesWhatIsNotARegularFile_data() {
        QTest::addColumn<QString>("toolName");
        QTest::addColumn<QString>("kind");
        for (const char* name : {"hex editor", "text editor", "xml editor", "tail file"})
            for (const char* kind : {"pipe", "folder", "device"})
                QTest::addRow("%s, %s", name, kind) << name << kind;
    }
    void openRefusesWhatIsNotARegularFile() {
        QFETCH(QString, toolName);
        QFETCH(QString, kind);
        QString target = "/dev/zero"; // endless: a read of it would never end
        if (kind == "pipe") {
            target = path("pipe-" + toolName);
            QFile::remove(target);
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0); // no writer: an open would wait
        } else if (kind == "folder") {
            target = path("folder-" + toolName);
            QVERIFY(QDir().mkpath(target));
        }
        frame_ = tool(toolName).make();
        QVERIFY(QTest::qWaitForWindowExposed(frame_));
        QElapsedTimer clock;
        clock.start();
        {
            HangWatchdog watchdog("opening a non-regular file", timeLimitMs(10000));
            command("OpenFile");
            QVERIFY(chooseFile(frame_, target));
            QVERIFY(OpenBoxes::waitFor());
        }
        QVERIFY2(clock.elapsed() < timeLimitMs(3000), qPrintable(QString::number(clock.elapsed())));
        const QString text = OpenBoxes::texts().join("\n");
        QVERIFY2(text.contains(target) && text.contains("regular file"), qPrintable(text));
        QVERIFY(frame_->tabs().isEmpty());
    }

    void tabKeepsItsBytesWhenTheFileChangesUnderIt_data() {
        QTest::addColumn<QString>("toolName");
        QTest::addColumn<QString>("change");
        for (const char* name : {"hex editor", "text editor", "xml editor"})
            for (const char* change : {"truncated", "replaced"})
                QTest::addRow("%s, %s", name, change) << name << change;
    }
    void tabKeepsItsBytesWhenTheFileChangesUnderIt() {
        QFETCH(QString, toolName);
        QFETCH(QString, change);
        const Tool t = tool(toolName);
        const QString file = path(QString(toolName + "-" + change).replace(' ', '_'));
        QVERIFY(writeBytes(file, t.content));
        frame_ = t.make();
        QVERIFY(QTest::qWaitForWindowExposed(frame_));
        QApplication::setActiveWindow(frame_);
        frame_->openPath(file);
        QCOMPARE(frame_->tabs().size(), 1);
        if (toolName == "hex editor") {
            HexTable* table = static_cast<HexEditorFrame*>(frame_.data())->currentHexPanel()->getHexTable();
            overtypeHexByte(table, 4500, "AB");
            QTRY_COMPARE(t.tabBytes(frame_).at(4500), '\xAB');
        } else if (toolName == "text editor") {
            TextEditorTextArea* area = static_cast<TextEditorFrame*>(frame_.data())->currentArea();
            area->moveCursor(QTextCursor::End);
            QTest::keyClicks(area, "edited");
            QTest::keyClick(area, Qt::Key_Return);
        }
        const QByteArray shown = t.tabBytes(frame_);
        QVERIFY(shown.size() >= t.content.size());

        if (change == "truncated") {
            QVERIFY(QFile::resize(file, 0)); // as truncate -s 0 does
        } else {
            QVERIFY(writeBytes(file + ".new", "another program's file\n"));
            QCOMPARE(std::rename(QFile::encodeName(file + ".new").constData(), QFile::encodeName(file).constData()), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!changedNotice().isEmpty(), 5000);
        QVERIFY(changedNotice().contains(file));
        if (auto* hex = qobject_cast<HexEditorFrame*>(frame_.data())) {
            // Every byte is read again: to the end of the table, and the whole dump.
            HexTable* table = hex->currentHexPanel()->getHexTable();
            QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(table->currentIndex().row(), table->model()->rowCount() - 1);
            QVERIFY(hex->printText().size() > t.content.size());
        }
        QCOMPARE(t.tabBytes(frame_), shown);
        OpenBoxes::closeAll();
        // The file now in the path's place is watched too.
        QVERIFY(writeBytes(file, "written over once more\n"));
        QTRY_VERIFY_WITH_TIMEOUT(!changedNotice().isEmpty(), 5000);
        QCOMPARE(t.tabBytes(frame_), shown);
        OpenBoxes::closeAll();

        command("SaveFile");
        QCOMPARE(readBytes(file), shown);
        // The program's own save is no change to report.
        QTest::qWait(4 * FileChangeWatch::SETTLE_MS);
        QVERIFY2(changedNotice().isEmpty(), qPrintable(changedNotice()));
    }

    // A writable file in a folder that refuses the temporary file of the safe save: the question says why,
    // No leaves the file as it was (and the edits in the tab), Yes writes it in place.
    void readOnlyFolderAsksBeforeWritingInPlace_data() {
        QTest::addColumn<QString>("toolName");
        QTest::addColumn<int>("answer");
        for (const char* name : {"hex editor", "text editor", "xml editor"}) {
            QTest::addRow("%s, no", name) << name << int(OptionPaneDialog::NO_OPTION);
            QTest::addRow("%s, yes", name) << name << int(OptionPaneDialog::YES_OPTION);
        }
    }
    void readOnlyFolderAsksBeforeWritingInPlace() {
        QFETCH(QString, toolName);
        QFETCH(int, answer);
        const Tool t = tool(toolName);
        // Its own folder, which everybody may enter but only its owner may add to.
        QTemporaryDir folder(QDir::tempPath() + "/readonly-XXXXXX");
        QVERIFY(folder.isValid());
        const QString file = folder.filePath("doc");
        QVERIFY(writeBytes(file, t.content));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther));
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
        frame_ = t.make();
        QVERIFY(QTest::qWaitForWindowExposed(frame_));
        QApplication::setActiveWindow(frame_);
        frame_->openPath(file);
        if (toolName == "hex editor") {
            overtypeHexByte(static_cast<HexEditorFrame*>(frame_.data())->currentHexPanel()->getHexTable(), 3, "EE");
            QTRY_COMPARE(t.tabBytes(frame_).at(3), '\xEE');
        } else if (toolName == "text editor") {
            TextEditorTextArea* area = static_cast<TextEditorFrame*>(frame_.data())->currentArea();
            area->moveCursor(QTextCursor::Start);
            QTest::keyClicks(area, "new ");
        }
        const QByteArray shown = t.tabBytes(frame_);
        {
            // The root user writes anywhere; as an ordinary user the folder refuses, the file does not.
            ReadOnlyFolder readOnly(folder.path());
            QuestionAnswerer answerer({answer}, QLatin1String(FileToolSave::QUESTION_NAME));
            command("SaveFile");
            QCOMPARE(answerer.asked(), 1);
            QVERIFY2(answerer.questions().first().contains(file) &&
                         answerer.questions().first().contains(folder.path()),
                     qPrintable(answerer.questions().first()));
        }
        QVERIFY2(OpenBoxes::texts().isEmpty(), qPrintable(OpenBoxes::texts().join("\n")));
        QCOMPARE(readBytes(file), answer == OptionPaneDialog::YES_OPTION ? shown : t.content);
        QCOMPARE(t.tabBytes(frame_), shown);
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino); // written in place, never replaced
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc"});
    }
};

TOLVEX_TEST_MAIN_GUI(FileToolFrameGuiTest)
#include "FileToolFrameGuiTest.moc"
