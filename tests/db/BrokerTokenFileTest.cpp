/*
 * Checks how a token file is made, kept and refused, giving each case a new temporary directory so
 * that no case sees another's file. loadOrCreate() runs on a missing file, on files written
 * beforehand with chosen content and permission bits, below a missing directory, and from two
 * threads at once. Results are checked in the returned token, in the file's mode and by loading
 * again, so a token that was returned but not kept fails too.
 */
#include "support/TestMain.h"

#include "db/BrokerTokenFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>
#include <thread>

namespace {

// Mode 0600. A token file must end with exactly these bits, whether it was just made or found with
// wider ones.
constexpr QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions ownerGroupOther(const QString& path) {
    // ReadUser/WriteUser mirror the owner bits for the file's owner; compare the POSIX bits only.
    return QFile(path).permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

// QVERIFY returns from this helper only: a failed step marks the test as failed, but the caller
// still runs on.
void writeFile(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // Set explicitly, because the mode a new file gets depends on the umask of the process.
    QVERIFY(file.setPermissions(permissions));
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class BrokerTokenFileTest : public QObject {
    Q_OBJECT

private slots:
    void madeOnFirstUseAndKept();
    void existingFiles_data();
    void existingFiles();
    void missingDirectoryIsAnError();
    void concurrentFirstUseAgrees();
};

void BrokerTokenFileTest::madeOnFirstUseAndKept() {
    QTemporaryDir dir;
    const BrokerTokenFile tokenFile(dir.path());
    QCOMPARE(tokenFile.path(), QDir(dir.path()).filePath("BrokerInfo.token"));
    QVERIFY(!QFile::exists(tokenFile.path()));

    const QString token = tokenFile.loadOrCreate();
    QCOMPARE(token.size(), 32);
    // isLetterOrNumber() also accepts letters outside ASCII, so the bound of 128 is needed to
    // limit the token to ASCII letters and digits.
    for (const QChar c : token)
        QVERIFY2(c.isLetterOrNumber() && c.unicode() < 128, qPrintable(token));
    QCOMPARE(ownerGroupOther(tokenFile.path()), OWNER_ONLY);
    // A new object for the same directory, so the token has to outlive the object that made it.
    QCOMPARE(BrokerTokenFile(dir.path()).loadOrCreate(), token);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"BrokerInfo.token"});

    // A token that was fixed or derived from the program alone would repeat in a second directory.
    QTemporaryDir other;
    QVERIFY(BrokerTokenFile(other.path()).loadOrCreate() != token);
}

void BrokerTokenFileTest::existingFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("expected"); // empty: refused

    // The value has 32 characters, 26 letters and 6 digits, the only length these rows accept; the
    // damaged rows below have 3 and 33.
    const QByteArray good = "TOKEN=abcdefghijklmnopqrstuvwxyz012345\n";
    QTest::newRow("private file is read") << good << int(OWNER_ONLY) << "abcdefghijklmnopqrstuvwxyz012345";
    // Starts as 0644. The token must still be returned, and the file must be 0600 afterwards.
    QTest::newRow("readable by others is tightened")
        << good << int(OWNER_ONLY | QFileDevice::ReadGroup | QFileDevice::ReadOther)
        << "abcdefghijklmnopqrstuvwxyz012345";
    QTest::newRow("no line end") << QByteArray("TOKEN=abcdefghijklmnopqrstuvwxyz012345") << int(OWNER_ONLY)
                                 << "abcdefghijklmnopqrstuvwxyz012345";
    QTest::newRow("too short is damaged") << QByteArray("TOKEN=abc\n") << int(OWNER_ONLY) << "";
    QTest::newRow("too long is damaged") << QByteArray("TOKEN=abcdefghijklmnopqrstuvwxyz0123456\n") << int(OWNER_ONLY)
                                         << "";
    QTest::newRow("no key is damaged") << QByteArray("abcdefghijklmnopqrstuvwxyz012345\n") << int(OWNER_ONLY) << "";
    QTest::newRow("empty file is damaged") << QByteArray() << int(OWNER_ONLY) << "";
}

void BrokerTokenFileTest::existingFiles() {
    QFETCH(QByteArray, content);
    QFETCH(int, permissions);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const BrokerTokenFile tokenFile(dir.path());
    writeFile(tokenFile.path(), content, QFileDevice::Permissions(permissions));
    if (expected.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, tokenFile.loadOrCreate());
        // A damaged setting is never replaced: that would make the stored passwords unreadable.
        QCOMPARE(contentOf(tokenFile.path()), content);
    } else {
        QCOMPARE(tokenFile.loadOrCreate(), expected);
        QCOMPARE(ownerGroupOther(tokenFile.path()), OWNER_ONLY);
    }
}

void BrokerTokenFileTest::missingDirectoryIsAnError() {
    QTemporaryDir dir;
    const BrokerTokenFile tokenFile(dir.filePath("not/there"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, tokenFile.loadOrCreate());
    QVERIFY(!QFile::exists(tokenFile.path()));
}

void BrokerTokenFileTest::concurrentFirstUseAgrees() {
    // One round may run the threads one after the other; repeating it in new directories gives
    // them more chances to meet in the creation step.
    for (int round = 0; round < 20; ++round) {
        QTemporaryDir dir;
        QString first, second;
        std::thread a([&] { first = BrokerTokenFile(dir.path()).loadOrCreate(); });
        std::thread b([&] { second = BrokerTokenFile(dir.path()).loadOrCreate(); });
        a.join();
        b.join();
        // Compared only after both joins: a failing QCOMPARE returns at once, and destroying a
        // thread that is still joinable would end the program.
        QCOMPARE(first.size(), 32);
        QCOMPARE(first, second);
        // Both threads must agree with the file too, not just with each other.
        QCOMPARE(BrokerTokenFile(dir.path()).loadOrCreate(), first);
    }
}

TOLVEX_TEST_MAIN_CORE(BrokerTokenFileTest)
#include "BrokerTokenFileTest.moc"
