/*
 * Checks DatePatternConverter::toQtFormat by its effect: each user pattern is converted, one fixed
 * instant is written with the result, and the text is compared. The converted format string itself
 * is not compared, so it may change as long as Qt writes the same text.
 */
#include "utils/handlers/DatePatternConverter.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QTimeZone>

class DatePatternConverterTest : public QObject {
    Q_OBJECT

private slots:
    // What the converted pattern writes for one fixed instant, as the user's pattern means it.
    void writesWhatThePatternMeans_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default date") << "yyyy/MM/dd"
                                      << "2026/03/07";
        QTest::newRow("default time") << "HH:mm:ss.SSS"
                                      << "14:05:09.042";
        QTest::newRow("two-digit year, short fields") << "yy-M-d H:m:s"
                                                      << "26-3-7 14:5:9";
        QTest::newRow("month and day names") << "EEE, d MMM yyyy"
                                             << "Sat, 7 Mar 2026";
        QTest::newRow("long names") << "EEEE d MMMM"
                                    << "Saturday 7 March";
        // Qt's own hh counts to 23 unless the format also holds an AM/PM marker, so hour 14 comes
        // out as 02 only if the a is converted too.
        QTest::newRow("twelve-hour clock") << "hh:mm a"
                                           << "02:05 PM";
        QTest::newRow("quoted text keeps its letters") << "yyyy'T'HH 'at' mm"
                                                       << "2026T14 at 05";
        QTest::newRow("doubled quote") << "HH''mm"
                                       << "14'05";
        // Inside quotes a doubled quote is one quote and does not end the text, so clock is still
        // quoted.
        QTest::newRow("quote inside quoted text") << "'o''clock' H"
                                                  << "o'clock 14";
        QTest::newRow("letters the toolkit would read stay literal") << "dd.MM.yyyy g"
                                                                     << "07.03.2026 g";
        QTest::newRow("compact") << "yyyyMMddHHmmss"
                                 << "20260307140509";
        QTest::newRow("empty") << ""
                               << "";
    }
    void writesWhatThePatternMeans() {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // The small values show whether padding is kept: month 3 against 03, 42 milliseconds as
        // 042. UTC keeps the hour at 14 in whatever zone the test runs.
        const QDateTime instant(QDate(2026, 3, 7), QTime(14, 5, 9, 42), Qt::UTC);
        const QString qt = DatePatternConverter::toQtFormat(pattern);
        // The C locale gives English day and month names on any machine.
        QCOMPARE(QLocale::c().toString(instant, qt), expected);
    }
};

TOLVEX_TEST_MAIN_CORE(DatePatternConverterTest)
#include "DatePatternConverterTest.moc"
