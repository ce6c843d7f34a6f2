#pragma once

#include <cstddef>
#include <vector>

// One side of a comparison: the class of every line, the lines kept for the search and the changed flags.
class File_Data {
public:
    explicit File_Data(std::vector<int> equivs);

    // The number of lines of each class in this file, for classes 0 .. equivMax - 1.
    std::vector<int> equivCount(int equivMax) const;
    // Sets aside the lines that cannot match (classes absent from the other file) and, where they sit
    // among such lines, those that match too often; the kept lines go to undiscarded.
    void discard_confusing_lines(const std::vector<int>& otherCounts, bool noDiscards);
    // Slides each run of changed lines down while the line after it equals its first line, so that a change
    // begins on a line that differs from the one after it.
    void shift_boundaries(const File_Data& other);

    int buffered_lines;
    std::vector<int> equivs;
    std::vector<int> undiscarded;
    std::vector<int> realindexes;
    int nondiscarded_lines = 0;
    std::vector<char> changed_flag; // 1 + i for line i; entries 0 and n + 1 stay false

private:
    void clear();
    std::vector<char> discardable(const std::vector<int>& otherCounts) const;
    void filterDiscards(std::vector<char>& discards) const;
    // Cancels provisional marks at one end of a run of discards, walking from `from` by `step`.
    void trimRunEnd(std::vector<char>& discards, int from, int step, int length) const;
    void discard(const std::vector<char>& discards, bool noDiscards);
};
