// Start-up: time from process start to the main window's first paint (offscreen), next to a minimal Qt
// program that opens an empty QMainWindow, measured the same way in the same run.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <time.h>

namespace {

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The minimal program: writes the time of its first paint, as the main window does.
class MinimalWindow : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* event) override {
        QMainWindow::paintEvent(event);
        if (painted_)
            return;
        painted_ = true;
        QFile out(qEnvironmentVariable("TOLVEX_FIRST_PAINT_FILE"));
        if (out.open(QIODevice::WriteOnly))
            out.write(QByteArray::number(monotonicNs()));
        out.close();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    bool painted_ = false;
};

// Milliseconds from starting the program to its first paint; negative when it failed.
double timeToFirstPaint(const QString& program, const QStringList& args, const QString& home) {
    const QString paintFile = home + "/painted";
    QFile::remove(paintFile);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TOLVEX_FIRST_PAINT_FILE", paintFile);
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = monotonicNs();
    process.start(program, args);
    if (!process.waitForFinished(30000))
        return -1;
    QFile in(paintFile);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    return double(in.readAll().toLongLong() - started) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--minimal") {
        QApplication app(argc, argv);
        MinimalWindow window;
        window.resize(1020, 735);
        window.show();
        return QApplication::exec();
    }
    QCoreApplication app(argc, argv);
    const QString tolvex = QCoreApplication::applicationDirPath() + "/../src/tolvex";
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir home;
    const int runs = qEnvironmentVariableIntValue("TOLVEX_STARTUP_RUNS") > 0
                         ? qEnvironmentVariableIntValue("TOLVEX_STARTUP_RUNS")
                         : 7;
    timeToFirstPaint(tolvex, {}, home.path()); // first start makes the databases
    std::vector<double> program;
    std::vector<double> minimal;
    for (int i = 0; i < runs; ++i) {
        program.push_back(timeToFirstPaint(tolvex, {}, home.path()));
        minimal.push_back(timeToFirstPaint(self, {"--minimal"}, home.path()));
    }
    if (*std::min_element(program.begin(), program.end()) < 0 ||
        *std::min_element(minimal.begin(), minimal.end()) < 0) {
        std::printf("start-up: a program did not report its first paint\n");
        return 1;
    }
    const double p = median(program);
    const double m = median(minimal);
    std::printf("start to first paint (median of %d): tolvex %.1f ms, empty QMainWindow %.1f ms, ratio %.2f "
                "(target <= 2.00)\n",
                runs, p, m, p / m);
    // The fastest runs: the figure least disturbed by other work on a busy machine.
    const double pMin = *std::min_element(program.begin(), program.end());
    const double mMin = *std::min_element(minimal.begin(), minimal.end());
    std::printf("fastest of %d: tolvex %.1f ms, empty QMainWindow %.1f ms, ratio %.2f\n", runs, pMin, mMin,
                pMin / mMin);
    return 0;
}
