// Rows into a topic's message table model through the topic view's own road (addArrivedRows, one
// batch per table update), at the top and at the end, with and without a table view on it. Prints the
// total time and the cost per row around 10,000 and around 100,000 rows: the cost of one arrival must
// not grow with the number of rows already there.
#include "models/MessageModel.h"
#include "utils/handlers/Logger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int ROWS = 100000;
constexpr int WINDOW = 1000; // rows timed around each mark
// Messages per table update: about what one update carries at a few thousand messages a second.
constexpr int BATCH = 100;

FILE* out = stdout;

struct Result {
    double totalMs = 0;
    double perRowAt10k = 0; // microseconds
    double perRowAt100k = 0;
};

Result run(bool atTop, bool withView) {
    const auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale(QLocale::English));
    MessageModel model({}, false, {0, 1, 2, 3, 4, 5, 6, 7}, 50, BrokerProfileObject(), labels);
    std::unique_ptr<QTableView> view;
    if (withView) {
        view = std::make_unique<QTableView>();
        view->setModel(&model);
        view->resize(800, 600);
        view->show();
    }
    const MyMqttMessage message("bench/topic", QByteArray(100, 'p'), 0, false, 0, false, "UTC",
                                QDateTime::currentDateTimeUtc());
    Result r;
    QElapsedTimer total;
    QElapsedTimer window;
    total.start();
    for (int i = 0; i < ROWS; i += BATCH) {
        if (i == 10000 - WINDOW / 2 || i == ROWS - WINDOW)
            window.start();
        QList<MyMqttMessage> batch(BATCH, message);
        model.addArrivedRows(std::move(batch), atTop);
        if (i + BATCH == 10000 + WINDOW / 2)
            r.perRowAt10k = double(window.nsecsElapsed()) / WINDOW / 1000.0;
        if (i + BATCH == ROWS)
            r.perRowAt100k = double(window.nsecsElapsed()) / WINDOW / 1000.0;
        if (withView && i % 1000 == 0)
            QCoreApplication::processEvents();
    }
    if (withView)
        QCoreApplication::processEvents();
    r.totalMs = double(total.nsecsElapsed()) / 1e6;
    return r;
}

void print(const char* name, const Result& r) {
    std::fprintf(out, "%-22s %8.1f ms total  %6.2f us/row at 10k  %6.2f us/row at 100k  growth %.2fx\n", name,
                 r.totalMs, r.perRowAt10k, r.perRowAt100k, r.perRowAt100k / r.perRowAt10k);
    std::fflush(out);
}

} // namespace

int main(int argc, char** argv) {
    // The model logs as the program does; its records go to a log file, the figures to the terminal.
    out = fdopen(dup(STDOUT_FILENO), "w");
    QTemporaryDir logDir;
    Logger::setupLogFile("bench.log", logDir.path(), false, nullptr);
    QApplication app(argc, argv);
    std::fprintf(out, "MessageModel: %d rows of 100 bytes in batches of %d\n", ROWS, BATCH);
    print("model, at top", run(true, false));
    print("model, at end", run(false, false));
    print("model+view, at top", run(true, true));
    print("model+view, at end", run(false, true));
    return 0;
}
