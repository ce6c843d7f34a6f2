// Start-up: time from process start to the main window's first paint (offscreen), next to a minimal Qt
// program that opens an empty QMainWindow, measured the same way in the same run.
#include "StartupFigures.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

namespace {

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
            out.write(QByteArray::number(bench::monotonicNs()));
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
    const qint64 started = bench::monotonicNs();
    process.start(program, args);
    if (!process.waitForFinished(30000))
        return -1;
    QFile in(paintFile);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    return double(in.readAll().toLongLong() - started) / 1e6;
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
    if (!bench::printStartupRuns("start to first paint", "empty QMainWindow", 2.0, program, minimal))
        return 1;
    return 0;
}
