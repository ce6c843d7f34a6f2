/*
 * Checks topic filters against the MQTT wildcard rules and the length limit. Each row pairs a
 * filter with the problem expected from TopicFilterCheck::check(), and the same row tests that
 * isValid() agrees with it.
 */
#include "support/TestMain.h"

#include "mqtt/hdrs/TopicFilterCheck.h"

using Problem = TopicFilterCheck::Problem;
// QFETCH reads the column out of a QVariant, which needs the enum as a metatype.
Q_DECLARE_METATYPE(TopicFilterCheck::Problem)

class TopicFilterCheckTest : public QObject {
    Q_OBJECT

private slots:
    void filters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("plain") << "a/b" << Problem::None;
        QTest::newRow("hash alone") << "#" << Problem::None;
        QTest::newRow("hash last") << "a/b/#" << Problem::None;
        QTest::newRow("plus alone") << "+" << Problem::None;
        QTest::newRow("plus levels") << "+/a/+/#" << Problem::None;
        // Levels may be empty: a leading, doubled or trailing slash is valid.
        QTest::newRow("empty levels") << "/a//b/" << Problem::None;
        QTest::newRow("system topic") << "$SYS/broker/#" << Problem::None;
        QTest::newRow("blank inside") << "a b/c" << Problem::None;
        QTest::newRow("empty") << "" << Problem::Empty;
        QTest::newRow("hash in the middle") << "a/#/b" << Problem::MultiLevelWildcard;
        QTest::newRow("hash first of two") << "#/a" << Problem::MultiLevelWildcard;
        QTest::newRow("hash glued") << "a/b#" << Problem::MultiLevelWildcard;
        QTest::newRow("two hashes") << "##" << Problem::MultiLevelWildcard;
        QTest::newRow("plus glued") << "a+" << Problem::SingleLevelWildcard;
        QTest::newRow("plus inside a level") << "a/b+c/d" << Problem::SingleLevelWildcard;
        // Both wildcards are misplaced here, and the hash is the one reported.
        QTest::newRow("plus and hash") << "+#" << Problem::MultiLevelWildcard;
        // The NUL is added as a QChar, since a literal would end at it.
        QTest::newRow("nul") << QString("a") + QChar(0) + "b" << Problem::NulCharacter;
        QTest::newRow("longest") << QString(TopicFilterCheck::MAX_BYTES, 'x') << Problem::None;
        // The limit counts UTF-8 bytes, not characters.
        QTest::newRow("too long in bytes")
            << QString(TopicFilterCheck::MAX_BYTES / 2 + 1, QChar(0x00e9)) << Problem::TooLong;
    }
    void filters() {
        QFETCH(QString, filter);
        QFETCH(Problem, problem);
        QCOMPARE(TopicFilterCheck::check(filter), problem);
        QCOMPARE(TopicFilterCheck::isValid(filter), problem == Problem::None);
    }
};

TOLVEX_TEST_MAIN_CORE(TopicFilterCheckTest)
#include "TopicFilterCheckTest.moc"
