#pragma once

#include <QAbstractListModel>
#include <QFont>
#include <QStringList>

#include <vector>

// The rows of one side of the visual difference: "000: text", drawn in the kind's font and colour. The
// cell values are made when asked for, so a side of 100,000 lines costs its lines and kinds only.
class DiffLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Line kinds.
    static constexpr int SAME_DEFAULT_DIFF = 0;
    static constexpr int ADD_GREEN_DIFF = 1;
    static constexpr int DELETE_RED_DIFF = 2;
    static constexpr int CHANGE_BLUE_DIFF = 3;

    DiffLinesModel(QStringList lines, std::vector<int> kinds, const QFont& font, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int kindOf(int row) const { return kinds_[size_t(row)]; }
    // The row text: the 0-based line number with at least three digits, ": ", the line.
    static QString rowText(int row, const QString& line);
    static QColor colorOf(int kind);

private:
    QStringList lines_;
    std::vector<int> kinds_;
    QFont plain_;
    QFont marked_;
};
