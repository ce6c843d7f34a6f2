/*
 * Checks DelimitedTextReader against fixed tables and against Python's csv module. readAll drives
 * the reader until readRecord returns false, and pythonRows brings a script's rows into the same
 * shape, so the two lists can be compared directly. The tables join records and fields into one
 * string to keep the expected values short. The last test calls the reader itself, since it must
 * see which call throws.
 */
#include "support/TestMain.h"

#include "support/ExternalPeer.h"
#include "utils/handlers/DelimitedTextReader.h"

#include <QJsonArray>
#include <QJsonDocument>

using tolvex::test::ExternalPeer;

namespace {

using Records = QList<QStringList>;

// Collects the records of the text in order. Without a record delimiter, line ends separate
// records; kind decides whether a delimiter after the last field starts one more, empty field.
Records readAll(const QString& text, QChar delimiter, std::optional<QChar> recordDelimiter = std::nullopt,
                DelimitedTextReader::Delimiter kind = DelimitedTextReader::Delimiter::Separating) {
    DelimitedTextReader reader(text, delimiter, recordDelimiter, kind);
    Records out;
    QList<QString> fields;
    // One list serves all calls, but append stores a copy, so the rows in out keep their content
    // when the next record replaces fields.
    while (reader.readRecord(fields))
        out.append(fields);
    return out;
}

// Python's csv module reads the same text; its fields are trimmed as the reader trims fields outside
// quotes (the fixtures quote no field that starts or ends with white space), and its empty rows (blank
// lines) are dropped as the reader skips them.
Records pythonRows(const QString& text, QChar delimiter) {
    // The delimiter goes to the script as an argument and the text as UTF-8 bytes; the rows come
    // back as a JSON array of arrays.
    const ExternalPeer::Result r = ExternalPeer::python("csv_rows.py", {QString(delimiter)}, text.toUtf8());
    // A failed run is only warned about here. Output that is no JSON array gives an empty list, so
    // callers check the rows before they compare.
    if (!r.ok)
        qWarning().noquote() << r.error;
    Records out;
    for (const QJsonValue& row : QJsonDocument::fromJson(r.out).array()) {
        QStringList fields;
        for (const QJsonValue& f : row.toArray())
            fields << f.toString();
        out.append(fields);
    }
    return out;
}

} // namespace

class DelimitedTextReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsRecordsAndFields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("recordDelimiter");
        QTest::addColumn<QString>("expected"); // records by "|", fields by "/"
        QTest::newRow("lines") << "a,b\n1,2\n3\n"
                               << ","
                               << ""
                               << "a/b|1/2|3";
        QTest::newRow("blank lines skipped") << "a,b\n\n\r\n1,2"
                                             << ","
                                             << ""
                                             << "a/b|1/2";
        QTest::newRow("CR LF and lone CR") << "a,b\r\nc,d\re"
                                           << ","
                                           << ""
                                           << "a/b|c/d|e";
        QTest::newRow("trimmed outside quotes") << "  a , b\t\n"
                                                << ","
                                                << ""
                                                << "a/b";
        QTest::newRow("quotes keep blanks and delimiters") << "\" x,y \",z"
                                                           << ","
                                                           << ""
                                                           << " x,y /z";
        // Of the three quotes before the comma, the first two stand for one quote in the field and
        // the third closes it.
        QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",2"
                                       << ","
                                       << ""
                                       << "say \"hi\"/2";
        QTest::newRow("record end inside quotes") << "\"one\ntwo\",3\n4"
                                                  << ","
                                                  << ""
                                                  << "one\ntwo/3|4";
        // Three delimiters make four fields: an empty one, a, and two more empty ones, which
        // joined by a slash give "/a//".
        QTest::newRow("empty fields") << ",a,,\n"
                                      << ","
                                      << ""
                                      << "/a//";
        QTest::newRow("delimiter at the very end") << "a,"
                                                   << ","
                                                   << ""
                                                   << "a/";
        QTest::newRow("custom record delimiter") << "a,b;c,d"
                                                 << ","
                                                 << ";"
                                                 << "a/b|c/d";
        // A custom record delimiter replaces the line ends rather than adding to them, so the
        // newline stays inside the field.
        QTest::newRow("newline is data then") << "a\nb;c"
                                              << ","
                                              << ";"
                                              << "a\nb|c";
        QTest::newRow("no record end") << "x,y"
                                       << ","
                                       << ""
                                       << "x/y";
        // Unlike a blank line, a line of spaces still gives a record. Its text is trimmed away, so
        // it shows as nothing between the two bars.
        QTest::newRow("white-space-only line") << "a\n   \nb"
                                               << ","
                                               << ""
                                               << "a||b";
        // Once a quote is open, neither the comma nor the newline ends the field, so all that
        // follows is one record with one field.
        QTest::newRow("unclosed quote runs to the end") << "\"ab,c\nd"
                                                        << ","
                                                        << ""
                                                        << "ab,c\nd";
        // The closing quote does not end the field: cd is added to ab, and the comma ends it.
        QTest::newRow("text after a closing quote") << "\"ab\"cd,e"
                                                    << ","
                                                    << ""
                                                    << "abcd/e";
        // The literal is split so that \x01 does not take the digits 35 into its escape. With the
        // default Separating kind the last SOH opens an empty third field, hence the slash at the
        // end of the expected text.
        QTest::newRow("SOH as a CSV delimiter") << "8=FIX.4.4\x01"
                                                   "35=D\x01\n"
                                                << "\x01"
                                                << ""
                                                << "8=FIX.4.4/35=D/";
    }
    void readsRecordsAndFields() {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QFETCH(QString, recordDelimiter);
        QFETCH(QString, expected);
        // An empty column stands for no record delimiter; at(0) needs a string with at least one
        // character.
        const Records records = readAll(
            text, delimiter.at(0), recordDelimiter.isEmpty() ? std::nullopt : std::optional(recordDelimiter.at(0)));
        // Field texts in the table must hold neither a slash nor a bar, or two different results
        // could join to the same string.
        QStringList shown;
        for (const QStringList& r : records)
            shown << r.join(u'/');
        QCOMPARE(shown.join(u'|'), expected);
    }

    // FIX ends every field with the delimiter, the last one too: the final SOH starts no empty field.
    void fixEndsEachFieldWithTheDelimiter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // records by "|", fields by "/"
        QTest::newRow("one message") << "8=FIX.4.4\x01"
                                        "35=D\x01"
                                        "55=IBM\x01"
                                        "55=MSFT\x01\n"
                                     << "8=FIX.4.4/35=D/55=IBM/55=MSFT";
        QTest::newRow("messages on CR LF lines") << "8=A\x01"
                                                    "9=1\x01\r\n8=B\x01\r\n"
                                                 << "8=A/9=1|8=B";
        // The space between the last SOH and the line end is no field either, so the first record
        // is 8=A alone.
        QTest::newRow("white space after the last SOH") << "8=A\x01 \n8=B\x01"
                                                        << "8=A|8=B";
        // Only a delimiter at the end of a record opens no field; two in a row still enclose an
        // empty one.
        QTest::newRow("empty field inside") << "8=A\x01\x01"
                                               "9=1\x01"
                                            << "8=A//9=1";
        QTest::newRow("last field without SOH") << "8=A\x01"
                                                   "9=1"
                                                << "8=A/9=1";
    }
    void fixEndsEachFieldWithTheDelimiter() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QStringList shown;
        // QChar(1) is SOH. Ending is what drops the last empty field: with Separating, "8=A" and
        // an SOH would show as "8=A/".
        for (const QStringList& r : readAll(text, QChar(1), std::nullopt, DelimitedTextReader::Delimiter::Ending))
            shown << r.join(u'/');
        QCOMPARE(shown.join(u'|'), expected);
    }

    void agreesWithPythonCsv_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        // One text holds delimiters, doubled quotes and a line end inside quotes, both CR LF and
        // LF ends, blank lines, and Brown with a trailing space that both sides must trim.
        QTest::newRow("hand-written")
            << QStringLiteral("id,name,note\r\n1,\"Smith, J\",\"said \"\"no\"\"\"\r\n\r\n2,Brown ,\"two\r\nlines\"\r\n"
                              "3,,\n\n4,x\n")
            << ",";
        QTest::newRow("custom delimiter") << QStringLiteral("a|\"b|c\"|d\nx|y|\"z\"\"\"\n") << "|";
    }
    void agreesWithPythonCsv() {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        const Records expected = pythonRows(text, delimiter.at(0));
        // Catches a Python run that gave no rows, which would otherwise show up as a mismatch of
        // the reader.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readAll(text, delimiter.at(0)), expected);
    }

    void agreesWithRowsPythonWrote() {
        // Python's writer quotes whatever needs it: delimiters, quotes and line ends inside fields.
        const ExternalPeer::Result written = ExternalPeer::python("csv_write.py", {";", "400", "7"});
        QVERIFY2(written.ok, qPrintable(written.error));
        const QString text = QString::fromUtf8(written.out);
        const Records expected = pythonRows(text, u';');
        // Keeps a short or nearly empty output from passing as agreement. The expected rows are
        // Python's own reading of the written text, so both readers start from the same input.
        QVERIFY(expected.size() > 300);
        QCOMPARE(readAll(text, u';'), expected);
    }

    void tooLongFieldStopsWithItsRecord() {
        // The field one character past the limit stands in the second record, between a good
        // record and one more.
        const QString text = QStringLiteral("a,b\n") + QString(DelimitedTextReader::MAX_FIELD_LENGTH + 1, u'x') + "\nc";
        DelimitedTextReader reader(text, u',');
        QList<QString> fields;
        QVERIFY(reader.readRecord(fields));
        try {
            reader.readRecord(fields);
            // Reached only when nothing was thrown; without it such a run would pass.
            QFAIL("a field beyond the limit was read");
        } catch (const DelimitedTextReader::FieldTooLong& e) {
            // Records count from 1: "a,b" is record 1, so the long field belongs to record 2.
            QCOMPARE(e.record, 2);
        }
    }
};

TOLVEX_TEST_MAIN_CORE(DelimitedTextReaderTest)
#include "DelimitedTextReaderTest.moc"
