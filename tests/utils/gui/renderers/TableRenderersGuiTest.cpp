/*
 * Checks how the table delegates and header renderers paint, partly by asking them for a colour or
 * icon and partly by showing a real QTableView and reading its pixels. The pixel tests share one
 * path: build a small model, attach it and the renderer to a view, show the view, wait until it is
 * exposed, then grab it. Models are declared before the views that use them, so they outlive them.
 * Slots ending in _data feed rows to the slot of the same name.
 */
#include "support/CellLayout.h"
#include "support/TestMain.h"

#include "images/Anchor.h"
#include "utils/gui/models/MultisortProxyModel.h"
#include "utils/gui/renderers/ColorTableCellRenderer.h"
#include "utils/gui/renderers/ColorTableCellRendererForTopic.h"
#include "utils/gui/renderers/GreyOddLineRenderer.h"
#include "utils/gui/renderers/MultisortTableHeaderCellRenderer.h"
#include "utils/gui/renderers/OwnDirectionTextDelegate.h"
#include "utils/gui/renderers/RowHeaderRenderer.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// The items hold empty text, so no glyph can cover the pixel that cellColour samples. The caller
// owns the model and must keep it alive as long as a view uses it.
std::unique_ptr<QStandardItemModel> rowsModel(int rows) {
    auto model = std::make_unique<QStandardItemModel>(rows, 2);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c)
            model->setItem(r, c, new QStandardItem(""));
    return model;
}

// The colour painted inside a cell, away from its text and grid lines.
QColor cellColour(QTableView& view, int row) {
    // visualRect answers in viewport coordinates, so the viewport is grabbed and not the whole
    // view; with the headers included, the sampled point would land in another place.
    const QRect cell = view.visualRect(view.model()->index(row, 1));
    const QImage image = view.viewport()->grab().toImage();
    return image.pixelColor(cell.center());
}

// QIcon has no equality operator, so icons are rendered at one fixed size and compared as images.
QImage imageOf(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage();
}

} // namespace

class TableRenderersGuiTest : public QObject {
    Q_OBJECT

private slots:
    // In a mirrored table every text cell sits on the reading side and is laid out in its own direction.
    void textCellsKeepTheirOwnDirection_data() {
        QTest::addColumn<QString>("delegate");
        QTest::newRow("message table") << "colour";
        QTest::newRow("striped list") << "grey";
        QTest::newRow("plain table") << "own";
    }
    void textCellsKeepTheirOwnDirection() {
        QFETCH(QString, delegate);
        // Right-to-left letters followed by quoted digits: the one sample that needs right-to-left
        // layout, while the others start with left-to-right letters or punctuation.
        const QString arabic = QString::fromUtf8("\xD8\xAF\xD8\xB1\xD8\xAC\xD8\xA9 \"31\"");
        const QStringList texts{"{\"celsius\": 31}", arabic, "plant/line2/#", "<a x=\"1\"/>"};
        QStandardItemModel model(int(texts.size()), 1);
        for (int r = 0; r < texts.size(); ++r)
            model.setItem(r, 0, new QStandardItem(texts[r]));
        QTableView view;
        view.setLayoutDirection(Qt::RightToLeft);
        view.setModel(&model);
        if (delegate == "colour") {
            // A view does not take ownership of its delegate, so each one gets the view as parent
            // and is deleted with it.
            auto* renderer = new ColorTableCellRenderer("Monospace", 10, &view);
            renderer->setHorizontalAlignment(Qt::AlignRight); // what the topic tab asks under a right-to-left locale
            view.setItemDelegate(renderer);
        } else if (delegate == "grey") {
            view.setItemDelegate(new GreyOddLineRenderer(false, &view));
        } else {
            view.setItemDelegate(new OwnDirectionTextDelegate(&view));
        }
        view.resize(500, 200);
        view.show();
        for (int r = 0; r < texts.size(); ++r) {
            const QStyleOptionViewItem cell = tolvex::test::paintedOption(&view, model.index(r, 0));
            QCOMPARE(cell.text, texts[r]);
            // visualAlignment swaps left and right for a right-to-left cell. A left-to-right cell
            // therefore needs AlignRight to pass, and the right-to-left one needs AlignLeft, which
            // is mirrored to the right edge.
            QVERIFY(QStyle::visualAlignment(cell.direction, cell.displayAlignment) & Qt::AlignRight);
            // Row 1 holds the Arabic text and is the one row expected to be laid out right to
            // left.
            QCOMPARE(cell.direction, r == 1 ? Qt::RightToLeft : Qt::LeftToRight);
            QCOMPARE(tolvex::test::readsInTypedOrder(cell), r != 1);
        }
    }

    void stripedRows() {
        auto model = rowsModel(3);
        QTableView view;
        view.setModel(model.get());
        ColorTableCellRenderer renderer("Monospace", 12);
        view.setItemDelegate(&renderer);
        view.resize(300, 200);
        view.show();
        // The colours are read from painted pixels, so the window has to be on screen before the
        // first grab.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Rows count from 0, so rows 0 and 2 are grey and row 1 keeps the palette's base colour.
        QCOMPARE(cellColour(view, 0), ColorTableCellRenderer::LightLightGray);
        QCOMPARE(cellColour(view, 1), view.palette().color(QPalette::Base));
        QCOMPARE(cellColour(view, 2), ColorTableCellRenderer::LightLightGray);
        view.selectRow(0);
        // Row 0 was grey a moment ago, which shows that the selection colour wins over the stripe.
        QCOMPARE(cellColour(view, 0), view.palette().color(QPalette::Active, QPalette::Highlight));
        QVERIFY(renderer.getItalicFont().italic());
    }

    void topicColours() {
        auto model = rowsModel(3);
        QTableView view;
        view.setModel(model.get());
        ColorTableCellRendererForTopic renderer;
        // One marker per row, used as an index into the renderer's colours: marker 0 gives white
        // and marker 1 gives light yellow.
        renderer.setRowMarker({0, 1, 0});
        view.setItemDelegate(&renderer);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(cellColour(view, 0), QColor(255, 255, 255));
        QCOMPARE(cellColour(view, 1), QColor(255, 255, 128));
        QCOMPARE(cellColour(view, 2), QColor(255, 255, 255));
        QCOMPARE(renderer.foregroundFor(1, view.palette()), QColor(Qt::black));
        // A marker out of the palette falls back to its first colour instead of reading past it.
        renderer.setRowMarker({99});
        QCOMPARE(renderer.backgroundFor(0, view.palette()), QColor(255, 255, 255));
    }

    void rowNumberStripes_data() {
        QTest::addColumn<QChar>("numberBy");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grey");
        // The stripe depends on both the letter and the parity of the number: 'A' greys odd
        // numbers and 'D' greys even ones. Empty text counts as 0, which is even, so under 'A' it
        // stays plain.
        QTest::newRow("A odd") << QChar('A') << "1" << true;
        QTest::newRow("A even") << QChar('A') << "2" << false;
        QTest::newRow("D odd") << QChar('D') << "1" << false;
        QTest::newRow("D even") << QChar('D') << "2" << true;
        QTest::newRow("A no value counts as 0") << QChar('A') << "" << false;
    }
    void rowNumberStripes() {
        QFETCH(QChar, numberBy);
        QFETCH(QString, text);
        QFETCH(bool, grey);
        QTableView table;
        RowHeaderRenderer renderer(&table, numberBy);
        const QColor expected = grey ? RowHeaderRenderer::LightLightGray : table.palette().color(QPalette::Base);
        QCOMPARE(renderer.backgroundFor(text), expected);
    }

    void sortArrows() {
        auto model = rowsModel(3);
        MultisortProxyModel proxy;
        proxy.setSourceModel(model.get());
        // Column 1 is the primary key and column 0 the secondary one. The directions differ, so a
        // mixed-up arrow shows.
        proxy.setSortKeys({SortKey{1, Qt::DescendingOrder}, SortKey{0, Qt::AscendingOrder}});
        QTableView table;
        table.setModel(&proxy);

        DefaultTableHeaderCellRenderer single;
        MultisortTableHeaderCellRenderer multi;
        const QImage up = imageOf(Anchor::getIcon("images/16/arrow-up-2.png"));
        const QImage down = imageOf(Anchor::getIcon("images/16/arrow-down-2.png"));
        // If both images came out alike, the arrow comparisons below would pass with the wrong
        // arrow.
        QVERIFY(up != down);

        QCOMPARE(imageOf(single.getIcon(&table, 1)), down);
        // The single renderer marks just the column of the first key; the multisort one also marks
        // column 0.
        QVERIFY(single.getIcon(&table, 0).isNull());
        QCOMPARE(imageOf(multi.getIcon(&table, 1)), down);
        QCOMPARE(imageOf(multi.getIcon(&table, 0)), up);
        // Asking with 0 yields the key for column 1, so the argument is not a column number.
        QCOMPARE(single.getSortKey(&table, 0)->column, 1);

        QTableView unsorted;
        // The view now sits directly on the source model, with no sorting proxy between, so there
        // is no key and no arrow.
        unsorted.setModel(model.get());
        QVERIFY(!single.getSortKey(&unsorted, 0).has_value());
        QVERIFY(multi.getIcon(&unsorted, 0).isNull());

        // Painting a header with the arrows must work on a shown table.
        table.setHorizontalHeader(new MultisortTableHeaderCellRenderer(&table));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // grab() renders the header at once, which runs its painting code with both arrows in
        // place.
        QVERIFY(!table.horizontalHeader()->grab().isNull());
    }
};

// The .moc include that follows supplies the meta-object code for a Q_OBJECT class declared in a
// .cpp; the test would not link without it.
TOLVEX_TEST_MAIN_GUI(TableRenderersGuiTest)
#include "TableRenderersGuiTest.moc"
