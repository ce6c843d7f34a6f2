#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <QStyledItemDelegate>

// A list cell renderer that takes font, colour, icon and text of each cell from its value: a list of
// four entries (QFont, QColor, QIcon or null, QString). Any other value shows an empty cell in the
// list's font and colour. A four-entry list of the wrong shape is logged as an error and shown empty.
class ComplexCellRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "ComplexCellRenderer";

    struct Cell {
        QFont font;
        QColor foreground;
        QIcon icon;
        QString text;
    };

    // Where a model keeps a cell's value list (item models want text under the display role); a model
    // without it gives the display value.
    static constexpr int CELL_ROLE = Qt::UserRole + 1;

    explicit ComplexCellRenderer(QObject* parent = nullptr);

    // The cell a value gives; a list with fewer than four entries, or entries of other kinds, raises
    // std::invalid_argument saying which.
    static Cell cellFor(const QVariant& value, const QFont& listFont, const QColor& listForeground);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
