// What a user waits for in the hex and XML views, next to the command-line tools on the same data in the
// same run: a 64 MB payload opened in the hex editor panel until its first rows are painted (xxd: until
// its first line arrives, and for the whole dump), and a 10 MB XML document pretty-printed (xmllint
// --format).
#include "BenchReport.h"
#include "support/PaintWatch.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"
#include "utils/handlers/XmlPrettyPrinter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// A multiple of four, so filling the payload as 32-bit words reaches its last byte: 67,108,864 / 4
// = 16,777,216 words.
constexpr qsizetype HEX_BYTES = 64 * 1024 * 1024;
constexpr qsizetype XML_BYTES = 10 * 1024 * 1024;

QByteArray payload() {
    QByteArray data(HEX_BYTES, '\0');
    // The fixed seed makes the payload identical from run to run.
    QRandomGenerator gen(42);
    gen.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    return data;
}

QByteArray document() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><orders>";
    // The size is checked before each order, so the last one is always completed and the document
    // ends slightly above 10 MB. The remainders vary the text: order 1000 gets Customer 23 and sku
    // A-8. Entities, CDATA and the mixed text in note give the printer more than plain nesting,
    // and the input has no line breaks at all.
    for (int i = 0; xml.size() < XML_BYTES; ++i)
        xml += "<order id=\"" + QByteArray::number(i) + "\" state=\"open\"><customer><name>Customer " +
               QByteArray::number(i % 977) + "</name><city>Springfield</city></customer><lines><line sku=\"A-" +
               QByteArray::number(i % 31) + "\" qty=\"3\">Widget &amp; bolt</line><line sku=\"B-7\" qty=\"1\">" +
               "<![CDATA[<raw>]]></line></lines><note>Deliver <b>before</b> noon</note></order>";
    return xml + "</orders>";
}

struct ToolTimes {
    // Negative times mean the event never happened: a tool that cannot start comes back with both
    // at -1 and no bytes.
    double firstOutputMs = -1;
    double totalMs = -1;
    qint64 outputBytes = 0;
};

// Runs a tool with an argument list; its output is read and counted, not kept.
ToolTimes runTool(const QString& program, const QStringList& args) {
    ToolTimes t;
    QProcess p;
    QElapsedTimer timer;
    // Connected before the start so that no output is missed. Only the first non-empty chunk sets
    // firstOutputMs; later chunks just add to the byte count.
    QObject::connect(&p, &QProcess::readyReadStandardOutput, &p, [&] {
        const QByteArray chunk = p.readAllStandardOutput();
        if (t.firstOutputMs < 0 && !chunk.isEmpty())
            t.firstOutputMs = timer.nsecsElapsed() / 1e6;
        t.outputBytes += chunk.size();
    });
    timer.start();
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        std::fprintf(stderr, "%s could not be started\n", qPrintable(program));
        return t;
    }
    // Waiting in an event loop lets the handler above drain the pipe while the tool is still
    // writing.
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Counts whatever was still buffered when the process finished.
    t.outputBytes += p.readAllStandardOutput().size();
    t.totalMs = timer.nsecsElapsed() / 1e6;
    return t;
}

double openHexPanel(const QByteArray& data) {
    // Started before the window exists, so building the panel, loading the bytes and showing the
    // window all count. The result is computed before the locals are destroyed, so teardown does
    // not.
    QElapsedTimer timer;
    timer.start();
    QWidget window;
    window.resize(800, 600);
    window.setLayout(new QVBoxLayout);
    auto* panel = new HexEditorPanel(&window, nullptr);
    window.layout()->addWidget(panel);
    panel->setByteData(data, false);
    tolvex::test::PaintWatch watch;
    // Installed before show(), otherwise the first paint could pass unseen and the loop below
    // would go on waiting.
    panel->getHexTable()->viewport()->installEventFilter(&watch);
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, whose constructor picks the platform; a platform already
    // set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::keepConsole(dir.path());
    std::FILE* console = fdopen(bench::console, "w");

    const QByteArray bytes = payload();
    const QString binPath = dir.filePath("payload.bin");
    // The tool reads from disk the same bytes the panel is handed from memory.
    bench::writeFile(binPath, bytes);
    const double panelMs = openHexPanel(bytes);
    const ToolTimes xxd = runTool(QStringLiteral("xxd"), {binPath});
    // Shifting right by 20 divides by 1,048,576, so 67,108,864 bytes print as 64 MB.
    std::fprintf(console, "hex view of %lld MB\n", (long long)(HEX_BYTES >> 20));
    std::fprintf(console, "  hex editor panel, first rows painted   %10.1f ms\n", panelMs);
    std::fprintf(console, "  xxd, first line out                    %10.1f ms\n", xxd.firstOutputMs);
    std::fprintf(console, "  xxd, whole dump (%lld MB of text)      %10.1f ms\n", (long long)(xxd.outputBytes >> 20),
                 xxd.totalMs);
    // Here the tool's time is divided by the panel's: 500 ms against 100 ms prints 5.00, so above
    // 1 the panel was quicker.
    std::fprintf(console, "  ratio xxd first line / panel           %10.2f\n", xxd.firstOutputMs / panelMs);
    std::fprintf(console, "  ratio xxd whole dump / panel           %10.2f\n", xxd.totalMs / panelMs);

    const QByteArray xml = document();
    const QString xmlPath = dir.filePath("doc.xml");
    bench::writeFile(xmlPath, xml);
    const XmlPrettyPrinter printer;
    QElapsedTimer timer;
    timer.start();
    const QString pretty = printer.prettyPrint(xml);
    // The conversion to UTF-8 is inside the timed span, since xmllint also delivers encoded bytes.
    const QByteArray out = pretty.toUtf8();
    const double printMs = timer.nsecsElapsed() / 1e6;
    // The full reader's road alone: what every document took before the byte scanner, and still takes
    // when it uses a type declaration or another encoding.
    timer.restart();
    // Same input and same conversion as above, so the two times compare directly and the outputs
    // can be checked byte for byte.
    const QByteArray readerOut = XmlPrettyPrinter::prettyPrintWithReader(xml).toUtf8();
    const double readerMs = timer.nsecsElapsed() / 1e6;
    const ToolTimes lint = runTool(QStringLiteral("xmllint"), {QStringLiteral("--format"), xmlPath});
    std::fprintf(console, "pretty print of %.1f MB XML\n", xml.size() / 1048576.0);
    std::fprintf(console, "  XmlPrettyPrinter (%.1f MB out)          %10.1f ms\n", out.size() / 1048576.0, printMs);
    // The note is padded to 17 characters, so the time column stays in line whether it is empty or
    // says the outputs differ.
    std::fprintf(console, "  full reader road alone%-17s%10.1f ms\n", readerOut == out ? "" : " (DIFFERS)", readerMs);
    std::fprintf(console, "  xmllint --format (%.1f MB out)          %10.1f ms\n", lint.outputBytes / 1048576.0,
                 lint.totalMs);
    std::fprintf(console, "  ratio xmllint / XmlPrettyPrinter       %10.2f\n", lint.totalMs / printMs);
    std::fprintf(console, "  ratio xmllint / full reader road       %10.2f\n", lint.totalMs / readerMs);
    // Closing flushes the buffered report and also closes the descriptor under it, so nothing can
    // be printed there afterwards.
    std::fclose(console);
    return 0;
}
