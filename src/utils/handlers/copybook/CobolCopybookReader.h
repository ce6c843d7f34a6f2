#pragma once

#include "utils/handlers/copybook/CobolItem.h"

#include <QString>

#include <vector>

// Reads a copybook file into the tree of its data items. Lines are read in one of three formats:
// standard fixed form (sequence area columns 1 to 6, indicator column 7, program text to column 72),
// fixed form with supplied columns (the sequence area ends at the first column, the text at the last),
// and free form (the text from the first to the last column, "*>" comments, no indicator).
class CobolCopybookReader {
public:
    static constexpr int STANDARD_FORMAT = 0;
    static constexpr int SUPPLIED_COLUMNS = 1;
    static constexpr int FREE_FORMAT = 9;
    static constexpr int DEFAULT_FIRST_COLUMN = 6;
    static constexpr int DEFAULT_LAST_COLUMN = 72;

    static CobolCopybookReader newBuilder(const QString& fileName);

    CobolCopybookReader& setCobolColumns(int first, int last);
    CobolCopybookReader& setCobolLineFormat(int format);

    // The top-level items in source order; fails with CopybookError (line and reason).
    std::vector<CobolItem> asCobolItemTree() const;
    // The same for copybook text held in memory.
    std::vector<CobolItem> parseText(const QString& text) const;

    int getLineFormat() const { return lineFormat_; }
    int getFirstColumn() const { return firstColumn_; }
    int getLastColumn() const { return lastColumn_; }

private:
    explicit CobolCopybookReader(QString fileName) : fileName_(std::move(fileName)) {}

    QString fileName_;
    int lineFormat_ = STANDARD_FORMAT;
    int firstColumn_ = DEFAULT_FIRST_COLUMN;
    int lastColumn_ = DEFAULT_LAST_COLUMN;
    bool columnsSupplied_ = false;
};
