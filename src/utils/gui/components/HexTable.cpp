#include "utils/gui/components/HexTable.h"

#include "utils/gui/models/HexByteTableModel.h"
#include "utils/gui/models/HexTableModel.h"
#include "utils/gui/renderers/HexTableCellRenderer.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QFontDatabase>
#include <QHeaderView>

#include <stdexcept>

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
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    for (int c = 0; c < HexByteTableModel::COLUMN_COUNT; ++c)
        header->resizeSection(c, c == HexByteTableModel::ADDRESS_COLUMN ? 70
                                 : c == HexByteTableModel::TEXT_COLUMN  ? 125
                                                                        : 22);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

HexTable::HexTable(HexTableModel* model, QWidget* parent) : HexTable(static_cast<HexByteTableModel*>(model), parent) {
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

void HexTable::setModel(QAbstractItemModel* model) {
    if (!qobject_cast<HexByteTableModel*>(model))
        throw std::invalid_argument("HexTable expects to use a HexTableModel");
    QTableView::setModel(model);
}

QFont HexTable::fixedWidthFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QString name = SystemProperties::getProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_NAME);
    bool ok = false;
    const int size = SystemProperties::getProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_SIZE).toInt(&ok);
    if (!name.isEmpty())
        font.setFamily(name);
    if (ok && size > 0)
        font.setPointSize(size);
    font.setStyle(QFont::StyleNormal);
    font.setWeight(QFont::Normal);
    return font;
}
