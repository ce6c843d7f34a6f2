/*
 * Checks two item delegates by what they paint and by what their helper functions return. For the
 * painting, a view is shown, grabbed into an image and searched for pixel colours, so these tests
 * wait until the window is exposed before they grab. Table sets its own palette, which keeps the
 * expected colours independent of the desktop. Alignment and the reading of cell values need no
 * window and are tested by direct calls.
 */
#include "support/TestMain.h"

#include "utils/gui/renderers/ComplexCellRenderer.h"
#include "utils/gui/renderers/GreyOddLineRenderer.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QListView>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>

namespace {
// visualRect() counts from the viewport's corner, so the viewport is grabbed and not the whole
// view, whose headers would shift the picture. The pixel lies two to the right of the cell's left
// edge, halfway down, where background shows and not text.
QColor cellColor(QAbstractItemView& view, int row, int column) {
    const QRect r = view.visualRect(view.model()->index(row, column));
    const QImage image = view.viewport()->grab().toImage();
    return image.pixelColor(r.left() + 2, r.center().y());
}

// A table under the renderer, with plain cell text that leaves the left edge free.
struct Table {
    QStandardItemModel model{3, 2};
    QTableView view;
    Table(QAbstractItemDelegate* renderer) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("   v%1").arg(r)));
        view.setModel(&model);
        view.setItemDelegate(renderer);
        // Grid lines are off so that none of them crosses the sampled pixels.
        view.setShowGrid(false);
        QPalette p = view.palette();
        // White is what an unstriped row must show, and the green highlight is what a selected row
        // must show.
        p.setColor(QPalette::Base, QColor(255, 255, 255));
        p.setColor(QPalette::Highlight, QColor(74, 181, 74));
        view.setPalette(p);
        view.resize(300, 150);
        view.show();
    }
};
} // namespace

class ListRenderersGuiTest : public QObject {
    Q_OBJECT

private slots:
    void greyOddLinesOnPixels() {
        // Declared before the table because setItemDelegate() takes no ownership: the renderer has
        // to outlive the view.
        GreyOddLineRenderer renderer;
        Table table(&renderer);
        QVERIFY(QTest::qWaitForWindowExposed(&table.view));
        // Rows 0 and 2 are grey, so "odd" holds when lines are counted from one.
        QCOMPARE(cellColor(table.view, 0, 1).rgb(), GreyOddLineRenderer::LightLightGray.rgb());
        QCOMPARE(cellColor(table.view, 1, 1).rgb(), QColor(255, 255, 255).rgb());
        QCOMPARE(cellColor(table.view, 2, 1).rgb(), GreyOddLineRenderer::LightLightGray.rgb());
        // Row 2 is grey while unselected, so this shows that the highlight wins over the stripe.
        // The check allows a difference of two per channel.
        table.view.selectRow(2);
        const QColor selected = cellColor(table.view, 2, 1); // selected keeps the selection colours
        QVERIFY2(std::abs(selected.green() - 181) <= 2 && std::abs(selected.red() - 74) <= 2,
                 qPrintable(selected.name()));
    }

    void greyOddLineAlignment() {
        QCOMPARE(GreyOddLineRenderer().getAlignment(), Qt::Alignment(Qt::AlignHCenter));
        // True puts the text left and false right. AlignAbsolute keeps Qt from swapping the two
        // sides in a right-to-left layout.
        QVERIFY(GreyOddLineRenderer(true).getAlignment() & Qt::AlignLeft);
        QVERIFY(GreyOddLineRenderer(false).getAlignment() & Qt::AlignRight);
        QVERIFY(GreyOddLineRenderer(false).getAlignment() & Qt::AlignAbsolute); // not mirrored twice
    }

    void complexCellFromValue_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("listLook");
        QFont bold("Monospace", 14);
        bold.setBold(true);
        // The entries are font, colour, icon or empty value, and text, in that order.
        QTest::newRow("four entries") << QVariant(QVariantList{bold, QColor(Qt::red), QVariant(), "line 12"})
                                      << "line 12" << false;
        QTest::newRow("with icon") << QVariant(QVariantList{bold, QColor(Qt::red), QIcon(), "x"}) << "x" << false;
        // A bare string is not such a list, so its text is dropped and the list's own font and
        // colour are used.
        QTest::newRow("plain string is empty in the list's look") << QVariant("plain") << "" << true;
    }

    void complexCellFromValue() {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(bool, listLook);
        const QFont listFont("Sans", 9);
        const ComplexCellRenderer::Cell cell = ComplexCellRenderer::cellFor(value, listFont, Qt::black);
        QCOMPARE(cell.text, text);
        // The list's font has 9 points and the cell's 14, so the size tells which of the two was
        // taken.
        QCOMPARE(cell.font.pointSize(), listLook ? 9 : 14);
        QCOMPARE(cell.foreground, listLook ? QColor(Qt::black) : QColor(Qt::red));
    }

    void complexCellOfTheWrongShape_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("says");
        // The message has to name what is wrong: the number of entries when it is not four, else
        // the index of the bad entry, counted from 0.
        QTest::newRow("three entries") << QVariant(QVariantList{QFont(), QColor(), "t"}) << "3 entries";
        QTest::newRow("colour where the font goes")
            << QVariant(QVariantList{QColor(), QColor(), QVariant(), "t"}) << "entry 0";
        QTest::newRow("number as text") << QVariant(QVariantList{QFont(), QColor(), QVariant(), 5}) << "entry 3";
    }

    void complexCellOfTheWrongShape() {
        QFETCH(QVariant, value);
        QFETCH(QString, says);
        try {
            ComplexCellRenderer::cellFor(value, QFont(), Qt::black);
            // Reached only if cellFor() returns. An exception of another type would not be caught
            // below and would fail the test as well.
            QFAIL("a value of the wrong shape must raise");
        } catch (const std::invalid_argument& e) {
            QVERIFY2(QString::fromStdString(e.what()).contains(says), e.what());
        }
        // in a list it shows an empty cell and the list goes on painting
        QStandardItemModel model(2, 1);
        model.setData(model.index(0, 0), value);
        model.setData(model.index(1, 0), QVariantList{QFont(), QColor(Qt::blue), QVariant(), "fine"});
        QListView list;
        ComplexCellRenderer renderer;
        list.setItemDelegate(&renderer);
        list.setModel(&model);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Grabbing paints both rows, so an exception that left the renderer's paint call would
        // surface here.
        QVERIFY(!list.viewport()->grab().isNull());
    }

    void complexCellInAList() {
        QStandardItemModel model(2, 1);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QFont font = QApplication::font();
        font.setPointSize(20);
        model.setData(model.index(0, 0), "WWWW");
        // The cell holds the plain text in the default role and its look in CELL_ROLE, so the red
        // and the 20 points can come only from the second.
        model.setData(model.index(0, 0), QVariantList{font, QColor(Qt::red), QVariant(), "WWWW"},
                      ComplexCellRenderer::CELL_ROLE);
        model.setData(model.index(1, 0), QVariant("plain"));
        QListView list;
        ComplexCellRenderer renderer;
        list.setItemDelegate(&renderer);
        list.setModel(&model);
        list.resize(200, 120);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage image = list.viewport()->grab().toImage();
        const QRect first = list.visualRect(model.index(0, 0));
        bool red = false;
        // Both loops stop at the first match. The limits ask for nearly pure red, because smoothed
        // letter edges mix with the background.
        for (int y = first.top(); y < first.bottom() && !red; ++y)
            for (int x = first.left(); x < first.right() && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                red = c.red() > 200 && c.green() < 90 && c.blue() < 90;
            }
        QVERIFY(red);
        // Row 1 has no font of its own, so the taller first row shows that the size hint uses the
        // cell's 20 points too.
        QVERIFY(first.height() > list.visualRect(model.index(1, 0)).height()); // the cell's own font
    }
};

TOLVEX_TEST_MAIN_GUI(ListRenderersGuiTest)
#include "ListRenderersGuiTest.moc"
