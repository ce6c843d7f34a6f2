// The store check against a store another connection is writing: its lock is waited for, and a header
// written ahead of its pages is read again once the writer is done, so a busy store is never called
// damaged; a header that still counts pages the file lacks is.
#include "support/TestMain.h"

#include "db/BrokerStoreCheck.h"
#include "support/BrokerStoreFixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <memory>

using tolvex::test::BrokerStoreFixture;

namespace {

constexpr qint64 PAGE_COUNT_AT = 28;

quint32 pageCountOf(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(PAGE_COUNT_AT))
        return 0;
    return qFromBigEndian<quint32>(in.read(4).constData());
}

bool writePageCount(const QString& file, quint32 count) {
    QFile out(file);
    const quint32 big = qToBigEndian(count);
    return out.open(QIODevice::ReadWrite) && out.seek(PAGE_COUNT_AT) &&
           out.write(reinterpret_cast<const char*>(&big), 4) == 4;
}

// Holds SQLite's exclusive lock on the file for holdMs, as a writer of another thread or program does
// during its commit; with aheadBy > 0 the header counts that many more pages until just before it commits.
class LockingWriter {
public:
    LockingWriter(const QString& file, quint32 aheadBy, int holdMs) {
        thread_.reset(QThread::create([this, file, aheadBy, holdMs] { hold(file, aheadBy, holdMs); }));
        thread_->start();
    }
    ~LockingWriter() { thread_->wait(); }
    bool locked() const { return locked_; }
    bool waitDone() { return thread_->wait(20000); }

private:
    void hold(const QString& file, quint32 aheadBy, int holdMs) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            db.setDatabaseName(file);
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(QStringLiteral("begin exclusive"))) {
                    const quint32 count = pageCountOf(file);
                    locked_ = aheadBy == 0 || writePageCount(file, count + aheadBy);
                    QThread::msleep(holdMs);
                    if (aheadBy > 0)
                        writePageCount(file, count);
                    query.exec(QStringLiteral("commit"));
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    }

    std::unique_ptr<QThread> thread_;
    std::atomic<bool> locked_{false};
};

} // namespace

class BrokerStoreCheckTest : public QObject {
    Q_OBJECT

private slots:
    void aStoreBeingWrittenIsWaitedFor_data() {
        QTest::addColumn<quint32>("aheadBy");
        QTest::addColumn<int>("holdMs");
        // The database driver by itself waits five seconds for a lock.
        QTest::newRow("locked longer than the driver waits") << quint32(0) << 6000;
        QTest::newRow("header ahead of its pages") << quint32(5) << 400;
    }
    void aStoreBeingWrittenIsWaitedFor() {
        QFETCH(quint32, aheadBy);
        QFETCH(int, holdMs);
        BrokerStoreFixture fixture;
        fixture.createAndOpen()->closeDB();
        LockingWriter writer(fixture.dbPath(), aheadBy, holdMs);
        QTRY_VERIFY(writer.locked());
        QCOMPARE(BrokerStoreCheck::check(fixture.dbPath(), false), BrokerStoreCheck::Problem::None);
        QVERIFY(writer.waitDone());
    }

    // Once nobody writes, a header that counts pages the file lacks is a file cut short.
    void aHeaderCountingMissingPagesIsDamaged() {
        BrokerStoreFixture fixture;
        fixture.createAndOpen()->closeDB();
        QVERIFY(writePageCount(fixture.dbPath(), pageCountOf(fixture.dbPath()) + 5));
        QCOMPARE(BrokerStoreCheck::check(fixture.dbPath(), false), BrokerStoreCheck::Problem::Damaged);
    }
};

TOLVEX_TEST_MAIN_CORE(BrokerStoreCheckTest)
#include "BrokerStoreCheckTest.moc"
