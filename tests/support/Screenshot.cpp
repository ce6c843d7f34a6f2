#include "Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace tolvex::shot {

QString outputDir() {
    const QString dir = qEnvironmentVariable("TOLVEX_SHOT_DIR");
    return dir.isEmpty() ? QDir::current().filePath(QStringLiteral("screenshots")) : dir;
}

void useDesktopFont() {
    const QString wanted = qEnvironmentVariable("TOLVEX_SHOT_FONT");
    QFont font;
    if (!wanted.isEmpty() && font.fromString(wanted))
        QApplication::setFont(font);
    std::printf("font: %s\n", qPrintable(QApplication::font().toString()));
}

bool save(QWidget* widget, const QString& name) {
    widget->show();
    // Two rounds: layouts settle, then posted updates (column sizing, queued model work) run.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(50);
    }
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
