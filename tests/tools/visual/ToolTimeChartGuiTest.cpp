#include "support/TestMain.h"

#include "mqtttools/core/ChartPointWindow.h"
#include "tools/visual/ToolTimeChart.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeAxis>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QTemporaryDir>
#include <QValueAxis>

// The chart both chart tools draw: the window it shows, what a line is handed, and its context menu.
class ToolTimeChartGuiTest : public QObject {
    Q_OBJECT

    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN);

private slots:
    void showsTheWindowEndingAtTheNewestPoint() {
        ToolTimeChart chart(labels, "title", "Time", "Value", 60000, Qt::AlignBottom);
        chart.resize(800, 500);
        chart.show();
        QCOMPARE(chart.addLine("a", false), 0);
        QCOMPARE(chart.addLine("b", true), 1);
        QVERIFY(!chart.line(0)->pointsVisible());
        QVERIFY(chart.line(1)->pointsVisible());
        ChartPointWindow a(60000), b(60000);
        const qint64 t0 = 1'798'000'000'000; // epoch milliseconds: no local-time loop at a clock change
        for (int i = 0; i < 100'000; ++i)
            a.append(t0 + i, i % 1000);
        b.append(t0 + 99'000, -5);
        chart.showPoints({&a, &b}, t0 + 99'999);
        QCOMPARE(chart.timeAxis()->max().toMSecsSinceEpoch(), t0 + 99'999);
        QCOMPARE(chart.timeAxis()->min().toMSecsSinceEpoch(), t0 + 39'999);
        QVERIFY(a.size() <= 60'001);
        QVERIFY(chart.line(0)->count() <= 2 * 800 + 2); // thinned to the plot's width
        QCOMPARE(chart.line(1)->count(), 1);
        QVERIFY(chart.valueAxis()->min() <= -5);
        QVERIFY(chart.valueAxis()->max() >= 999);
    }

    // Refresh after refresh the value axis follows the points shown, shrinking as well as growing, and
    // each line holds exactly its new points.
    void valueAxisFollowsEachRefresh() {
        ToolTimeChart chart(labels, "title", "Time", "Value", 60000, Qt::AlignBottom);
        chart.resize(800, 500);
        chart.show();
        chart.addLine("a", true);
        const qint64 t0 = 1'798'000'000'000;
        struct Step {
            QList<double> values;
            double atMost;  // the axis's low end at most
            double atLeast; // its high end at least
            double span;    // and its span at most
        };
        const QList<Step> steps{{{0, 999}, 0, 999, 2000}, {{10, 20}, 10, 20, 20}, {{10, 20}, 10, 20, 20},
                                {{-7, 3}, -7, 3, 20},     {{5, 5}, 5, 5, 10},     {{0, 1e6}, 0, 1e6, 2e6}};
        qint64 t = t0;
        for (const Step& step : steps) {
            ChartPointWindow line(60000);
            for (double v : step.values)
                line.append(++t, v);
            chart.showPoints({&line}, t);
            QCOMPARE(chart.line(0)->count(), step.values.size());
            QVERIFY2(chart.valueAxis()->min() <= step.atMost && chart.valueAxis()->max() >= step.atLeast &&
                         chart.valueAxis()->max() - chart.valueAxis()->min() <= step.span,
                     qPrintable(QStringLiteral("%1..%2").arg(chart.valueAxis()->min()).arg(chart.valueAxis()->max())));
        }
    }

    void contextMenuCopiesAndSavesTheChart() {
        ToolTimeChart chart(labels, "title", "Time", "Value", 60000, Qt::AlignBottom);
        chart.resize(640, 400);
        chart.show();
        chart.addLine("a", false);
        std::unique_ptr<QMenu> menu(chart.createContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{"Copy", "Save As PNG...", "Print..."}));
        menu->actions().first()->trigger();
        QCOMPARE(QApplication::clipboard()->image().size(), chart.size());
        QTemporaryDir dir;
        const QString path = dir.filePath("chart.png");
        QVERIFY(chart.saveImage(path));
        QCOMPARE(QImage(path).size(), chart.size());
    }
};

TOLVEX_TEST_MAIN_GUI(ToolTimeChartGuiTest)
#include "ToolTimeChartGuiTest.moc"
