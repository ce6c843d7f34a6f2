/*
 * Runs the export worker on real temporary folders and compares the files and the recorded message
 * boxes with what each case expects. Most cases go through runExport, which builds the messages,
 * runs the worker to its end and checks its progress count. The descriptor and pipe cases build
 * the worker themselves, because they have to act between its construction and its end. A
 * RecordingBoxes object made before the worker starts collects the boxes for the checks that
 * follow. Cases that write into the shared dir_ use different file names, so that none finds
 * another's output.
 */
#include "support/TestMain.h"

#include "mqttcmn/MQTTSaveTopicMessagesToFile.h"
#include "support/DescriptorsNearlyGone.h"
#include "support/RecordingBoxes.h"
#include "support/TestProfiles.h"
#include "utils/handlers/IO.h"
#include "utils/handlers/IOException.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using tolvex::test::RecordingBoxes;

namespace {

MQTTSaveTopicMessagesToFile::Messages messages(const QList<QByteArray>& payloads) {
    MQTTSaveTopicMessagesToFile::Messages out;
    for (const QByteArray& p : payloads)
        out.append(std::make_shared<MyMqttMessage>("t", p, 1, false, 0, false, "UTC", QDateTime::currentDateTimeUtc()));
    return out;
}

// The locale is fixed to English because the cases compare box texts word for word; the machine's
// own locale must not decide them.
LanguageBundle::Ptr labels() {
    return LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English));
}

void runExport(const QList<QByteArray>& payloads, const QString& target, bool separate,
               std::optional<QString> trailer) {
    MQTTSaveTopicMessagesToFile worker(tolvex::test::testProfile(1883, 4, "export"), messages(payloads), target,
                                       separate, trailer, labels(), nullptr);
    worker.start();
    // By default a failed check returns from runExport only: the calling case goes on with its own
    // checks, though it already counts as failed.
    QVERIFY(worker.wait(10000));
    // Progress must end one above the number of messages, also when the writes fail or the list is
    // empty: two payloads end at 3, none at 1.
    QCOMPARE(worker.getProgressMonitor().getCurrent(), int(payloads.size()) + 1);
}

} // namespace

// Payloads exported into one file or numbered files, as the bytes on disk show.
class MQTTSaveTopicMessagesToFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void oneFileWithTrailerAddsToWhatIsThere() {
        RecordingBoxes boxes;
        const QString target = dir_.filePath("one.txt");
        IO::writeFile(target, "old|", false);
        runExport({"ab", "cd"}, target, false, QStringLiteral("\n"));
        // In one-file mode the old content stays and the trailer follows each payload, the last
        // one included: "old|", then "ab" and "cd" with a newline each.
        QCOMPARE(IO::readFile(target), QByteArray("old|ab\ncd\n"));
        QCOMPARE(boxes.texts(), QStringList{"Messages successfully exported."});
        QCOMPARE(boxes.messages()[0].title, QStringLiteral("Export"));
        QCOMPARE(boxes.messages()[0].messageType, int(StandardBoxes::INFORMATION_MESSAGE));
    }

    // No descriptor left for the files: one box that says so, not a box for each message, and nothing written.
    void noDescriptorLeftGivesOneBox() {
        QTemporaryDir out;
        RecordingBoxes boxes;
        MQTTSaveTopicMessagesToFile worker(tolvex::test::testProfile(1883, 4, "export"), messages({"p1", "p2", "p3"}),
                                           out.filePath("each.txt"), true, std::nullopt, labels(), nullptr);
        // The sanitizers' type check opens a pipe the first time it meets a type: let it meet the file error,
        // caught as the worker catches it, while descriptors are free.
        try {
            IO::writeFile(out.filePath("no/such/folder/x.txt"), "x", false);
            QFAIL("a write into a missing folder succeeded");
        } catch (const std::exception& e) {
            const auto* io = dynamic_cast<const IOException*>(&e);
            // ENOENT ties the failure to the missing folder, and *e.what() is true only when the
            // text is not empty.
            QVERIFY(io && io->error() == ENOENT && *e.what());
        }
        {
            // One left: the worker thread's own wake-up takes it, the files find none.
            tolvex::test::DescriptorsNearlyGone limit(1);
            // Without a lowered limit the writes would succeed and the case would prove nothing
            // about running out.
            QVERIFY(limit.lowered());
            // The worker has to start and end while the limit object lives. The folder is listed
            // only after this block, since listing it needs a descriptor too.
            worker.start();
            QVERIFY(worker.wait(10000));
        }
        QCOMPARE(boxes.texts(), QStringList{"The system allows this program no more open files or connections. Close "
                                            "some tabs or windows, then try again."});
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
    }

    // An export under way is among the workers the program's exit waits for: its file is not cut off.
    // The target is a pipe nobody reads yet, so the write waits until the test reads it.
    void theExitWaitsForAnExportUnderWay() {
        QTemporaryDir out;
        // The pipe takes the name the worker gives its first file: target "pipe" has no dot, so
        // message 0 goes to "pipe_0001".
        QVERIFY(::mkfifo(QFile::encodeName(out.filePath("pipe_0001")).constData(), 0600) == 0);
        RecordingBoxes boxes;
        const QByteArray payload(1 << 20, 'x'); // more than a pipe holds
        MQTTSaveTopicMessagesToFile worker(tolvex::test::testProfile(1883, 4, "export"), messages({payload}),
                                           out.filePath("pipe"), true, std::nullopt, labels(), nullptr);
        worker.start();
        // The result is kept and checked only after the pipe is drained. A failed check here would
        // return at once and destroy the worker while its thread is still held up by the pipe.
        const bool endedAtOnce = ProfileWorker::stopAllAndWait(std::chrono::milliseconds(300));
        // Opening a pipe for reading blocks until some writer opens it as well, so this also waits
        // for the worker to get that far.
        const int fd = ::open(QFile::encodeName(out.filePath("pipe_0001")).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        qsizetype received = 0;
        char buffer[65536];
        // Ends when the whole payload has arrived, when the writer closes the pipe early (0) or on
        // an error (-1). A file cut short therefore shows as a smaller count below.
        for (ssize_t n; received < payload.size() && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            received += n;
        ::close(fd);
        QVERIFY(worker.wait(10000));
        QVERIFY(!endedAtOnce);
        QCOMPARE(received, payload.size());
        // Once the worker has ended, the same call must find nothing left to wait for.
        QVERIFY(ProfileWorker::stopAllAndWait(std::chrono::milliseconds(300)));
    }

    // The number goes before the last dot of the file name, and dots in the folder part do not
    // count. An empty trailer column stands for no trailer at all.
    void numberedFiles_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("trailer");
        QTest::newRow("extension") << "out.txt" << QStringList{"out_0001.txt", "out_0002.txt", "out_0003.txt"} << "";
        QTest::newRow("no dot") << "data" << QStringList{"data_0001", "data_0002", "data_0003"} << "#";
        QTest::newRow("dot in the folder only")
            << "v1.2/data" << QStringList{"v1.2/data_0001", "v1.2/data_0002", "v1.2/data_0003"} << "";
        QTest::newRow("two dots") << "a.tar.gz" << QStringList{"a.tar_0001.gz", "a.tar_0002.gz", "a.tar_0003.gz"} << "";
    }
    void numberedFiles() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, written);
        QFETCH(QString, trailer);
        QTemporaryDir out;
        // Only the row with a folder in its name needs this; the export is not expected to create
        // folders, as failedWritesAreNotCalledSuccess shows.
        QDir(out.path()).mkpath("v1.2");
        // A file that holds more than the new content is replaced, not partly overwritten.
        IO::writeFile(out.filePath(written[0]), "much longer old content", false);
        RecordingBoxes boxes;
        runExport({"p1", "p2", "p3"}, out.filePath(chosen), true,
                  trailer.isEmpty() ? std::nullopt : std::optional<QString>(trailer));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(IO::readFile(out.filePath(written[i])),
                     QByteArray("p") + QByteArray::number(i + 1) + trailer.toLatin1());
        // The chosen name is only a pattern for the numbered names, so no file may appear under
        // it.
        QVERIFY(!QFile::exists(out.filePath(chosen)));
        QCOMPARE(boxes.texts(), QStringList{"Messages successfully exported."});
    }

    // The index counts from 0 and the number in the name from 1, padded to four digits but not
    // limited to them: 998 gives 0999, 12344 gives 12345.
    void numbering() {
        QCOMPARE(MQTTSaveTopicMessagesToFile::numberedFileName("out", ".txt", 0), QStringLiteral("out_0001.txt"));
        QCOMPARE(MQTTSaveTopicMessagesToFile::numberedFileName("out", ".txt", 998), QStringLiteral("out_0999.txt"));
        QCOMPARE(MQTTSaveTopicMessagesToFile::numberedFileName("out", ".txt", 999), QStringLiteral("out_1000.txt"));
        QCOMPARE(MQTTSaveTopicMessagesToFile::numberedFileName("out", "", 12344), QStringLiteral("out_12345"));
    }

    void emptySelection() {
        RecordingBoxes boxes;
        runExport({}, dir_.filePath("none.txt"), false, std::nullopt);
        QCOMPARE(boxes.texts(), QStringList{"Error: Messages were not available to be processed."});
        QVERIFY(!QFile::exists(dir_.filePath("none.txt")));
    }

    void failedWritesAreNotCalledSuccess() {
        RecordingBoxes boxes;
        const QString target = dir_.filePath("missing-folder/out.txt");
        runExport({"a", "b"}, target, true, std::nullopt);
        const QStringList texts = boxes.texts();
        // Two failed messages give one box each, and the summary comes last as the third.
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts[0].startsWith("handleSaveIO(1): Exception: "));
        QVERIFY(texts[1].startsWith("handleSaveIO(1): Exception: "));
        QCOMPARE(texts[2], QStringLiteral("2 of 2 messages could not be exported."));
        QCOMPARE(boxes.messages()[2].messageType, int(StandardBoxes::ERROR_MESSAGE));
    }
};

TOLVEX_TEST_MAIN_CORE(MQTTSaveTopicMessagesToFileTest)
#include "MQTTSaveTopicMessagesToFileTest.moc"
