/*
 * Serves the lines of one compared side to a list view, with a kind per line that selects font and
 * colour. Both lists are fixed at construction, and texts and cell values are derived from them on
 * each request.
 */
#include "filetools/vd/DiffLinesModel.h"

#include "utils/gui/renderers/ComplexCellRenderer.h"

#include <QColor>
#include <QIcon>

#include <utility>

DiffLinesModel::DiffLinesModel(QStringList lines, std::vector<int> kinds, const QFont& font, QObject* parent)
    : QAbstractListModel(parent), lines_(std::move(lines)), kinds_(std::move(kinds)), plain_(font), marked_(font) {
    // Makes both lists equally long: missing kinds count as unchanged and surplus ones are cut, so
    // each row has a kind to index.
    kinds_.resize(size_t(lines_.size()), SAME_DEFAULT_DIFF);
    marked_.setBold(true);
    marked_.setItalic(true);
}

int DiffLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant DiffLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= lines_.size())
        return {};
    const int kind = kinds_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return rowText(index.row(), lines_.at(index.row()));
    case Qt::FontRole:
        return kind == SAME_DEFAULT_DIFF ? plain_ : marked_;
    case Qt::ForegroundRole:
        return colorOf(kind);
    case ComplexCellRenderer::CELL_ROLE:
        // The cell role bundles font, colour, an empty value and text in this order, so the order
        // must stay in step with the renderer.
        return QVariantList{kind == SAME_DEFAULT_DIFF ? plain_ : marked_, colorOf(kind), QVariant(),
                            rowText(index.row(), lines_.at(index.row()))};
    default:
        return {};
    }
}

QString DiffLinesModel::rowText(int row, const QString& line) {
    // Row 7 gives "007: " and row 1234 gives "1234: ", since padding does not shorten a longer
    // number.
    return QString::number(row).rightJustified(3, QLatin1Char('0')) + QStringLiteral(": ") + line;
}

QColor DiffLinesModel::colorOf(int kind) {
    switch (kind) {
    case ADD_GREEN_DIFF:
        return {0, 178, 0}; // green darkened by 0.7
    case DELETE_RED_DIFF:
        return {255, 0, 0};
    case CHANGE_BLUE_DIFF:
        return {0, 0, 255};
    default:
        return {0, 0, 0};
    }
}
