// Start-up on a real X server: time from exec to the main window being mapped, under a private Xvfb,
// next to a minimal Qt program whose main window has a menu bar and a tool bar, alternated in one run.
#include "StartupFigures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QToolBar>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

// Runs as a child process of main's own binary and doesn't quit by itself: execToMapped kills it
// once its window is seen. The 1020 by 735 size clears the 400 by 300 minimum in
// waitForMainWindow.
int peer(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"File", "Edit", "View", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Main"));
    for (const char* text : {"New", "Open", "Save", "Connect"})
        tools->addAction(QString::fromLatin1(text));
    window.resize(1020, 735);
    window.show();
    return QApplication::exec();
}

// A top-level window of at least main-window size mapped: the start of the program's main window.
bool waitForMainWindow(xcb_connection_t* x, qint64 deadlineNs) {
    const int fd = xcb_get_file_descriptor(x);
    while (bench::monotonicNs() < deadlineNs) {
        // The inner loop empties xcb's queue before poll sleeps, because events already read into
        // that queue no longer make the descriptor readable.
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            bool found = false;
            // The top bit of response_type only marks events sent by another client, so it is
            // masked off before comparing.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Override-redirect windows, such as menus and tooltips, are passed over without
                // asking for their size.
                if (!map->override_redirect) {
                    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, map->window), nullptr);
                    // The reply is null when the window is already gone; that counts as not found,
                    // and free accepts the null.
                    found = g && g->width >= 400 && g->height >= 300;
                    std::free(g);
                }
            }
            std::free(event);
            if (found)
                return true;
        }
        // Sleeps for at most 20 ms, so the deadline is still checked when no events come.
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 20);
    }
    return false;
}

// Milliseconds from just before the start to the map event, or -1 after 30 s without one. A
// program that fails to start also uses up the 30 s, since only the X connection is watched.
double execToMapped(xcb_connection_t* x, const QString& program, const QStringList& args, const QString& display,
                    const QString& home) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display);
    env.remove("TOLVEX_FIRST_PAINT_FILE");
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = bench::monotonicNs();
    process.start(program, args);
    const bool mapped = waitForMainWindow(x, started + 30000000000LL);
    // Taken before the kill, so that shutting the program down is not part of the figure.
    const qint64 at = bench::monotonicNs();
    process.kill();
    process.waitForFinished(10000);
    xcb_flush(x);
    // Discards what this run left in the queue, so the next call doesn't begin with its map
    // events.
    while (xcb_generic_event_t* event = xcb_poll_for_event(x))
        std::free(event);
    return mapped ? double(at - started) / 1e6 : -1;
}

} // namespace

// The --peer branch comes before the QCoreApplication because peer makes its own QApplication, and
// a process may hold only one application object.
int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--peer")
        return peer(argc, argv);
    QCoreApplication app(argc, argv);
    const QString tolvex = QCoreApplication::applicationDirPath() + "/../src/tolvex";
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir home;

    // A display of our own, on a number no one else is likely to hold.
    const int number = 300 + int(::getpid() % 600);
    // The number lies between 300 and 899: process id 1234 gives 1234 % 600 = 34, hence display
    // :334.
    const QString display = QStringLiteral(":%1").arg(number);
    QProcess server;
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start("Xvfb", {display, "-screen", "0", "1920x1200x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"});
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    // Waits up to 5 s (200 times 25 ms) for the server's socket, as connecting before it exists
    // would fail.
    for (int i = 0; i < 200 && !QFile::exists(socket); ++i)
        QThread::msleep(25);
    xcb_connection_t* x = xcb_connect(display.toLatin1().constData(), nullptr);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    if (!server.waitForStarted(5000) || xcb_connection_has_error(x)) {
        std::printf("start-up mapped: no X server on %s\n", qPrintable(display));
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Substructure events on the root report the mapping of its direct children. No window manager
    // is started here, so top-level windows stay direct children.
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    // Unset, non-numeric, zero and negative values all give 7 runs.
    const int runs = qEnvironmentVariableIntValue("TOLVEX_STARTUP_RUNS") > 0
                         ? qEnvironmentVariableIntValue("TOLVEX_STARTUP_RUNS")
                         : 7;
    execToMapped(x, tolvex, {}, display, home.path()); // first start makes the databases
    std::vector<double> program;
    std::vector<double> minimal;
    for (int i = 0; i < runs; ++i) {
        program.push_back(execToMapped(x, tolvex, {}, display, home.path()));
        minimal.push_back(execToMapped(x, self, {"--peer"}, display, home.path()));
    }
    xcb_disconnect(x);
    server.terminate();
    server.waitForFinished(5000);
    if (!bench::printStartupRuns("exec to main window mapped under Xvfb", "QMainWindow with menu and tool bar", 1.2,
                                 program, minimal))
        return 1;
    return 0;
}
