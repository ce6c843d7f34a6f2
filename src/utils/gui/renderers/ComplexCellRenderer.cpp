/*
 * Turns a cell's value list into the style option that Qt's delegate painting uses. For each cell,
 * initStyleOption lets the base class fill the option, reads the value and passes it to cellFor,
 * which checks and unpacks it through entry. Errors travel back as exceptions and end in
 * initStyleOption. The result is then written over what the base class had set.
 */
#include "utils/gui/renderers/ComplexCellRenderer.h"

#include "utils/handlers/Logger.h"

#include <stdexcept>

ComplexCellRenderer::ComplexCellRenderer(QObject* parent) : QStyledItemDelegate(parent) {
    Logger::log(MY_NAME, "ComplexCellRenderer", "in");
}

namespace {
template <typename T> T entry(const QVariantList& values, int i, const char* kind) {
    // The stored type must match exactly, not merely be convertible: QVariant could turn a text
    // into a QColor, but such an entry is refused here.
    const QVariant& v = values.at(i);
    if (!v.canConvert<T>() || v.metaType() != QMetaType::fromType<T>())
        throw std::invalid_argument(QStringLiteral("ComplexCellRenderer: entry %1 is %2, not %3")
                                        .arg(i)
                                        .arg(QString::fromLatin1(v.typeName() ? v.typeName() : "empty"))
                                        .arg(QLatin1String(kind))
                                        .toStdString());
    return v.value<T>();
}
} // namespace

ComplexCellRenderer::Cell ComplexCellRenderer::cellFor(const QVariant& value, const QFont& listFont,
                                                       const QColor& listForeground) {
    if (value.metaType() != QMetaType::fromType<QVariantList>())
        return {listFont, listForeground, {}, QString()};
    const QVariantList values = value.toList();
    // Tested before any at() call, which needs a valid index. Entries after the fourth are
    // ignored.
    if (values.size() < 4)
        throw std::invalid_argument(
            QStringLiteral("ComplexCellRenderer: %1 entries, 4 needed (font, colour, icon, text)")
                .arg(values.size())
                .toStdString());
    Cell cell{entry<QFont>(values, 0, "a font"),
              entry<QColor>(values, 1, "a colour"),
              {},
              entry<QString>(values, 3, "a text")};
    // A null third entry is allowed and leaves the cell without an icon; a non-null one has to be
    // a QIcon.
    if (!values.at(2).isNull())
        cell.icon = entry<QIcon>(values, 2, "an icon");
    return cell;
}

void ComplexCellRenderer::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Taken from the widget, because the base class may already have put the model's own font and
    // colour into the option.
    const QFont listFont = option->widget ? option->widget->font() : option->font;
    const QColor listColor =
        option->widget ? option->widget->palette().color(QPalette::Text) : option->palette.color(QPalette::Text);
    Cell cell;
    // Painting calls this, so an exception must not escape into Qt's event handling; a bad value
    // costs only its own cell.
    try {
        const QVariant value = index.data(CELL_ROLE);
        cell = cellFor(value.isValid() ? value : index.data(Qt::DisplayRole), listFont, listColor);
    } catch (const std::exception& e) {
        Logger::log(MY_NAME, "initStyleOption", QStringLiteral("Error: ") + QString::fromStdString(e.what()));
        cell = {listFont, listColor, {}, QString()};
    }
    if (!(option->state & QStyle::State_Selected))
        option->palette.setColor(QPalette::Text, cell.foreground);
    if (!cell.icon.isNull()) {
        option->icon = cell.icon;
        // Styles lay out and draw the icon only when this feature is set; assigning the icon alone
        // is not enough.
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
    option->text = cell.text;
    option->font = cell.font;
}
