/*
 * Measures text, searches the installed font families and sets the application's fonts. The
 * measuring methods use the widget's own font and need a widget that is not null. The methods keep
 * no state of their own, but handleAdjustFontRemoveBold() changes fonts for the whole application.
 */
#include "utils/gui/handlers/FontUtils.h"

#include "utils/handlers/Logger.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QWidget>

#include <cmath>

int FontUtils::getStringWidth(const QString& text, const QWidget* component) {
    return QFontMetrics(component->font()).horizontalAdvance(text);
}

// The width is the advance from getStringWidth(), not the width of the bounding box; the height is
// the box's with the fraction cut off, so 14.8 becomes 14.
QSize FontUtils::getDimension(const QString& text, const QWidget* component) {
    Logger::log(MY_NAME, "getDimension", QString());
    const QRectF bounds = QFontMetricsF(component->font()).boundingRect(text);
    return {getStringWidth(text, component), int(std::trunc(bounds.height()))};
}

// A family counts as monospace when its ASCII letters and digits have the same advance at 12
// points. The fonts are measured, and the database's own fixed-pitch flag is not asked.
QStringList FontUtils::getAllMonospaceFonts() {
    Logger::log(MY_NAME, "getAllMonospaceFonts", QString());
    // The image only serves as the device the metrics are computed for; nothing is drawn on it.
    QImage canvas(1, 1, QImage::Format_ARGB32);
    QStringList out;
    for (const QString& family : QFontDatabase::families()) {
        const QFontMetrics metrics(QFont(family, 12), &canvas);
        int width = -1;
        bool same = true;
        for (char16_t c = 0; c < 128 && same; ++c) {
            const QChar ch(c);
            if (!ch.isLetterOrNumber())
                continue;
            const int w = metrics.horizontalAdvance(ch);
            same = width < 0 || w == width;
            width = w;
        }
        if (same)
            out << family;
    }
    return out;
}

// The weight applies only when the family is installed; the fallback is the application font in
// bold at the given size. That font is a copy, so the application's own stays as it was.
QFont FontUtils::familyOrApplicationBold(const QString& family, int points, QFont::Weight weight) {
    if (QFontDatabase::hasFamily(family))
        return QFont(family, points, weight);
    QFont font = QApplication::font();
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid.
const QStringList& FontUtils::fontKeys() {
    // The class names under which Qt keeps the fonts of the platform's look.
    static const QStringList keys{"QMenu",
                                  "QMenuBar",
                                  "QMenuItem",
                                  "QMessageBox",
                                  "QLabel",
                                  "QTipLabel",
                                  "QStatusBar",
                                  "QMdiSubWindowTitleBar",
                                  "QDockWidgetTitle",
                                  "QPushButton",
                                  "QCheckBox",
                                  "QRadioButton",
                                  "QToolButton",
                                  "QAbstractItemView",
                                  "QListView",
                                  "QHeaderView",
                                  "QListBox",
                                  "QComboMenuItem",
                                  "QComboLineEdit",
                                  "QSmallFont",
                                  "QMiniFont",
                                  "QTabBar",
                                  "QGroupBox",
                                  "QLineEdit",
                                  "QTextEdit",
                                  "QPlainTextEdit",
                                  "QComboBox",
                                  "QSpinBox",
                                  "QTreeView",
                                  "QTableView",
                                  "QToolTip",
                                  "QDockWidget",
                                  "QTabWidget"};
    return keys;
}

void FontUtils::handleAdjustFontRemoveBold(int size) {
    Logger::log(MY_NAME, "handleAdjustFontRemoveBold", QString());
    // The family comes from the platform's general font, not from the current application font, so
    // repeated calls differ only in size.
    QFont plain(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), size);
    plain.setBold(false);
    plain.setItalic(false);
    // The general font must be set before the loop: setting it without a class name discards the
    // fonts Qt holds for single classes, which would undo the loop's work.
    QApplication::setFont(plain);
    for (const QString& key : fontKeys()) {
        // Each key starts from a new copy of the plain font, so a change made for one key does not
        // carry over to the next.
        QFont font = plain;
        if (key.contains(QStringLiteral("accelerator"), Qt::CaseInsensitive))
            font.setPointSize(std::max(1, size - 1));
        QApplication::setFont(font, key.toLatin1().constData());
    }
}
