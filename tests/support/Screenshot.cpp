/*
 * Shows a widget, lets it settle, then either writes it as a PNG or, in check mode, prints its
 * geometry and cut-off texts. Environment variables choose the mode, the folder and the language,
 * so one program serves every kind of run. Results go to standard output, a failed write to
 * standard error.
 */
#include "Screenshot.h"

#include "CutText.h"

#include "app/Tolvex.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/lang/QtTranslations.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdio>

namespace tolvex::test {

void useProgramFont() {
    Tolvex::setUpFonts(GuiPreferences(UserPreferences::MAIN_CLASS));
}

} // namespace tolvex::test

namespace tolvex::shot {

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void printWalk(const QWidget* widget, const QString& name) {
    const QWidget* window = widget->window();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Asking for a size of 0 by 0 yields the smallest size that the window's layout and limits
    // allow.
    const QSize least = QLayout::closestAcceptableSize(window, QSize(0, 0));
    std::printf("window\t%s\t%s\t%s\t%d,%d\n", qPrintable(name), qPrintable(rectText(window->frameGeometry())),
                qPrintable(rectText(screen ? screen->availableGeometry() : QRect())), least.width(), least.height());
    // Each finding is one tab-separated line, so line breaks inside a text become spaces.
    for (const QString& cut : test::cutTexts(widget))
        std::printf("cut\t%s\t%s\n", qPrintable(name), qPrintable(QString(cut).replace(QLatin1Char('\n'), u' ')));
    // Output to a pipe is buffered; flushing keeps these lines if a later widget crashes the run.
    std::fflush(stdout);
}

} // namespace

QString outputDir() {
    const QString dir = qEnvironmentVariable("TOLVEX_SHOT_DIR");
    return dir.isEmpty() ? QDir::current().filePath(QStringLiteral("screenshots")) : dir;
}

void useLanguageOfRun() {
    const QString code = qEnvironmentVariable("TOLVEX_SHOT_LANGUAGE");
    // Without a language the default locale and the stored preference stay as they are.
    if (code.isEmpty())
        return;
    const QLocale locale(code);
    QLocale::setDefault(locale);
    QtTranslations::follow(locale);
    GuiPreferences(UserPreferences::MAIN_CLASS).setMyLocale(code);
}

bool save(QWidget* widget, const QString& name) {
    widget->show();
    // Two rounds: layouts settle, then posted updates (column sizing, queued model work) run.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(50);
    }
    // Being set is enough, even to an empty value. No image is written, and the result is true
    // even when texts are cut, so the caller has to read the printed lines.
    if (qEnvironmentVariableIsSet("TOLVEX_SHOT_CHECK")) {
        printWalk(widget, name);
        return true;
    }
    // A folder that cannot be made shows up as a failed save below.
    QDir().mkpath(outputDir());
    const QString file = QDir(outputDir()).filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(file)) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace tolvex::shot
