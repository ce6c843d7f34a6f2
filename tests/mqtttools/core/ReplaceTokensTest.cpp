/*
 * Checks how ${...} tokens in a payload template are replaced in two steps. replaceRun() fills
 * what stays the same for a run, such as the date, thread, broker and topic; replaceMessage() then
 * works on that result and fills the time and the loop counter for each message. Most tests pass
 * fixed times to these two. The replace() overloads read the clock themselves and are checked for
 * the patterns they use and for returning a template without tokens uncopied.
 */
#include "mqtttools/core/ReplaceTokens.h"
#include "support/TestMain.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/handlers/SystemUtils.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QTimeZone>

namespace {
const QString DATE = QStringLiteral("yyyy/MM/dd");
const QString TIME = QStringLiteral("HH:mm:ss.SSS");

QDateTime at(int hour, int minute, int second, int ms) {
    return QDateTime(QDate(2026, 3, 7), QTime(hour, minute, second, ms));
}

// Both steps as a worker runs them: the run step once, then the message step for one message.
QByteArray bothSteps(const QByteArray& templ, int thread, qint64 loop, const QString& topic = QStringLiteral("t/1"),
                     const std::optional<QString>& fileName = std::nullopt) {
    const QByteArray run =
        ReplaceTokens::replaceRun(templ, DATE, at(9, 0, 0, 0), thread, QStringLiteral("Broker A"), topic, fileName);
    return ReplaceTokens::replaceMessage(run, DATE, TIME, at(14, 5, 9, 42), loop);
}
} // namespace

class ReplaceTokensTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests; the "host name" row expects the value set here.
    void initTestCase() {
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_PROGRAM_HOSTNAME, QStringLiteral("host-1"));
    }

    void tokens_data() {
        QTest::addColumn<QByteArray>("templ");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QByteArray>("expected");
        const QString t = QStringLiteral("t/1");
        QTest::newRow("thread and loop counter") << QByteArray("T${Thread}-${LoopCounter}") << t << QByteArray("T2-5");
        // Names are matched exactly, and text that matches no token is copied through unchanged.
        QTest::newRow("wrong case, blank, unknown name stay")
            << QByteArray("${date} ${ Date} ${Foo}") << t << QByteArray("${date} ${ Date} ${Foo}");
        QTest::newRow("date twice") << QByteArray("${Date}|${Date}") << t << QByteArray("2026/03/07|2026/03/07");
        QTest::newRow("date time and time")
            << QByteArray("${DateTime} ${Time}") << t << QByteArray("2026/03/07 14:05:09.042 14:05:09.042");
        // A step does not search the values it has put in, otherwise this topic would be replaced
        // without end.
        QTest::newRow("value holding its own token is not expanded again")
            << QByteArray("${TopicString}") << "a/${TopicString}" << QByteArray("a/${TopicString}");
        // The message step searches the whole output of the run step, so a message token that came
        // in with the topic is replaced after all: with loop 5, "x/${LoopCounter}" becomes "x/5".
        QTest::newRow("run value holding a message token")
            << QByteArray("<${TopicString}>") << "x/${LoopCounter}" << QByteArray("<x/5>");
        QTest::newRow("dangling start") << QByteArray("cost ${ 5") << t << QByteArray("cost ${ 5");
        QTest::newRow("broker name twice over")
            << QByteArray("${BrokerName}=${QMgrName}") << t << QByteArray("Broker A=Broker A");
        QTest::newRow("host name") << QByteArray("${Hostname}") << t << QByteArray("host-1");
        QTest::newRow("at start and end") << QByteArray("${Thread}mid${Thread}") << t << QByteArray("2mid2");
        // The lengths are passed because of the zero byte: 14 bytes go in, and the 9 of
        // "${Thread}" shrink to one digit, which leaves 6. The expected literal is split so that
        // the digit 2 is not read as part of "\xff".
        QTest::newRow("binary around a token") << QByteArray("\x00\xff${Thread}\r\n\x80", 14) << t
                                               << QByteArray("\x00\xff"
                                                             "2\r\n\x80",
                                                             6);
        QTest::newRow("UTF-8 topic") << QByteArray("${TopicString}") << QString::fromUtf8("m\xc3\xbcnchen/\xe2\x82\xac")
                                     << QByteArray("m\xc3\xbcnchen/\xe2\x82\xac");
        // No file name differs from an empty one: without a value the token stays in the text.
        QTest::newRow("no file name handed over") << QByteArray("${FileName}") << t << QByteArray("${FileName}");
    }
    void tokens() {
        QFETCH(QByteArray, templ);
        QFETCH(QString, topic);
        QFETCH(QByteArray, expected);
        QCOMPARE(bothSteps(templ, 2, 5, topic), expected);
    }

    void fileNameAndUserOnlyWhenAsked() {
        QCOMPARE(bothSteps("${FileName}", 1, 1, QStringLiteral("t"), QStringLiteral("in.txt")), QByteArray("in.txt"));
        QCOMPARE(bothSteps("${UserId}", 1, 1), SystemUtils::getSystemUserName().toUtf8());
    }

    // The run's date is fixed while the message tokens follow the clock of each message.
    void runDateStaysWhileMessageTimesMove() {
        const QByteArray run = ReplaceTokens::replaceRun("${Date} ${Time}", DATE, at(23, 59, 59, 999), 1,
                                                         QStringLiteral("b"), QStringLiteral("t"), std::nullopt);
        QCOMPARE(run, QByteArray("2026/03/07 ${Time}"));
        // Two milliseconds later it is past midnight on 8 March, yet the text keeps 2026/03/07,
        // because the run step has already replaced ${Date}.
        const QDateTime later = at(23, 59, 59, 999).addMSecs(2);
        QCOMPARE(ReplaceTokens::replaceMessage(run, DATE, TIME, at(23, 59, 59, 999), 1),
                 QByteArray("2026/03/07 23:59:59.999"));
        QCOMPARE(ReplaceTokens::replaceMessage(run, DATE, TIME, later, 2), QByteArray("2026/03/07 00:00:00.001"));
    }

    // Without "${" the template itself comes back: no copy, no formatting.
    void fastPathReturnsTheSameArray() {
        const QByteArray templ("plain payload with $ and { but no token start");
        const QByteArray out = ReplaceTokens::replace(templ, DATE, TIME, 7);
        QCOMPARE(out, templ);
        // QByteArray copies share one buffer until one is changed, so equal pointers prove that
        // nothing was copied. constData() is used because data() could detach and make a copy
        // itself.
        QVERIFY(out.constData() == templ.constData());
        const QByteArray run = ReplaceTokens::replace(templ, DATE, 1, "b", "t", std::nullopt);
        QVERIFY(run.constData() == templ.constData());
    }

    // The steps that read the clock use the patterns they are given.
    void thePatternsGivenAreUsed() {
        // The clock cannot be passed in here, so only the form is checked: a quoted 'h' stands for
        // itself and HH gives two digits, three characters in all.
        const QByteArray first = ReplaceTokens::replace("${Time}", DATE, QStringLiteral("'h'HH"), 1);
        QVERIFY2(first.size() == 3 && first.startsWith('h'), first.constData());
        const QByteArray second = ReplaceTokens::replace("${Date}", QStringLiteral("yyyy"), 1, "b", "t", std::nullopt);
        QCOMPARE(second, QByteArray::number(QDate::currentDate().year()));
    }
};

TOLVEX_TEST_MAIN_CORE(ReplaceTokensTest)
#include "ReplaceTokensTest.moc"
