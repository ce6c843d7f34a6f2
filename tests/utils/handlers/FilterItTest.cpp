/*
 * Checks FilterIt::filterStringAgainstPattern, which splits a list of wildcard patterns at
 * semicolons and returns true when one of them matches the whole name. Each row gives a name, a
 * list and the expected answer.
 */
#include "utils/handlers/FilterIt.h"
#include "support/TestMain.h"

class FilterItTest : public QObject {
    Q_OBJECT

private slots:
    void filterStringAgainstPattern_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<bool>("matches");
        QTest::newRow("blanks around a piece") << "sensors/t1"
                                               << " sensors/* ; other" << true;
        QTest::newRow("second piece") << "other"
                                      << "sensors/*;other" << true;
        QTest::newRow("no piece") << "alarms/x"
                                  << "sensors/*;other" << false;
        QTest::newRow("empty list") << "sensors/t1"
                                    << "" << false;
        // Empty pieces do not act as a pattern that matches everything.
        QTest::newRow("only separators") << "sensors/t1"
                                         << ";;;" << false;
        QTest::newRow("runs of separators") << "b"
                                            << "a;;;b" << true;
        // The malformed [] is passed over without spoiling the rest of the list. b# then matches
        // b1, so # is not taken literally.
        QTest::newRow("malformed piece skipped") << "b1"
                                                 << "[];b#" << true;
        QTest::newRow("malformed piece only") << "a"
                                              << "[a-" << false;
        // sensors/t? covers sensors/t1 but not the /raw after it, and matching only the start does
        // not count.
        QTest::newRow("whole name must match") << "sensors/t1/raw"
                                               << "sensors/t?" << false;
        QTest::newRow("case matters") << "Sensors/t1"
                                      << "sensors/*" << false;
        // The space between the separators is trimmed to an empty pattern, which matches an empty
        // name.
        QTest::newRow("blank piece matches empty name") << ""
                                                        << "a; ;b" << true;
        QTest::newRow("tab around a piece") << "x"
                                            << "\tx\t" << true;
    }
    void filterStringAgainstPattern() {
        QFETCH(QString, name);
        QFETCH(QString, patterns);
        QFETCH(bool, matches);
        QCOMPARE(FilterIt::filterStringAgainstPattern(name, patterns), matches);
    }
};

TOLVEX_TEST_MAIN_CORE(FilterItTest)
#include "FilterItTest.moc"
