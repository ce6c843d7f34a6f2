/*
 * Runs the report worker over fixed messages, reads the PDF, RTF or HTML file it leaves back as
 * plain text and compares that with what went in. Apart from one test that calls the row formatter
 * directly, a test sets up RecordingBoxes, builds a ReportObject with request(), hands it to
 * runReport(), which waits for the worker thread to end, and then looks at the recorded boxes and
 * the output file. The readers undo the escaping of their format, so the same expected strings
 * serve all three. The runs share one temporary folder, so every run needs a file name of its own.
 */
#include "support/TestMain.h"

#include "mqtt/helpers/ReportMessageFormatter.h"
#include "mqttcmn/MQTTReportForTopic.h"
#include "support/DescriptorsNearlyGone.h"
#include "support/RecordingBoxes.h"
#include "support/TestProfiles.h"
#include "utils/handlers/IO.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <optional>

using tolvex::test::RecordingBoxes;

namespace {

// Holds characters that HTML, RTF or both treat as markup, so a report that leaves one unescaped
// does not give the topic back.
const QString TOPIC = QStringLiteral("t/<x>&{y}\\z");
// "Hello" in EBCDIC, then 15 bytes more to make a second row.
const QByteArray EBCDIC_HELLO = QByteArray("\xC8\x85\x93\x93\x96", 5) + QByteArray(15, '\x40');

// Only message 2 is retained, has id 2 and is 5 bytes long (the others have 29 and 20), so the
// header rows the test looks for can come from no other message.
QList<std::shared_ptr<MyMqttMessage>> threeMessages() {
    // The first payload contains "&amp;" as five literal characters: HTML has to escape its
    // ampersand again, or it reads back as a bare "&".
    const QList<QByteArray> payloads{"hello <b>&amp; {braces} \\back", QByteArray("AB\nCD"), EBCDIC_HELLO};
    QList<std::shared_ptr<MyMqttMessage>> out;
    int id = 1;
    for (const QByteArray& p : payloads) {
        const int n = id++;
        out.append(
            std::make_shared<MyMqttMessage>(TOPIC, p, 1, n == 2, n, false, "UTC", QDateTime::currentDateTimeUtc()));
    }
    return out;
}

// Plain text of an RTF file: groups of the font and colour tables, the information block and
// "\*" destinations are skipped; paragraphs and rows end lines, cells end with "|", pages with "\f".
QString rtfText(const QByteArray& rtf) {
    QString out;
    // One entry for each open group above a base entry for text outside any group. A new group
    // inherits its parent's state, so groups nested in a skipped one are skipped too, and the
    // closing brace restores the state before it. The braces must balance, or the base entry is
    // lost.
    QList<bool> skip{false};
    int skipChars = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            skip.append(skip.last());
        } else if (c == '}') {
            skip.removeLast();
        } else if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : ' ';
            if (n == '\\' || n == '{' || n == '}') {
                if (!skip.last())
                    out += QChar(n);
                ++i;
                continue;
            }
            if (n == '*') {
                skip.last() = true;
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < rtf.size() && QChar(rtf[j]).isLetter())
                ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < rtf.size() && (rtf[k] == '-' || QChar(rtf[k]).isDigit()))
                ++k;
            while (k < rtf.size() && QChar(rtf[k]).isDigit())
                ++k;
            const int param = rtf.mid(j, k - j).toInt();
            if (k < rtf.size() && rtf[k] == ' ')
                ++k;
            // The loop's own increment then lands on the first character after the word.
            i = k - 1;
            if (word == "fonttbl" || word == "colortbl" || word == "info")
                skip.last() = true;
            // Words in a skipped group are still parsed, so that their letters and digits are
            // stepped over, but they add nothing.
            if (skip.last())
                continue;
            if (word == "par" || word == "line" || word == "row")
                out += u'\n';
            else if (word == "cell")
                out += u'|';
            else if (word == "tab")
                out += u'\t';
            else if (word == "page")
                out += u'\f';
            else if (word == "u") {
                // RTF writes the code unit as a signed 16-bit number, so values above 32767 come
                // as negatives: -3 turns into U+FFFD.
                out += QChar(char16_t(qint16(param)));
                skipChars = 1;
            }
        } else if (c == '\n' || c == '\r') {
        } else if (skipChars > 0) {
            --skipChars;
        } else if (!skip.last()) {
            out += QChar::fromLatin1(c);
        }
    }
    return out;
}

// The text of an HTML report (it is well-formed XML), with every table row as "cell|cell|".
QString htmlText(const QByteArray& html, QString* error) {
    // The reader also decodes entities and stops with an error at characters XML forbids, so it
    // checks the escaping as well as the nesting of the tags.
    QXmlStreamReader xml(html);
    QString out;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            out += xml.text();
        else if (xml.isEndElement() && (xml.name() == u"td" || xml.name() == u"th"))
            out += u'|';
        else if (xml.isEndElement() &&
                 (xml.name() == u"tr" || xml.name() == u"p" || xml.name() == u"h1" || xml.name() == u"h2"))
            out += u'\n';
    }
    // On success the caller's string is left as it was, so it has to be empty beforehand.
    if (xml.hasError())
        *error = xml.errorString();
    return out;
}

// Needs the pdftotext program; if it is missing, fails or takes over 20 seconds, the list is
// empty. A form feed ends each page, so the list has one more entry than the PDF has pages.
QStringList pdfPages(const QString& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
}

// Collapses the spaces within a line but keeps the line breaks, so padded columns can be compared:
// "Field    Value" becomes "Field Value".
QString simplified(const QString& text) {
    QString out;
    for (const QString& line : text.split(u'\n'))
        out += line.simplified() + u'\n';
    return out;
}

} // namespace

// Reports of three messages written as PDF, RTF and HTML and read back.
class MQTTReportForTopicGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    ReportObject request(int docType, char format, const QString& file, bool header = true) {
        ReportObject ro;
        ro.docType = docType;
        ro.dataFromat = QChar(format);
        ro.includeMP = header;
        ro.outputFilename = dir_.filePath(file);
        return ro;
    }

    // descriptorsLeft >= 0: the run has only that many descriptors more to open.
    void runReport(const ReportObject& ro, QList<std::shared_ptr<MyMqttMessage>> messages, int descriptorsLeft = -1) {
        auto bpo = tolvex::test::testProfile(1883, 5, "report");
        bpo->brkrProfileName = QStringLiteral("P & {Q}");
        // English is fixed here because the tests compare texts word for word, whatever the locale
        // of the machine.
        MQTTReportForTopic worker(
            bpo, OpenTopicAttributes(TOPIC, "P", 1, 1, false), std::move(messages), ro,
            LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English)), nullptr);
        // Set only after the worker and its labels exist, so that building them does not use up
        // the few descriptors left, and kept until the thread has ended.
        std::optional<tolvex::test::DescriptorsNearlyGone> limit;
        if (descriptorsLeft >= 0) {
            limit.emplace(descriptorsLeft);
            QVERIFY(limit->lowered());
        }
        worker.start();
        // A QVERIFY that fails in here leaves only this helper; the calling test still runs on to
        // its own checks.
        QVERIFY(worker.wait(30000));
    }

private slots:
    void reportsReadBack_data() {
        QTest::addColumn<int>("docType");
        QTest::addColumn<char>("format");
        QTest::addColumn<QStringList>("dataLines");
        const QStringList raw{"hello <b>&amp; {braces} \\back", "AB", "CD"};
        // These lines are as simplified() leaves them: the newline byte 0A prints as a space, and
        // the padding before the closing quote shrinks to a single one.
        const QStringList hex{"00000000 41420A43 44 'AB CD '", "00000000 C8859393 96404040 40404040 40404040 '"};
        const QStringList ebcdic{"00000000 C8 85 93 93 96 40 40 40 40 40 40 40 40 40 40 40 'Hello",
                                 "00000010 40 40 40 40 '"};
        for (const auto& [type, name] : {std::pair{1, "PDF"}, std::pair{2, "RTF"}, std::pair{3, "HTML"}}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 raw").arg(QLatin1String(name)))) << type << 'R' << raw;
            QTest::newRow(qPrintable(QStringLiteral("%1 hex").arg(QLatin1String(name)))) << type << 'H' << hex;
            QTest::newRow(qPrintable(QStringLiteral("%1 EBCDIC").arg(QLatin1String(name)))) << type << 'E' << ebcdic;
        }
    }
    void reportsReadBack() {
        QFETCH(int, docType);
        QFETCH(char, format);
        QFETCH(QStringList, dataLines);
        RecordingBoxes boxes;
        const ReportObject ro = request(docType, format, QStringLiteral("r%1%2.out").arg(docType).arg(format));
        runReport(ro, threeMessages());
        QCOMPARE(boxes.texts(), QStringList{"Successfully created:\n" + ro.outputFilename});
        QCOMPARE(boxes.messages()[0].title, QStringLiteral("Generate Report"));

        QString text;
        QStringList pages;
        if (docType == 1) {
            pages = pdfPages(ro.outputFilename);
            // Guards the fixed indexes up to pages[3] used further down.
            QVERIFY2(pages.size() >= 4, "pdftotext read no pages");
            text = pages.join(u'\n');
        } else if (docType == 2) {
            const QByteArray rtf = IO::readFile(ro.outputFilename);
            QVERIFY(rtf.startsWith("{\\rtf1"));
            QVERIFY(rtf.trimmed().endsWith('}'));
            text = rtfText(rtf);
        } else {
            QString error;
            text = htmlText(IO::readFile(ro.outputFilename), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        text = simplified(text);

        QVERIFY2(text.contains("MQTT Messages from"), qPrintable(text));
        QVERIFY(text.contains("Topic '" + TOPIC + "'"));
        QVERIFY(text.contains("MQTT Broker: 'P & {Q}'"));
        QVERIFY(text.contains("message report generated by"));
        for (int n = 1; n <= 3; ++n)
            QVERIFY2(text.contains(QStringLiteral("%1. Message # %1").arg(n)), qPrintable(text));
        // Matches the tail of a numbered heading, so "1.1.", "2.1." and "3.1." all count, one for
        // each message.
        QCOMPARE(text.count("1. Message Header"), 3);
        const QString section = format == 'H' ? "Hex Data" : format == 'E' ? "EBCDIC Hex Data" : "Raw Data";
        for (int n = 1; n <= 3; ++n)
            QVERIFY(text.contains(QStringLiteral("%1.2. %2").arg(n).arg(section)));

        // The header table: its title row and the rows of message 2.
        const QString sep = docType == 1 ? " " : "|";
        QVERIFY2(text.contains("Field" + sep + "Value"), qPrintable(text));
        QVERIFY(text.contains("Data Length" + sep + "5"));
        QVERIFY(text.contains("Message Id" + sep + "2"));
        QVERIFY(text.contains("Retained" + sep + "true"));
        QVERIFY(text.contains("Quality of Service (QoS)" + sep + "1"));
        if (docType != 1)
            QVERIFY(text.contains("Topic String" + sep + TOPIC));
        for (const QString& line : dataLines)
            QVERIFY2(text.contains(line), qPrintable(line + "\n---\n" + text));

        // Index 0 is the first page, which must carry neither company name nor page number; index
        // 1 is page 2 and index 3 is page 4.
        if (docType == 1) {
            QVERIFY(!pages[0].contains("Brantwick Inc."));
            QVERIFY(!pages[0].contains("Page 1"));
            QVERIFY(pages[1].contains("Brantwick Inc."));
            QVERIFY(simplified(pages[1]).contains("Page 2"));
            QVERIFY(simplified(pages[3]).contains("Page 4"));
        } else {
            QVERIFY(!text.contains("Brantwick Inc.\n"));
            QVERIFY(!text.contains("Page 2"));
        }
    }

    void hexRowsAreLaidOutByColumn() {
        const QStringList rows = ReportMessageFormatter::hexRows(QByteArray("AB\nCD"));
        // Four groups of eight digits, each with a space, fill 36 columns. The five bytes take 11
        // of them, which leaves 25 blanks; the text column is 16 wide, so 5 characters need 11
        // more.
        QCOMPARE(rows,
                 QStringList{"  00000000  41420A43 44" + QString(36 - 11, u' ') + " 'AB CD" + QString(11, u' ') + "'"});
        const QStringList two = ReportMessageFormatter::hexRows(QByteArray(20, 'a'));
        // 20 bytes make a row of 16 and a row of 4, which starts at offset 10 hexadecimal.
        QCOMPARE(two.size(), 2);
        QVERIFY(two[1].startsWith("  00000010  61616161 "));
        const QString ebcdic = ReportMessageFormatter::ebcdicRows(ReportMessageFormatter::getMsgDataAsSB(
            MyMqttMessage("t", EBCDIC_HELLO.left(5), 0, false, 0, false, "UTC", QDateTime::currentDateTimeUtc())))[0];
        // Here each byte stands alone, so 16 times 3 gives 48 columns, of which five bytes use 14.
        QCOMPARE(ebcdic, "  00000000  C8 85 93 93 96" + QString(48 - 14, u' ') + " 'Hello" + QString(11, u' ') + "'");
    }

    void unknownTypeIsPdf() {
        RecordingBoxes boxes;
        // The type is judged by the file's first bytes, as the name "seven.out" says nothing about
        // it.
        const ReportObject ro = request(7, 'R', "seven.out", false);
        runReport(ro, threeMessages());
        QVERIFY(IO::readFile(ro.outputFilename).startsWith("%PDF"));
        QCOMPARE(boxes.messages().size(), 1);
    }

    void nothingToReport() {
        RecordingBoxes boxes;
        const ReportObject ro = request(1, 'R', "empty.pdf");
        runReport(ro, {});
        QVERIFY(!QFile::exists(ro.outputFilename));
        QVERIFY(boxes.messages().isEmpty());
    }

    void outputFolderMissing() {
        RecordingBoxes boxes;
        const ReportObject ro = request(3, 'R', "no/such/folder/r.html");
        runReport(ro, threeMessages());
        QVERIFY(!QFile::exists(ro.outputFilename));
        QCOMPARE(boxes.messages().size(), 1);
        // The prefix is not spelled like the worker's class; renaming either one does not change
        // the other.
        QVERIFY(boxes.texts()[0].startsWith("MQReportForTopic: run: FileNotFoundException: "));
    }

    // One descriptor left, which the worker thread's own wake-up takes: the report file cannot be made, and
    // the box says why instead of a generic error.
    void noDescriptorLeftGivesTheBox() {
        RecordingBoxes boxes;
        const ReportObject ro = request(3, 'R', "starved.html");
        runReport(ro, threeMessages(), 1);
        QVERIFY(!QFile::exists(ro.outputFilename));
        QCOMPARE(boxes.texts(), QStringList{"The system allows this program no more open files or connections. Close "
                                            "some tabs or windows, then try again."});
    }

    void controlCharactersStayInsideTheFormat() {
        RecordingBoxes boxes;
        // The two control bytes must come back as U+FFFD each and the rest unchanged. An unescaped
        // "</p>" would break the XML, and unescaped braces would be taken for RTF groups and
        // vanish from the text.
        auto m = std::make_shared<MyMqttMessage>("t", QByteArray("a\x01\x1b[0m</p>}{b", 13), 0, false, 0, false, "UTC",
                                                 QDateTime::currentDateTimeUtc());
        const ReportObject html = request(3, 'R', "ctl.html", false);
        runReport(html, {m});
        QString error;
        const QString text = htmlText(IO::readFile(html.outputFilename), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(text.contains(QString::fromUtf8("a\uFFFD\uFFFD[0m</p>}{b")));
        const ReportObject rtf = request(2, 'R', "ctl.rtf", false);
        runReport(rtf, {m});
        QVERIFY(rtfText(IO::readFile(rtf.outputFilename)).contains(QString::fromUtf8("a\uFFFD\uFFFD[0m</p>}{b")));
    }
};

TOLVEX_TEST_MAIN_GUI(MQTTReportForTopicGuiTest)
#include "MQTTReportForTopicGuiTest.moc"
