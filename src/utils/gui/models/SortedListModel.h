#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>

#include <set>
#include <stdexcept>
#include <type_traits>

// The signal half of SortedListModel (a template cannot declare signals).
class SortedListModelSignals : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

signals:
    // Where the list-data listeners of the design were told "contents changed, 0 to size".
    void contentsChanged(int index0, int index1);
};

// A list model that keeps its elements sorted in their natural order (operator<) and free of
// duplicates (elements that compare equal are kept once): each group's broker profiles in the broker
// dock. Rows are shown by the element's toString() (or the element itself when it is text). A bad
// position or an empty model raises std::out_of_range and leaves the model as it was.
template <typename T> class SortedListModel : public SortedListModelSignals {
public:
    using const_iterator = typename std::set<T>::const_iterator;

    explicit SortedListModel(QObject* parent = nullptr) : SortedListModelSignals(parent) {}

    int getSize() const { return int(model_.size()); }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : getSize(); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!index.isValid() || index.row() >= getSize() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        return display(*std::next(model_.begin(), index.row()));
    }

    const T& getElementAt(int index) const {
        check(index, "getElementAt");
        return *std::next(model_.begin(), index);
    }

    void addElement(const T& element) {
        const auto pos = model_.lower_bound(element);
        if (pos != model_.end() && !(element < *pos))
            return; // an equal element is present: nothing changes, nothing is fired
        const int row = int(std::distance(model_.begin(), pos));
        beginInsertRows({}, row, row);
        model_.insert(pos, element);
        endInsertRows();
        emit contentsChanged(0, getSize());
    }

    void addAll(const QList<T>& elements) {
        beginResetModel();
        for (const T& e : elements)
            model_.insert(e);
        endResetModel();
        emit contentsChanged(0, getSize());
    }

    bool contains(const T& element) const { return model_.find(element) != model_.end(); }

    const T& firstElement() const {
        if (model_.empty())
            throw std::out_of_range("SortedListModel.firstElement: the model is empty");
        return *model_.begin();
    }
    const T& lastElement() const {
        if (model_.empty())
            throw std::out_of_range("SortedListModel.lastElement: the model is empty");
        return *model_.rbegin();
    }

    const_iterator begin() const { return model_.begin(); }
    const_iterator end() const { return model_.end(); }
    QList<T> elements() const { return QList<T>(model_.begin(), model_.end()); }

    bool removeElement(const T& element) {
        const auto pos = model_.find(element);
        if (pos == model_.end())
            return false;
        const int row = int(std::distance(model_.begin(), pos));
        beginRemoveRows({}, row, row);
        model_.erase(pos);
        endRemoveRows();
        emit contentsChanged(0, getSize());
        return true;
    }

    bool remove(int index) {
        if (model_.empty())
            return false;
        check(index, "remove");
        beginRemoveRows({}, index, index);
        model_.erase(std::next(model_.begin(), index));
        endRemoveRows();
        emit contentsChanged(0, getSize());
        return true;
    }

    void clear() {
        beginResetModel();
        model_.clear();
        endResetModel();
        emit contentsChanged(0, 0);
    }
    void removeAllElements() { clear(); }

private:
    void check(int index, const char* operation) const {
        if (index < 0 || index >= getSize())
            throw std::out_of_range(QStringLiteral("SortedListModel.%1: index %2 outside 0 to %3")
                                        .arg(QLatin1String(operation))
                                        .arg(index)
                                        .arg(getSize() - 1)
                                        .toStdString());
    }

    static QVariant display(const T& element) {
        if constexpr (requires { element.toString(); })
            return QVariant(element.toString());
        else if constexpr (std::is_convertible_v<T, QString>)
            return QVariant(QString(element));
        else
            return QVariant::fromValue(element);
    }

    std::set<T> model_;
};
