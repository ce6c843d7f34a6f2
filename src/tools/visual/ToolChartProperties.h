#pragma once

#include <QColor>
#include <QString>

// What the properties dialog of a tool chart shows and sets. An automatic time range follows the newest
// point (the live window); an automatic value range follows the points in view.
struct ToolChartProperties {
    QString title;
    QString timeTitle;
    QString valueTitle;
    bool autoTime = true;
    qint64 timeFrom = 0; // epoch milliseconds
    qint64 timeTo = 0;
    bool autoValue = true;
    double valueMin = 0;
    double valueMax = 1;
    QColor chartBackground;
    QColor plotBackground;
    QColor gridLines;
    Qt::Alignment legend = Qt::AlignRight;
};
