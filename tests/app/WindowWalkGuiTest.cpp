// Every window the screenshots show, opened as a user opens it, in the program's own font: in English,
// German and Arabic on a large screen no label, button, check box, group title, column title or read-only
// value is cut; on a 1366 x 768 laptop every window opens inside the screen, can be made as small as the
// screen, and cuts nothing either (what does not fit scrolls). The screenshot programs build the windows;
// run with TOLVEX_SHOT_CHECK they measure instead of drawing.
#include "support/TestMain.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

namespace {

// tag() is both the key into shown_ and the end of each test row name, so no two setups may share
// language and size: their windows would land in one list.
struct Setup {
    QString language;
    QSize screen;
    QString tag() const { return QStringLiteral("%1 %2x%3").arg(language).arg(screen.width()).arg(screen.height()); }
};

// Both lists are static because every Run keeps a pointer to its Setup and the test functions read
// it long after initTestCase has returned. The laptop must stay the last entry, since the short
// list takes it by position.
const QList<Setup>& setups() {
    static const QList<Setup> all{{QStringLiteral("en_US"), {1920, 1200}},
                                  {QStringLiteral("de_DE"), {1920, 1200}},
                                  {QStringLiteral("ar_EG"), {1920, 1200}},
                                  {QStringLiteral("en_US"), {1366, 768}}};
    // A sanitizer build runs each program several times slower: there the laptop alone, the strictest.
    static const QList<Setup> laptop{all.last()};
    return TOLVEX_TEST_TIME_FACTOR > 1 ? laptop : all;
}

// Width alone decides: 1366 counts as a laptop, 1920 does not. A new setup narrower than 1920
// therefore joins the fitsLaptop rows by itself.
bool isLaptop(const Setup& setup) {
    return setup.screen.width() < 1920;
}

// What one run printed about one window.
struct Shown {
    // Frame and screen arrive as x,y,width,height, the least size as width,height.
    QRect frame;
    QRect available;
    QSize least;
    QStringList cuts;
};

// "0,0,1366,768" becomes a rectangle at the origin. Any other number of parts gives a null
// rectangle, which fitsLaptop rejects both as frame and as screen.
QRect rectOf(const QString& text) {
    const QStringList n = text.split(QLatin1Char(','));
    return n.size() == 4 ? QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()) : QRect();
}

QSize sizeOf(const QString& text) {
    const QStringList n = text.split(QLatin1Char(','));
    return n.size() == 2 ? QSize(n[0].toInt(), n[1].toInt()) : QSize();
}

} // namespace

class WindowWalkGuiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programsRan_data();
    void programsRan();
    void textsWhole_data();
    void textsWhole();
    void fitsLaptop_data();
    void fitsLaptop();

private:
    struct Run {
        QString program;
        const Setup* setup = nullptr;
        // Set only between start() and collect(), null before and after.
        QProcess* process = nullptr;
        // Empty means the run went well; programsRan fails on any other text.
        QString problem;
    };
    QString configFor(const Setup& setup);
    void start(Run& run);
    void collect(Run& run);

    QTemporaryDir work_;
    QList<Run> runs_;
    // Per setup tag, per window name, in the order shown.
    QHash<QString, QList<std::pair<QString, Shown>>> shown_;
};

// The file is named by size alone, so the three languages at 1920 x 1200 share one file, and it is
// not rewritten while an earlier program may be reading it.
QString WindowWalkGuiTest::configFor(const Setup& setup) {
    const QString file =
        work_.filePath(QStringLiteral("screen_%1x%2.json").arg(setup.screen.width()).arg(setup.screen.height()));
    if (QFile::exists(file))
        return file;
    // 96 dpi and a ratio of 1.0 keep one logical unit equal to one pixel, so the sizes printed can
    // be compared directly with the setup's.
    const QJsonObject screen{{"name", "walk"},
                             {"x", 0},
                             {"y", 0},
                             {"width", setup.screen.width()},
                             {"height", setup.screen.height()},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96},
                             {"dpr", 1.0}};
    const QJsonObject config{{"windowFrameMargins", true}, {"screens", QJsonArray{screen}}};
    // The file is flushed and closed when this function returns, which is before start() launches
    // the program that reads it.
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(QJsonDocument(config).toJson());
    return file;
}

// Launches without waiting. A program that cannot be started shows up in collect(), where the wait
// fails at once.
void WindowWalkGuiTest::start(Run& run) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + configFor(*run.setup));
    env.insert(QStringLiteral("TOLVEX_SHOT_CHECK"), QStringLiteral("1"));
    env.insert(QStringLiteral("TOLVEX_SHOT_LANGUAGE"), run.setup->language);
    env.insert(QStringLiteral("TOLVEX_SHOT_DIR"), work_.filePath(QStringLiteral("png")));
    // Settings inherited from the desktop would change the measurements: a scale factor of 2, for
    // instance, would leave the laptop only 683 units wide.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_STYLE_OVERRIDE"})
        env.remove(QString::fromLatin1(name));
    run.process = new QProcess(this);
    run.process->setProcessEnvironment(env);
    run.process->setWorkingDirectory(work_.path());
    run.process->start(run.program, {});
}

// Waits for one started run, turns its output into entries of shown_, and releases the process.
void WindowWalkGuiTest::collect(Run& run) {
    QProcess* p = run.process;
    // Three minutes times the factor, counted from this call and not from the start, so a run that
    // waited its turn here has had longer.
    if (!p->waitForFinished(180000 * TOLVEX_TEST_TIME_FACTOR)) {
        p->kill();
        // The second wait reaps the killed process before its output is read and the object
        // deleted.
        p->waitForFinished();
        run.problem = QStringLiteral("did not finish");
    } else if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
        run.problem = QStringLiteral("ended with %1: %2")
                          .arg(p->exitCode())
                          .arg(QString::fromLocal8Bit(p->readAllStandardError()).right(2000));
    }
    // All programs of one setup append to the same list. Windows printed before a crash or timeout
    // are kept and still tested.
    auto& windows = shown_[run.setup->tag()];
    const QStringList lines = QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // Fields are separated by tabs: "window", name, frame, screen, least size; or "cut", name,
        // text. A cut counts only for the window announced last, so it must follow that window's
        // line. Other output is ignored.
        if (f.size() == 5 && f[0] == QLatin1String("window"))
            windows.append({f[1], Shown{rectOf(f[2]), rectOf(f[3]), sizeOf(f[4]), {}}});
        else if (f.size() == 3 && f[0] == QLatin1String("cut") && !windows.isEmpty() && windows.last().first == f[1])
            windows.last().second.cuts << f[2];
    }
    // A clean exit without windows would otherwise pass unnoticed, as it adds no rows to the other
    // tests. An earlier problem is not overwritten.
    if (run.problem.isEmpty() && windows.isEmpty())
        run.problem = QStringLiteral("showed no window");
    delete p;
    run.process = nullptr;
}

// Qt Test calls this before the data functions, which build their rows from runs_ and shown_; all
// programs must be collected by the time it returns.
void WindowWalkGuiTest::initTestCase() {
    QVERIFY(work_.isValid());
    const QDir shots(qEnvironmentVariable("TOLVEX_SHOTS_DIR"));
    const QStringList programs = shots.entryList({QStringLiteral("shot_*")}, QDir::Files | QDir::Executable);
    QVERIFY2(!programs.isEmpty(), qPrintable("no screenshot programs in " + shots.path()));
    for (const Setup& setup : setups())
        for (const QString& program : programs) {
            // That program picks its own languages.
            if (program == QLatin1String("shot_languages") && setup.language != QLatin1String("en_US"))
                continue;
            Run run;
            run.program = shots.filePath(program);
            run.setup = &setup;
            runs_.append(run);
        }
    // A few at a time: the machine is shared and each run is one process with its own windows.
    constexpr int atOnce = 3;
    // next counts the runs started, done those collected. With five runs, 0, 1 and 2 start, 0 is
    // collected, 3 starts, 1 is collected, 4 starts. Collecting goes in start order, so a slow run
    // holds back new starts even when later ones have ended.
    for (qsizetype next = 0, done = 0; done < runs_.size();) {
        while (next < runs_.size() && next - done < atOnce)
            start(runs_[next++]);
        collect(runs_[done++]);
    }
}

void WindowWalkGuiTest::programsRan_data() {
    QTest::addColumn<QString>("problem");
    for (const Run& run : std::as_const(runs_))
        QTest::newRow(qPrintable(QFileInfo(run.program).fileName() + " " + run.setup->tag())) << run.problem;
}

void WindowWalkGuiTest::programsRan() {
    QFETCH(QString, problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void WindowWalkGuiTest::textsWhole_data() {
    QTest::addColumn<QStringList>("cuts");
    // A setup that printed no window gives no row here; programsRan reports that instead.
    for (const Setup& setup : setups())
        for (const auto& [name, shown] : std::as_const(shown_[setup.tag()]))
            QTest::newRow(qPrintable(name + " " + setup.tag())) << shown.cuts;
}

void WindowWalkGuiTest::textsWhole() {
    QFETCH(QStringList, cuts);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("\n"))));
}

void WindowWalkGuiTest::fitsLaptop_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("least");
    for (const Setup& setup : setups())
        if (isLaptop(setup))
            for (const auto& [name, shown] : std::as_const(shown_[setup.tag()]))
                QTest::newRow(qPrintable(name + " " + setup.tag())) << shown.frame << shown.available << shown.least;
}

void WindowWalkGuiTest::fitsLaptop() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QSize, least);
    // Tells an unreadable screen apart from a window that is really outside it.
    QVERIFY(available.isValid());
    // Edges may touch: a 1366 wide frame fits at x 0, but at x 1 it sticks out by one pixel.
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside the screen %5x%6")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())
                                                       .arg(available.width())
                                                       .arg(available.height())));
    QVERIFY2(least.width() <= available.width() && least.height() <= available.height(),
             qPrintable(QStringLiteral("cannot be made smaller than %1x%2").arg(least.width()).arg(least.height())));
}

TOLVEX_TEST_MAIN_GUI(WindowWalkGuiTest)
#include "WindowWalkGuiTest.moc"
