#include "support/NamedChild.h"
#include "support/TestMain.h"

#include "mqtttools/core/ChartPointWindow.h"
#include "tools/visual/ToolChartPropertiesDialog.h"
#include "tools/visual/ToolTimeChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QGroupBox>
#include <QImage>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QWheelEvent>

// The chart both chart tools draw: the window it shows, what a line is handed, its context menu, zoom and
// properties.
class ToolTimeChartGuiTest : public QObject {
    Q_OBJECT

    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN);

    // The properties dialog's fields; the value axis's fields are named within their group.
    static QLineEdit* titleField(const ToolChartPropertiesDialog* d) {
        return tolvex::test::namedChild<QLineEdit>(d, "lbl.chart.title");
    }
    static QComboBox* legendBox(const ToolChartPropertiesDialog* d) {
        return tolvex::test::namedChild<QComboBox>(d, "lbl.chart.legend");
    }
    static QPushButton* okButton(const ToolChartPropertiesDialog* d) {
        return tolvex::test::namedChild<QPushButton>(d, "button.ok");
    }
    template <class T> static T* valueAxis(const ToolChartPropertiesDialog* d, const char* name) {
        return tolvex::test::namedChild<T>(tolvex::test::namedChild<QGroupBox>(d, "lbl.chart.valueaxis"), name);
    }

    static QAction* menuItem(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // A point of the plot, share of its width and height from its top left, in the viewport.
    static QPoint inPlot(ToolTimeChart& chart, double x, double y) {
        const QRectF plot = chart.chart()->plotArea();
        return chart.mapFromScene(QPointF(plot.left() + plot.width() * x, plot.top() + plot.height() * y));
    }
    static qint64 shownFrom(ToolTimeChart& chart) { return chart.timeAxis()->min().toMSecsSinceEpoch(); }
    static qint64 shownTo(ToolTimeChart& chart) { return chart.timeAxis()->max().toMSecsSinceEpoch(); }
    // The points a line holds that lie in from..to, as the chart shows them.
    static QList<QPointF> lineIn(const QLineSeries* line, qint64 from, qint64 to) {
        QList<QPointF> out;
        for (const QPointF& p : line->points())
            if (p.x() >= double(from) && p.x() <= double(to))
                out << p;
        return out;
    }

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

    // Drag, wheel and reset: a zoom shows every point of its range, not a magnified thinning; it stays
    // while points arrive; reset brings back the live window with the same points as before.
    void zoomInAndResetKeepThePoints() {
        ToolTimeChart chart(labels, "title", "Time", "Value", 60000, Qt::AlignBottom);
        chart.resize(800, 500);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.addLine("a", false);
        ChartPointWindow a(60000);
        const qint64 t0 = 1'798'000'000'000;
        for (int i = 0; i < 60'000; ++i)
            a.append(t0 + i, i % 1000);
        qint64 newest = t0 + 59'999;
        connect(&chart, &ToolTimeChart::viewChanged, &chart, [&] { chart.showPoints({&a}, newest); });
        chart.showPoints({&a}, newest);
        QVERIFY(chart.line(0)->count() < 60'000); // thinned to the plot's width

        // Drag across a fiftieth of the plot: that range, and each of its points.
        QTest::mousePress(chart.viewport(), Qt::LeftButton, {}, inPlot(chart, 0.50, 0.5));
        QTest::mouseMove(chart.viewport(), inPlot(chart, 0.51, 0.4));
        QTest::mouseRelease(chart.viewport(), Qt::LeftButton, {}, inPlot(chart, 0.52, 0.4));
        QVERIFY(chart.isZoomed());
        const qint64 from = shownFrom(chart), to = shownTo(chart);
        QVERIFY2(std::abs(from - (t0 + 30'000)) < 300 && std::abs(to - (t0 + 31'200)) < 300,
                 qPrintable(QStringLiteral("%1..%2").arg(from - t0).arg(to - t0)));
        QList<QPointF> expected;
        for (const QPointF& p : a.points())
            if (p.x() >= double(from) && p.x() <= double(to))
                expected << p;
        QCOMPARE(lineIn(chart.line(0), from, to), expected);

        // The wheel zooms in around the pointer, then out again past the window: the live window.
        QWheelEvent in(QPointF(inPlot(chart, 0.5, 0.5)),
                       chart.viewport()->mapToGlobal(QPointF(inPlot(chart, 0.5, 0.5))), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart.viewport(), &in);
        QVERIFY(shownTo(chart) - shownFrom(chart) < to - from);
        QVERIFY(shownFrom(chart) > from && shownTo(chart) < to);

        // New points move nothing while zoomed.
        const qint64 zoomedFrom = shownFrom(chart), zoomedTo = shownTo(chart);
        for (int i = 0; i < 1000; ++i)
            a.append(++newest, 5);
        chart.showPoints({&a}, newest);
        QCOMPARE(shownFrom(chart), zoomedFrom);
        QCOMPARE(shownTo(chart), zoomedTo);

        // Reset from the context menu: the window ending at the newest point, thinned as before.
        std::unique_ptr<QMenu> menu(chart.createContextMenu());
        QAction* reset = menuItem(menu.get(), "Reset Zoom");
        QVERIFY(reset && reset->isEnabled());
        reset->trigger();
        QVERIFY(!chart.isZoomed());
        QCOMPARE(shownTo(chart), newest);
        QCOMPARE(shownTo(chart) - shownFrom(chart), qint64(60000));
        QCOMPARE(chart.line(0)->points(), a.shown(int(chart.chart()->plotArea().width())));
        // A click without a drag is no zoom.
        QTest::mouseClick(chart.viewport(), Qt::LeftButton, {}, inPlot(chart, 0.3, 0.3));
        QVERIFY(!chart.isZoomed());
    }

    // The properties dialog from the context menu: it shows the chart's values, and OK shows the new title,
    // colours, legend place and value range; Cancel changes nothing.
    void propertiesDialogChangesWhatTheChartShows() {
        ToolTimeChart chart(labels, "Message Count", "Time", "Count", 60000, Qt::AlignRight);
        chart.resize(800, 500);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        std::unique_ptr<QMenu> menu(chart.createContextMenu());
        menuItem(menu.get(), "Properties...")->trigger();
        auto* dialog = chart.findChild<ToolChartPropertiesDialog*>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("Chart Properties"));
        QCOMPARE(titleField(dialog)->text(), QString("Message Count"));
        QCOMPARE(valueAxis<QLineEdit>(dialog, "lbl.chart.axislabel")->text(), QString("Count"));
        QCOMPARE(dialog->colour(ToolChartPropertiesDialog::PlotBackground), QColor(192, 192, 192));
        QCOMPARE(legendBox(dialog)->currentText(), QString("Right"));
        QVERIFY(valueAxis<QCheckBox>(dialog, "lbl.chart.autorange")->isChecked() &&
                !valueAxis<QLineEdit>(dialog, "lbl.chart.minimum")->isEnabled());

        titleField(dialog)->setText("Line 2 counts");
        valueAxis<QLineEdit>(dialog, "lbl.chart.axislabel")->setText("Messages");
        // The colour button opens the colour chooser; its choice is what the button shows.
        dialog->colourButton(ToolChartPropertiesDialog::PlotBackground)->click();
        auto* chooser = dialog->findChild<QColorDialog*>();
        QVERIFY(chooser);
        QTRY_VERIFY(chooser->isVisible());
        chooser->setCurrentColor(QColor(20, 40, 120));
        chooser->accept();
        QCOMPARE(dialog->colour(ToolChartPropertiesDialog::PlotBackground), QColor(20, 40, 120));
        QCOMPARE(dialog->colourButton(ToolChartPropertiesDialog::PlotBackground)->toolTip(), QString("#142878"));
        dialog->setColour(ToolChartPropertiesDialog::ChartBackground, QColor(250, 240, 200));
        dialog->setColour(ToolChartPropertiesDialog::GridLines, QColor(200, 0, 0));
        legendBox(dialog)->setCurrentIndex(legendBox(dialog)->findText("Top"));
        // A manual value range: OK only while the minimum is below the maximum.
        valueAxis<QCheckBox>(dialog, "lbl.chart.autorange")->setChecked(false);
        valueAxis<QLineEdit>(dialog, "lbl.chart.minimum")->setText("50");
        valueAxis<QLineEdit>(dialog, "lbl.chart.maximum")->setText("10");
        QVERIFY(!okButton(dialog)->isEnabled());
        valueAxis<QLineEdit>(dialog, "lbl.chart.maximum")->setText("x");
        QVERIFY(!okButton(dialog)->isEnabled());
        valueAxis<QLineEdit>(dialog, "lbl.chart.maximum")->setText("250");
        QVERIFY(okButton(dialog)->isEnabled());
        QSignalSpy changed(&chart, &ToolTimeChart::viewChanged);
        okButton(dialog)->click();
        QCOMPARE(changed.size(), 1);

        QCOMPARE(chart.chart()->title(), QString("Line 2 counts"));
        QCOMPARE(chart.valueAxis()->titleText(), QString("Messages"));
        QCOMPARE(chart.valueAxis()->min(), 50.0);
        QCOMPARE(chart.valueAxis()->max(), 250.0);
        QCOMPARE(chart.chart()->legend()->alignment(), Qt::AlignTop);
        QCOMPARE(chart.properties().gridLines, QColor(200, 0, 0));
        // What the chart shows: the plot and the chart in the new colours.
        QTest::qWait(50);
        const QImage shown = chart.viewport()->grab().toImage();
        QCOMPARE(shown.pixelColor(inPlot(chart, 1.0 / 12, 1.0 / 8)), QColor(20, 40, 120));
        QCOMPARE(shown.pixelColor(12, 12), QColor(250, 240, 200));
        // Points arriving keep the fixed value range.
        chart.addLine("a", false);
        ChartPointWindow a(60000);
        a.append(1'798'000'000'000, 7);
        chart.showPoints({&a}, 1'798'000'000'000);
        QCOMPARE(chart.valueAxis()->min(), 50.0);

        // Opened again, it shows what is set; Cancel keeps it.
        chart.showProperties();
        QTRY_COMPARE(chart.findChildren<ToolChartPropertiesDialog*>().size(), 1);
        dialog = chart.findChild<ToolChartPropertiesDialog*>();
        QCOMPARE(titleField(dialog)->text(), QString("Line 2 counts"));
        QCOMPARE(legendBox(dialog)->currentText(), QString("Top"));
        QVERIFY(!valueAxis<QCheckBox>(dialog, "lbl.chart.autorange")->isChecked());
        titleField(dialog)->setText("not taken");
        dialog->reject();
        QCOMPARE(chart.chart()->title(), QString("Line 2 counts"));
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
        QCOMPARE(texts, (QStringList{"Copy", "Save As PNG...", "Print...", "", "Reset Zoom", "Properties..."}));
        QVERIFY(!menu->actions().at(4)->isEnabled()); // nothing to reset yet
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
