// What a user waits for in the payload viewers, next to Python on the same file in the same run: a 10 MB
// CSV payload in the CSV viewer until its first rows are painted and until the whole table is loaded
// (Python's csv module reading the whole file), and a 10 MB fixed-width payload of 100-byte records in
// the fixed-width viewer (Python's struct module unpacking every record).
#include "BenchReport.h"
#include "support/NamedChild.h"
#include "support/PaintWatch.h"
#include "utils/gui/panels/viewers/CSVViewerPanel.h"
#include "utils/gui/panels/viewers/FixedWidthViewerPanel.h"
#include "utils/models/payloadtables/UserFormatTableModel.h"
#include "utils/objects/constants/FormatColumnConstants.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtEndian>

#include <cstdio>

namespace {

// The CSV payload runs past this size by at most part of one row, while the fixed-width payload
// stops at the last whole record that fits.
constexpr qsizetype PAYLOAD_BYTES = 10 * 1024 * 1024;
constexpr int RECORD_BYTES = 100;
using FC = FormatColumnConstants;

QByteArray csvPayload() {
    QByteArray csv = "id,customer,note,price,qty\n";
    // The size reached ends the loop; i only feeds the values. Row 978 reads 978,Customer
    // 1,"Deliver, ""fast""",244.5,28, so each note holds a comma and doubled quotes that a reader
    // must not take for separators or the end of the field.
    for (int i = 0; csv.size() < PAYLOAD_BYTES; ++i)
        csv += QByteArray::number(i) + ",Customer " + QByteArray::number(i % 977) + ",\"Deliver, \"\"fast\"\"\"," +
               QByteArray::number(i % 1000 * 0.25) + ',' + QByteArray::number(i % 50) + '\n';
    return csv;
}

// 100-byte records: i32 big endian, i64 little endian, double big endian, 80 bytes of text.
QByteArray fixedWidthPayload() {
    QByteArray data;
    data.reserve(PAYLOAD_BYTES);
    // Only whole records are written: 104857 of them, 10485700 bytes, with the last 60 bytes of
    // the budget unused. The Python script relies on this, as iter_unpack raises an error when the
    // length is not a multiple of 100.
    for (int i = 0; data.size() + RECORD_BYTES <= PAYLOAD_BYTES; ++i) {
        char record[RECORD_BYTES];
        qToBigEndian<qint32>(i, record);
        // The cast comes before the multiplication because the product leaves the 32-bit range
        // from i = 2148 on. The offsets 4 and 12 are not multiples of 8, which these Qt functions
        // allow for their destination.
        qToLittleEndian<qint64>(qint64(i) * 1000003, record + 4);
        qToBigEndian<double>(i * 0.5, record + 12);
        // The padding makes the text exactly 80 bytes, as many as the copy below reads; the
        // longest unpadded text has 13.
        const QByteArray text = QByteArray("record ").append(QByteArray::number(i)).leftJustified(80, ' ');
        std::memcpy(record + 20, text.constData(), 80);
        data.append(record, RECORD_BYTES);
    }
    return data;
}

// Python measures its own reading, so its start-up does not count against it.
double pythonMs(const QString& script, const QString& path) {
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, path});
    // A failed start, a run over two minutes or a non-zero exit code gives -1, which main prints
    // like any time, so negative figures mark a failed Python run.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "python3 failed: %s\n", p.readAllStandardError().constData());
        return -1;
    }
    return p.readAllStandardOutput().trimmed().toDouble();
}

// The first two times share one starting point, so loadedMs includes firstPaintMs; sortMs is
// counted from a start of its own.
struct ViewerTimes {
    double firstPaintMs = 0;
    double loadedMs = 0;
    double sortMs = 0;
    int rows = 0;
};

// From the payload's bytes to the first painted rows, and on until the whole table is loaded.
// Then a click on the heading of sortColumn, until the rows are in order.
template <typename Build> ViewerTimes measure(Build build, int sortColumn) {
    ViewerTimes t;
    QElapsedTimer timer;
    // Started before the window exists, so building the panel, and whatever build does to the
    // payload, counts towards both load times.
    timer.start();
    QWidget window;
    window.resize(1000, 700);
    auto* layout = new QVBoxLayout(&window);
    // build has to return a viewer whose parse call has been made, because the loops below wait
    // for its rows without a time limit.
    PayloadTableViewerPanel* viewer = build(&window);
    layout->addWidget(viewer);
    // The viewer's one table, found by type.
    QTableView* table = tolvex::test::onlyChild<QTableView>(viewer);
    tolvex::test::PaintWatch watch;
    // A scroll area's content is painted on its viewport, so the filter goes there, and before
    // show() so that the first paint is not missed.
    table->viewport()->installEventFilter(&watch);
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    t.firstPaintMs = timer.nsecsElapsed() / 1e6;
    while (!viewer->isLoaded())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    t.loadedMs = timer.nsecsElapsed() / 1e6;
    // Read only after isLoaded() holds, so the count is that of the whole table.
    t.rows = viewer->getTableModel()->rowCount();
    timer.restart();
    table->sortByColumn(sortColumn, Qt::DescendingOrder);
    // Work the sort left in the event queue, such as a repaint, is counted too.
    QCoreApplication::processEvents();
    t.sortMs = timer.nsecsElapsed() / 1e6;
    return t;
}

} // namespace

int main(int argc, char** argv) {
    // QApplication reads this variable when constructed, so it is set first; a value already given
    // is kept, which lets the bench run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::keepConsole(dir.path());
    std::FILE* console = fdopen(bench::console, "w");

    const QByteArray csv = csvPayload();
    const QString csvPath = dir.filePath("payload.csv");
    bench::writeFile(csvPath, csv);
    // Opening and reading the file fall inside Python's time here, whereas the viewer starts from
    // bytes already in memory.
    const double pyCsv = pythonMs(QStringLiteral("import csv, sys, time\n"
                                                 "t = time.perf_counter()\n"
                                                 "with open(sys.argv[1], newline='') as f: rows = list(csv.reader(f))\n"
                                                 "print((time.perf_counter() - t) * 1000)\n"),
                                  csvPath);
    // Sort column 1 is customer, counting id as 0. The decoding of the bytes to a QString happens
    // inside build and is therefore timed.
    const ViewerTimes csvTimes = measure(
        [&](QWidget* parent) {
            auto* viewer = new CSVViewerPanel(QString::fromLocal8Bit(csv), parent, nullptr);
            // 0x2C and 0x0A are the comma and line feed that csvPayload writes.
            viewer->parse(true, 0x2C, 0x0A);
            return viewer;
        },
        1);
    std::fprintf(console, "CSV viewer, %.1f MB payload, %d rows\n", csv.size() / 1048576.0, csvTimes.rows);
    std::fprintf(console, "  first rows painted                     %10.1f ms\n", csvTimes.firstPaintMs);
    std::fprintf(console, "  whole table loaded                     %10.1f ms\n", csvTimes.loadedMs);
    std::fprintf(console, "  sorted by a text column                %10.1f ms\n", csvTimes.sortMs);
    std::fprintf(console, "  Python csv, whole file into rows       %10.1f ms\n", pyCsv);
    // Above 1 the viewer is faster: 300 ms against 150 ms gives 2.00.
    std::fprintf(console, "  ratio Python csv / viewer table        %10.2f\n", pyCsv / csvTimes.loadedMs);

    const QByteArray records = fixedWidthPayload();
    const QString fwPath = dir.filePath("payload.bin");
    bench::writeFile(fwPath, records);
    // Unlike the CSV script, this one reads the file before its clock starts. The offsets 0, 4, 12
    // and 20 and the byte orders must match fixedWidthPayload.
    const double pyStruct = pythonMs(
        QStringLiteral("import struct, sys, time\n"
                       "data = open(sys.argv[1], 'rb').read()\n"
                       "t = time.perf_counter()\n"
                       "rows = [(a, b, c, d.decode().strip()) for a, b, c, d in "
                       "((struct.unpack_from('>i', r, 0)[0], struct.unpack_from('<q', r, 4)[0], "
                       "struct.unpack_from('>d', r, 12)[0], r[20:100]) for r in struct.iter_unpack('100s', data) "
                       "for r in r)]\n"
                       "print((time.perf_counter() - t) * 1000)\n"),
        fwPath);
    // Positions count from 1, so 1, 5, 13 and 21 are the byte offsets 0, 4, 12 and 20, and the
    // lengths 4, 8, 8 and 80 fill the 100 bytes. The number before the position is 1 for the two
    // big endian fields and 0 for count, which is little endian.
    const QList<FixedWidthColumnObject> fields = {
        FixedWidthColumnObject(-1, 1, "id", FC::DISPLAY_TYPE_INTEGER, 1, 1, 4, FC::DISPLAY_TYPE_INTEGER),
        FixedWidthColumnObject(-1, 1, "count", FC::DISPLAY_TYPE_LONG, 0, 5, 8, FC::DISPLAY_TYPE_LONG),
        FixedWidthColumnObject(-1, 1, "half", FC::DISPLAY_TYPE_DOUBLE, 1, 13, 8, FC::DISPLAY_TYPE_DOUBLE),
        FixedWidthColumnObject(-1, 1, "text", FC::DISPLAY_TYPE_STRING, 0, 21, 80, FC::DISPLAY_TYPE_STRING)};
    // Sort column 2 is half, the double.
    const ViewerTimes fwTimes = measure(
        [&](QWidget* parent) {
            auto* viewer = new FixedWidthViewerPanel(records, parent, nullptr);
            viewer->parse(false, FixedWidthFormatObject(1, "bench", 0x00, "", false), fields);
            return viewer;
        },
        2);
    std::fprintf(console, "fixed-width viewer, %.1f MB payload of %d-byte records, %d rows\n",
                 records.size() / 1048576.0, RECORD_BYTES, fwTimes.rows);
    std::fprintf(console, "  first rows painted                     %10.1f ms\n", fwTimes.firstPaintMs);
    std::fprintf(console, "  whole table loaded                     %10.1f ms\n", fwTimes.loadedMs);
    std::fprintf(console, "  sorted by a Double column              %10.1f ms\n", fwTimes.sortMs);
    std::fprintf(console, "  Python struct, every record unpacked   %10.1f ms\n", pyStruct);
    std::fprintf(console, "  ratio Python struct / viewer table     %10.2f\n", pyStruct / fwTimes.loadedMs);
    // Closing writes out any report lines still held in the stream's buffer.
    std::fclose(console);
    return 0;
}
