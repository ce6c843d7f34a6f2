/*
 * Exercises a store of values by profile name: plain use, exact names, and two threads at once.
 * The store is reached without an object, so the tests share its contents and each removes the
 * entries it made.
 */
#include "utils/crypt/Credentials.h"
#include "support/TestMain.h"

#include <atomic>
#include <thread>
#include <vector>

class CredentialsTest : public QObject {
    Q_OBJECT

private slots:
    void saveGetDelete() {
        QVERIFY(!Credentials::getCredentials(QStringLiteral("never saved")).has_value());
        // Deleting a name that is not stored must pass quietly.
        Credentials::deleteCredentials(QStringLiteral("never saved"));

        Credentials::saveCredentials(QStringLiteral("Local broker"), QStringLiteral("alice;c2VjcmV0"));
        QCOMPARE(Credentials::getCredentials(QStringLiteral("Local broker")).value(), "alice;c2VjcmV0");
        // A second save under one name replaces the value.
        Credentials::saveCredentials(QStringLiteral("Local broker"), QStringLiteral("bob;cHc="));
        QCOMPARE(Credentials::getCredentials(QStringLiteral("Local broker")).value(), "bob;cHc=");

        Credentials::deleteCredentials(QStringLiteral("Local broker"));
        QVERIFY(!Credentials::getCredentials(QStringLiteral("Local broker")).has_value());
    }

    // An empty value is an entry, not the absence of one; names are compared exactly.
    void emptyValueAndExactNames() {
        Credentials::saveCredentials(QStringLiteral("empty"), QString());
        QVERIFY(Credentials::getCredentials(QStringLiteral("empty")).has_value());
        QVERIFY(!Credentials::getCredentials(QStringLiteral("Empty")).has_value());
        QVERIFY(!Credentials::getCredentials(QStringLiteral("empty ")).has_value());
        Credentials::deleteCredentials(QStringLiteral("empty"));
    }

    // Two workers connecting at once: each keeps its own profiles while both hammer one shared profile,
    // whose value is always one of the two whole values written.
    void twoThreadsAtOnce() {
        constexpr int rounds = 2000;
        const QString shared = QStringLiteral("shared profile");
        const QString valueA = QStringLiteral("userA;QUFBQQ==");
        const QString valueB = QStringLiteral("userB;QkJCQg==");
        // Holds both threads back until both exist, so that their loops overlap.
        std::atomic<bool> go{false};
        // Failures are counted in the threads and compared after the joins, since QCOMPARE belongs
        // on the test's own thread.
        std::atomic<int> badReads{0};
        auto worker = [&](QChar tag, const QString& sharedValue) {
            while (!go.load()) {
                std::this_thread::yield();
            }
            for (int i = 0; i < rounds; ++i) {
                const QString own = QString(tag) + QString::number(i);
                Credentials::saveCredentials(own, own + QStringLiteral(";cA=="));
                Credentials::saveCredentials(shared, sharedValue);
                // Read once into a local: comparing two separate reads with valueA and valueB
                // could mix two moments.
                const auto seen = Credentials::getCredentials(shared);
                if (!seen || (*seen != valueA && *seen != valueB)) {
                    ++badReads;
                }
                // A missing entry compares unequal to a string, so a lost save is counted as well.
                if (Credentials::getCredentials(own) != own + QStringLiteral(";cA==")) {
                    ++badReads;
                }
                // Odd entries go and even ones stay, leaving 1000 per thread for the check after
                // the joins.
                if (i % 2 == 1) {
                    Credentials::deleteCredentials(own);
                }
            }
        };
        std::thread a(worker, QChar(u'a'), valueA);
        std::thread b(worker, QChar(u'b'), valueB);
        go = true;
        a.join();
        b.join();
        QCOMPARE(badReads.load(), 0);
        for (int i = 0; i < rounds; ++i) {
            for (const QChar tag : {QChar(u'a'), QChar(u'b')}) {
                const QString own = QString(tag) + QString::number(i);
                const auto value = Credentials::getCredentials(own);
                // For example a0 and b0 must still be there, while a1 and b1 must be gone.
                QCOMPARE(value.has_value(), i % 2 == 0);
                if (value) {
                    QCOMPARE(*value, own + QStringLiteral(";cA=="));
                }
                Credentials::deleteCredentials(own);
            }
        }
        Credentials::deleteCredentials(shared);
    }
};

TOLVEX_TEST_MAIN_CORE(CredentialsTest)
#include "CredentialsTest.moc"
