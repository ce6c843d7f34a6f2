#pragma once

#include <QCollator>
#include <QColor>
#include <QSortFilterProxyModel>

#include <vector>

class UserFormatTableModel;

// Sorts a payload viewer's rows by the clicked column: a numeric column by value with the cells that are
// not numbers after the numbers in either order, a text column by the locale's collation. Row numbers
// stay 1, 2, 3 ... down the view, and every other row is shaded from the first on.
class UserFormatSortModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    static inline const QColor LightLightGray{247, 247, 247};

    explicit UserFormatSortModel(UserFormatTableModel* source, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // A cell of a numeric column as sorting compares it.
    struct NumberKey {
        bool number = false;
        bool whole = false;
        qint64 wholeValue = 0;
        double realValue = 0;
    };
    static NumberKey numberKeyOf(const QVariant& value);

    UserFormatTableModel* table;
    std::vector<NumberKey> keys_;
    int keysColumn_ = -1;
    QCollator collator_;
};
