// The limits the system sets the process, read from sample cgroup trees and texts, and the held-message
// budget made of them.
#include "utils/handlers/ProcessMemoryLimits.h"
#include "models/HeldMessageBudget.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <optional>

// Makes the optional usable as a column type, which QTest looks up through its meta type. The
// macro has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {
constexpr qint64 MB = 1024 * 1024;
// A typed empty value: QTest compares a row's type with its column's, so a bare std::nullopt could
// not be streamed in its place.
const std::optional<qint64> none;

// root/<path>/<file> holding text; an empty path is the top of the tree.
void put(const QString& root, const QString& path, const char* file, const QByteArray& text) {
    // The QVERIFY checks below leave only this helper when they fail, and they need it to return
    // void. Writing again to the same file replaces its text, which the tree tests use to change a
    // limit, and the file is closed on return, so the reader sees the whole text.
    const QString folder = root + QLatin1Char('/') + path;
    QVERIFY(QDir().mkpath(folder));
    QFile out(folder + QLatin1Char('/') + QLatin1String(file));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
}
} // namespace

// Goes from single texts to whole trees, then to the live process, and last to the arithmetic that
// turns the limits into a budget. An empty optional stands for no limit throughout.
class ProcessMemoryLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void limitTexts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<qint64>>("bytes");
        QTest::newRow("v2 max") << QByteArray("max\n") << none;
        QTest::newRow("v2 number") << QByteArray("419430400\n") << std::optional<qint64>(419430400);
        // The closing line feed is optional.
        QTest::newRow("v1 number") << QByteArray("536870912") << std::optional<qint64>(536870912);
        // This is 2^63 - 4096, the last multiple of 4096 a signed 64-bit number can hold. It is
        // passed on as an ordinary number; being so large, it loses against any real limit when
        // the smallest is taken.
        QTest::newRow("v1 unset") << QByteArray("9223372036854771712\n")
                                  << std::optional<qint64>(9223372036854771712LL);
        QTest::newRow("empty") << QByteArray() << none;
        // Zero and negative numbers count as no limit; taken literally they would leave a budget
        // of nothing.
        QTest::newRow("zero") << QByteArray("0\n") << none;
        QTest::newRow("negative") << QByteArray("-1\n") << none;
        QTest::newRow("not a number") << QByteArray("400M\n") << none;
        QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999\n") << none;
    }
    void limitTexts() {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<qint64>, bytes);
        QCOMPARE(ProcessMemoryLimits::parseLimit(text), bytes);
    }

    // Each line reads id:controllers:path. The v2 entry has an empty controller list, and the v1
    // entry is the one whose list names memory.
    void ownCgroupFromProcSelfCgroup_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("unified");
        QTest::addColumn<QString>("memory");
        QTest::newRow("v2 only") << QByteArray("0::/user.slice/user-1000.slice/app.scope\n")
                                 << "/user.slice/user-1000.slice/app.scope"
                                 << "";
        QTest::newRow("v1") << QByteArray("9:name=systemd:/\n5:devices:/\n4:memory:/process_api/0f37\n1:cpu:/\n") << ""
                            << "/process_api/0f37";
        // The controllers are a comma-separated list, so memory has to be looked for among its
        // items.
        QTest::newRow("v1, joined controllers") << QByteArray("3:cpu,memory:/box\n") << ""
                                                << "/box";
        QTest::newRow("hybrid") << QByteArray("4:memory:/a\n0::/b\n") << "/b"
                                << "/a";
        // A lone slash is a real path, the top of the tree, and must stay distinct from finding no
        // entry.
        QTest::newRow("namespace") << QByteArray("0::/\n") << "/"
                                   << "";
        QTest::newRow("nothing") << QByteArray() << ""
                                 << "";
        // The controller name must match as a whole; a search for the prefix memory would take
        // this line by mistake.
        QTest::newRow("not memory") << QByteArray("4:memoryx:/a\n") << ""
                                    << "";
    }
    void ownCgroupFromProcSelfCgroup() {
        QFETCH(QByteArray, text);
        QFETCH(QString, unified);
        QFETCH(QString, memory);
        QCOMPARE(ProcessMemoryLimits::unifiedCgroup(text), unified);
        QCOMPARE(ProcessMemoryLimits::memoryCgroup(text), memory);
    }

    // The smallest limit on the way up counts, "max" and missing files are no limit.
    void cgroupTrees() {
        // The scope and the top say max, so the 400 MB of the slice between them is the only limit
        // on the way up.
        QTemporaryDir v2;
        put(v2.path(), "user.slice/app.scope", "memory.max", "max\n");
        put(v2.path(), "user.slice", "memory.max", "419430400\n");
        put(v2.path(), "", "memory.max", "max\n");
        const QByteArray inScope("0::/user.slice/app.scope\n");
        QCOMPARE(ProcessMemoryLimits::cgroupLimit(inScope, v2.path()), std::optional<qint64>(419430400));
        // A tighter child wins over its parent.
        put(v2.path(), "user.slice/app.scope", "memory.max", "104857600\n");
        QCOMPARE(ProcessMemoryLimits::cgroupLimit(inScope, v2.path()), std::optional<qint64>(104857600));
        // Only "max" everywhere, or no file at all: no limit.
        QCOMPARE(ProcessMemoryLimits::cgroupLimit(QByteArray("0::/\n"), v2.path()), none);
        // This folder does not exist in the tree; the walk goes on to the top, which says max.
        QCOMPARE(ProcessMemoryLimits::cgroupLimit(QByteArray("0::/elsewhere\n"), v2.path()), none);
        QTemporaryDir empty;
        QCOMPARE(ProcessMemoryLimits::cgroupLimit(inScope, empty.path()), none);

        // v1: the memory controller's tree; a cgroup not below the mount (no cgroup namespace) reads the
        // top, which is the container's own.
        QTemporaryDir v1;
        // The top holds the huge unset value, so the 512 MB of the box is the smaller one.
        put(v1.path(), "memory", "memory.limit_in_bytes", "9223372036854771712\n");
        put(v1.path(), "memory/box", "memory.limit_in_bytes", "536870912\n");
        QCOMPARE(ProcessMemoryLimits::cgroupLimit(QByteArray("4:memory:/box\n"), v1.path()),
                 std::optional<qint64>(536870912));
        // The top now says 256 MB. No folder host/path exists below memory, so only the top can
        // supply the answer.
        put(v1.path(), "memory", "memory.limit_in_bytes", "268435456\n");
        QCOMPARE(ProcessMemoryLimits::cgroupLimit(QByteArray("4:memory:/host/path\n"), v1.path()),
                 std::optional<qint64>(268435456));
        // Hybrid: v2 in "unified" beside v1; the smaller counts.
        put(v1.path(), "unified/b", "memory.max", "134217728\n");
        QCOMPARE(ProcessMemoryLimits::cgroupLimit(QByteArray("4:memory:/box\n0::/b\n"), v1.path()),
                 std::optional<qint64>(134217728));
    }

    // The soft limits as the process has them: set for a moment, read back, set back.
    void rlimitsOfThisProcess() {
        for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
            rlimit saved{};
            QCOMPARE(getrlimit(resource, &saved), 0);
            // Chooses the reader that belongs to the resource of this round, so both limits go
            // through the same steps.
            const auto read = [resource] {
                return resource == RLIMIT_AS ? ProcessMemoryLimits::addressSpaceLimit()
                                             : ProcessMemoryLimits::dataLimit();
            };
            // Without a limit the system reports RLIM_INFINITY, which must arrive as an empty
            // optional and not as a number.
            if (saved.rlim_cur == RLIM_INFINITY)
                QCOMPARE(read(), none);
            rlimit lowered = saved;
            // 2^46 bytes is 64 TiB, far more than the test needs, so allocations go on working
            // while it is set. The soft limit may not exceed the hard one, hence the minimum. The
            // hard limit stays as it was, which is what allows the old value to be set again
            // without privileges.
            lowered.rlim_cur = std::min<rlim_t>(saved.rlim_max, rlim_t(1) << 46);
            QCOMPARE(setrlimit(resource, &lowered), 0);
            QCOMPARE(read(), std::optional<qint64>(qint64(lowered.rlim_cur)));
            QCOMPARE(setrlimit(resource, &saved), 0);
        }
        // Only a plausibility check, as the real size differs between machines; a result of 0, the
        // unknown size in the budget rows, would fail it.
        QVERIFY(ProcessMemoryLimits::physicalMemory() > 64 * MB);
    }

    // The budget is the smallest of a quarter of the physical memory, half of each limit that is
    // set, and the configured megabytes if above zero. With a 23600 MB machine and a 400 MB cgroup
    // that is min(5900, 200) = 200 MB.
    void budgetIsTheSmallest_data() {
        QTest::addColumn<qint64>("physical");
        QTest::addColumn<std::optional<qint64>>("cgroup");
        QTest::addColumn<std::optional<qint64>>("addressSpace");
        QTest::addColumn<std::optional<qint64>>("data");
        QTest::addColumn<qint64>("configuredMB");
        QTest::addColumn<qint64>("budget");
        const qint64 machine = 23600 * MB;
        QTest::newRow("quarter of the machine") << machine << none << none << none << qint64(0) << machine / 4;
        // With no size and no limits to go by, a fixed 1024 MB is used.
        QTest::newRow("unknown machine") << qint64(0) << none << none << none << qint64(0) << 1024 * MB;
        QTest::newRow("400 MB cgroup") << machine << std::optional<qint64>(400 * MB) << none << none << qint64(0)
                                       << 200 * MB;
        QTest::newRow("address space") << machine << none << std::optional<qint64>(2048 * MB) << none << qint64(0)
                                       << 1024 * MB;
        // Two limits at once: half of 4096 MB is 2048 MB, half of 1024 MB is 512 MB, and the
        // smaller one counts.
        QTest::newRow("data") << machine << std::optional<qint64>(4096 * MB) << none << std::optional<qint64>(1024 * MB)
                              << qint64(0) << 512 * MB;
        QTest::newRow("v1 unset cgroup") << machine << std::optional<qint64>(9223372036854771712LL) << none << none
                                         << qint64(0) << machine / 4;
        QTest::newRow("setting lowers") << machine << std::optional<qint64>(400 * MB) << none << none << qint64(50)
                                        << 50 * MB;
        // The setting is one more upper bound, so 100000 MB leaves the 200 MB from the cgroup in
        // force.
        QTest::newRow("setting cannot raise")
            << machine << std::optional<qint64>(400 * MB) << none << none << qint64(100000) << 200 * MB;
        QTest::newRow("setting of zero") << machine << none << none << none << qint64(0) << machine / 4;
        // 2^60 MB is 2^80 bytes, more than 64 bits hold. The conversion must not wrap round to a
        // small or negative budget.
        QTest::newRow("huge setting") << machine << none << none << none << (qint64(1) << 60) << machine / 4;
    }
    void budgetIsTheSmallest() {
        QFETCH(qint64, physical);
        QFETCH(std::optional<qint64>, cgroup);
        QFETCH(std::optional<qint64>, addressSpace);
        QFETCH(std::optional<qint64>, data);
        QFETCH(qint64, configuredMB);
        QFETCH(qint64, budget);
        // The three limits share one type, so the compiler would not notice if they were passed in
        // another order.
        QCOMPARE(HeldMessageBudget::limitFrom(physical, cgroup, addressSpace, data, configuredMB), budget);
    }
};

TOLVEX_TEST_MAIN_CORE(ProcessMemoryLimitsTest)
#include "ProcessMemoryLimitsTest.moc"
