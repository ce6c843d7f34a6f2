/*
 * Sets up a table view for hex dumps whose row height and column widths are computed from the font
 * instead of measured from the cells. The constructor prepares font, delegate and row height, then
 * sets the model and sizes the columns. Later font or style changes come in through changeEvent(),
 * which repeats the sizing. The delegate keeps a font of its own, and cellWidth() measures with
 * that one, so it must follow the view's font.
 */
#include "utils/gui/components/HexTable.h"

#include "utils/gui/models/HexByteTableModel.h"
#include "utils/gui/models/HexTableModel.h"
#include "utils/gui/renderers/HexTableCellRenderer.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHeaderView>

#include <stdexcept>

// The renderer is created before setFont(), because the font change reaches changeEvent(), which
// uses renderer_. The view is the renderer's parent and deletes it.
HexTable::HexTable(HexByteTableModel* model, QWidget* parent)
    : QTableView(parent), renderer_(new HexTableCellRenderer(this)) {
    const QFont font = fixedWidthFont();
    setFont(font);
    renderer_->setFont(font);
    setItemDelegate(renderer_);
    setShowGrid(false);
    QPalette p = palette();
    p.setColor(QPalette::Highlight, SELECTION_COLOR);
    setPalette(p);
    verticalHeader()->hide();
    // Every row the same height: the view then never measures rows, whatever their number.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
    // The model comes after the header settings: each of them walks every row once it has a model.
    setModel(model);
    QHeaderView* header = horizontalHeader();
    // The style's own minimum could be wider than a two-digit column needs.
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    sizeColumnsToFont();
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

HexTable::HexTable(HexTableModel* model, QWidget* parent) : HexTable(static_cast<HexByteTableModel*>(model), parent) {
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

void HexTable::setModel(QAbstractItemModel* model) {
    // The cast also fails for a null model, so the model cannot be removed by passing nullptr.
    if (!qobject_cast<HexByteTableModel*>(model))
        throw std::invalid_argument("HexTable expects to use a HexTableModel");
    QTableView::setModel(model);
}

// The wider of content and title wins. Two digits of 8 pixels with a style margin of 2 need 16 + 6
// + 2 = 24; a title needing 30 would make the column 30.
int HexTable::cellWidth(const QString& widest, int column) const {
    // The margins the item delegate and the header keep around their text, as the style draws them.
    const int itemMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int content = QFontMetrics(renderer_->font()).horizontalAdvance(widest) + itemMargin + 2;
    const QString title = model()->headerData(column, Qt::Horizontal).toString();
    const int headerMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    const int titled = horizontalHeader()->fontMetrics().horizontalAdvance(title) + headerMargin + 2;
    return qMax(content, titled);
}

void HexTable::sizeColumnsToFont() {
    // A font change can arrive while the constructor has not set the model yet, and cellWidth()
    // reads the titles from it.
    if (!model())
        return;
    const QFontMetrics metrics(renderer_->font());
    // The widest character the text column can show, so no row is cut whatever its bytes.
    QChar widestChar(u'W');
    // The range is Latin-1 from the space on; isPrint() leaves out the control codes in it.
    for (int code = 0x20; code <= 0xFF; ++code) {
        const QChar c(code);
        if (c.isPrint() && metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widestChar))
            widestChar = c;
    }
    // Digits may differ in width if the configured font is not really fixed-width. On a tie the
    // first one stays.
    QString widestDigits;
    for (QChar digit : QStringLiteral("0123456789ABCDEF"))
        if (widestDigits.isEmpty() || metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widestDigits[0]))
            widestDigits = QString(digit);
    QHeaderView* header = horizontalHeader();
    for (int c = 0; c < HexByteTableModel::COLUMN_COUNT; ++c) {
        const QString widest = c == HexByteTableModel::ADDRESS_COLUMN ? widestDigits.repeated(8)
                               : c == HexByteTableModel::TEXT_COLUMN  ? QString(16, widestChar)
                                                                      : widestDigits.repeated(2);
        // The Fixed resize mode stops the user from dragging, not this call.
        header->resizeSection(c, cellWidth(widest, c));
    }
}

int HexTable::columnsWidth() const {
    return horizontalHeader()->length();
}

void HexTable::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        renderer_->setFont(font());
        if (model()) // before the model the constructor sets the height itself
            verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
    }
    // A new style may bring other margins, which cellWidth() adds to the text.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizeColumnsToFont();
}

QFont HexTable::fixedWidthFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QString name = SystemProperties::getProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_NAME);
    // A missing, non-numeric or non-positive size leaves the system fixed font's size in place; an
    // empty name likewise leaves its family.
    bool ok = false;
    const int size = SystemProperties::getProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_SIZE).toInt(&ok);
    if (!name.isEmpty())
        font.setFamily(name);
    if (ok && size > 0)
        font.setPointSize(size);
    // Style and weight are set last, so the result is upright and of normal weight whatever the
    // system font was.
    font.setStyle(QFont::StyleNormal);
    font.setWeight(QFont::Normal);
    return font;
}
