/*
 * Checks how the user name, host name and host address are found, which dotted addresses count as
 * valid, and how properties are set, read and cleared. The environment is shared by the whole
 * process, so the two user variables are saved once at the start and put back after each test
 * function.
 */
#include "utils/handlers/SystemUtils.h"
#include "support/TestMain.h"
#include "utils/handlers/SystemProperties.h"

#include <unistd.h>

class SystemUtilsTest : public QObject {
    Q_OBJECT

    QByteArray savedUser_;
    QByteArray savedUsername_;

private slots:
    void initTestCase() {
        savedUser_ = qgetenv("USER");
        savedUsername_ = qgetenv("USERNAME");
    }
    // Runs after each test function, even one left early by a failed check, so the edits in
    // userName do not reach a later test. qgetenv gives an empty array for an unset variable too,
    // so an empty copy of USERNAME is put back by removing the variable.
    void cleanup() {
        qputenv("USER", savedUser_);
        if (savedUsername_.isEmpty())
            qunsetenv("USERNAME");
        else
            qputenv("USERNAME", savedUsername_);
    }

    void userName() {
        // USERNAME wins over USER, so it has to go first: with both set, the second check gets
        // admin and not operator.
        qunsetenv("USERNAME");
        qputenv("USER", "Operator");
        QCOMPARE(SystemUtils::getSystemUserName(), u"operator");
        qputenv("USERNAME", "Admin");
        QCOMPARE(SystemUtils::getSystemUserName(), u"admin");
        qunsetenv("USERNAME");
        qunsetenv("USER");
        QCOMPARE(SystemUtils::getSystemUserName(), SystemProperties::getProperty("user.name").toLower());
        QVERIFY(!SystemUtils::getSystemUserName().isEmpty());
    }

    void ipAddresses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("all 255") << "255.255.255.255" << true;
        QTest::newRow("all zero") << "0.0.0.0" << true;
        QTest::newRow("leading zeros") << "010.1.1.1" << true;
        // A rule that caps each digit by its place in 255 would refuse 249 and 199, whose last
        // digit is above 5.
        QTest::newRow("249 and 199") << "249.199.1.99" << true;
        QTest::newRow("256 last") << "255.255.255.256" << false;
        QTest::newRow("256 first") << "256.1.1.1" << false;
        QTest::newRow("three parts") << "1.2.3" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
        QTest::newRow("blank inside") << "1.2. 3.4" << false;
        QTest::newRow("trailing newline") << "1.2.3.4\n" << false;
        QTest::newRow("300") << "300.1.1.1" << false;
        QTest::newRow("non-ascii digits") << QString::fromUtf8("١.2.3.4") << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("null") << QString() << false;
    }
    void ipAddresses() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(SystemUtils::isValidIPAddress(text), valid);
    }

    void localHost() {
        char name[256] = {};
        // One byte is held back and the array starts zeroed, so the name is terminated even if
        // gethostname fills all it is given.
        QCOMPARE(::gethostname(name, sizeof name - 1), 0);
        QCOMPARE(SystemUtils::getHostName(), QString::fromLocal8Bit(name));
        QVERIFY(!SystemUtils::getCanonicalHostName().isEmpty());
        const QString address = SystemUtils::getHostAddress();
        // isValidIPAddress refuses anything but four dotted parts, so a colon is taken as the sign
        // of an IPv6 address.
        QVERIFY2(SystemUtils::isValidIPAddress(address) || address.contains(u':'), qPrintable(address));

        SystemUtils::loadHNAndCHNasProperties();
        QCOMPARE(SystemProperties::getProperty("Brantwick.Program.Hostname"), SystemUtils::getHostName());
        QCOMPARE(SystemProperties::getProperty("Brantwick.Program.Canonical.Hostname"),
                 SystemUtils::getCanonicalHostName());
    }

    void properties() {
        QCOMPARE(SystemProperties::getProperty("os.name"), u"Linux");
        QCOMPARE(SystemProperties::getProperty("file.separator"), u"/");
        // isNull tells a missing property from one that is set but empty.
        QVERIFY(SystemProperties::getProperty("no.such.property").isNull());
        QCOMPARE(SystemProperties::getProperty("no.such.property", "fallback"), u"fallback");
        SystemProperties::setProperty("Brantwick.Master.Program", "YES");
        QCOMPARE(SystemProperties::getProperty("Brantwick.Master.Program"), u"YES");
        SystemProperties::clearProperty("Brantwick.Master.Program");
        QVERIFY(SystemProperties::getProperty("Brantwick.Master.Program").isNull());
    }
};

TOLVEX_TEST_MAIN_CORE(SystemUtilsTest)
#include "SystemUtilsTest.moc"
