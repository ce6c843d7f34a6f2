/*
 * Checks a follower that reads a growing file in polls: it goes on after the file is cut short or
 * replaced under the same name, refuses a path that is no regular file, and can start near the end
 * of a long file. The tests write real files into a temporary directory and call poll() by hand,
 * so the order of writes and reads is exact.
 */
#include "filetools/tf/FileFollower.h"
#include "filetools/FileToolTestSupport.h"
#include "support/TestMain.h"
#include "utils/handlers/IOException.h"

#include <QTemporaryDir>

using namespace tolvex::test;

class FileFollowerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void followsByNameThroughTruncationAndRotation() {
        const QString file = dir_.filePath("f.log");
        QVERIFY(writeBytes(file, "0123456789"));
        FileFollower follower(file);
        follower.open();
        FileFollower::Chunk chunk = follower.poll(4);
        QCOMPARE(chunk.text, QString("0123"));
        QVERIFY(chunk.more);
        QCOMPARE(follower.poll(100).text, QString("456789"));
        QVERIFY(follower.poll(100).text.isEmpty());

        // Ten bytes were read and the file now holds three, so the old read position lies past its
        // end; the text is expected from offset 0 again.
        QVERIFY(writeBytes(file, "new"));
        chunk = follower.poll(100);
        QVERIFY(chunk.truncated);
        QCOMPARE(chunk.text, QString("new"));

        QVERIFY(QFile::rename(file, dir_.filePath("f.log.1")));
        QVERIFY(writeBytes(dir_.filePath("f.log.1"), " tail of old", true));
        QVERIFY(writeBytes(file, "fresh"));
        chunk = follower.poll(100);
        QVERIFY(!chunk.rotated);
        QCOMPARE(chunk.text, QString(" tail of old")); // the old file is read to its end first
        chunk = follower.poll(100);
        QVERIFY(chunk.rotated);
        QCOMPARE(chunk.text, QString("fresh"));
    }

    void refusesWhatIsNoRegularFile() {
        FileFollower folder(dir_.path());
        QVERIFY_THROWS_EXCEPTION(IOException, folder.open());
        FileFollower missing(dir_.filePath("none"));
        QVERIFY_THROWS_EXCEPTION(IOException, missing.open());
    }

    void largeFileStartsAtALineOfItsLastPart() {
        const QString file = dir_.filePath("big.log");
        QVERIFY(writeBytes(file, "aaaa\nbbbb\ncccc\n"));
        FileFollower follower(file);
        follower.open();
        // The last 7 of the 15 bytes start at offset 8, on the final b of the second line; that
        // partial line is dropped.
        follower.skipToLastBytes(7);
        QCOMPARE(follower.poll(100).text, QString("cccc\n"));
    }
};

TOLVEX_TEST_MAIN_CORE(FileFollowerTest)
#include "FileFollowerTest.moc"
