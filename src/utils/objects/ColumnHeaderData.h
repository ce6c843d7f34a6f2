/*
 * Carries the layout data of one column, set whole by the constructor; afterwards only the title
 * can change. Ordering goes by that title, independent of the index.
 */
#pragma once

#include <QString>

// One column of a fixed column set: title, preferred width in characters, alignment and index.
class ColumnHeaderData {
public:
    static constexpr int CENTER = 0;
    static constexpr int LEFT = 2;

    ColumnHeaderData() = default;
    ColumnHeaderData(QString columnName, int width, int alignment, int index)
        : columnName_(std::move(columnName)), width_(width), alignment_(alignment), index_(index) {}

    const QString& getColumnName() const { return columnName_; }
    void setColumnName(const QString& name) { columnName_ = name; }
    int getWidth() const { return width_; }
    int getAlignment() const { return alignment_; }
    int getIndex() const { return index_; }
    QString toString() const { return columnName_; }
    // The comparison is case-sensitive, and two columns with the same title give 0 even when their
    // indexes differ.
    int compareTo(const ColumnHeaderData& other) const { return columnName_.compare(other.columnName_); }

private:
    QString columnName_;
    int width_ = 0;
    int alignment_ = CENTER;
    int index_ = 0;
};
