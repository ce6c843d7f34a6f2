/*
 * Narrows a file, given as one class number per line, to the lines worth matching, and later moves
 * the borders of the changes that were found. The first phase marks lines, softens the marks and
 * splits the file: kept lines go to undiscarded with their positions in realindexes, the others
 * are flagged as changed at once. changed_flag carries state from one phase to the next.
 * shift_boundaries reads the flags of both files, so both sets must be complete before it runs,
 * and a new discard pass wipes this file's flags.
 */
#include "utils/handlers/diff/File_Data.h"

#include <cstddef>
#include <utility>

namespace {
constexpr char KEEP = 0;
constexpr char DISCARD = 1;     // the class occurs nowhere in the other file
constexpr char PROVISIONAL = 2; // the class occurs too often in the other file
} // namespace

// buffered_lines is declared before equivs in the class, so it takes the size before the vector is
// moved away; swapping the two declarations would make it 0.
File_Data::File_Data(std::vector<int> classes)
    : buffered_lines(int(classes.size())), equivs(std::move(classes)), undiscarded(size_t(buffered_lines)),
      realindexes(size_t(buffered_lines)), changed_flag(size_t(buffered_lines) + 2, false) {}

void File_Data::clear() {
    changed_flag.assign(size_t(buffered_lines) + 2, false);
}

std::vector<int> File_Data::equivCount(int equivMax) const {
    std::vector<int> counts(size_t(equivMax), 0);
    for (int e : equivs)
        ++counts[size_t(e)];
    return counts;
}

void File_Data::discard_confusing_lines(const std::vector<int>& otherCounts, bool noDiscards) {
    clear();
    std::vector<char> discards = discardable(otherCounts);
    filterDiscards(discards);
    discard(discards, noDiscards);
}

std::vector<char> File_Data::discardable(const std::vector<int>& otherCounts) const {
    const int n = buffered_lines;
    // The threshold grows with the square root of the file's length.
    int many = 5;
    // 1024 lines give t = 16, which shifts to 4, 1 and 0, so many doubles twice to 20; below 256
    // lines it stays 5.
    int t = n / 64;
    while ((t >>= 2) > 0)
        many *= 2;
    std::vector<char> discards(size_t(n), KEEP);
    for (int i = 0; i < n; ++i) {
        const int matches = otherCounts[size_t(equivs[size_t(i)])];
        if (matches == 0)
            discards[size_t(i)] = DISCARD;
        else if (matches > many)
            discards[size_t(i)] = PROVISIONAL;
    }
    return discards;
}

void File_Data::filterDiscards(std::vector<char>& discards) const {
    const int n = buffered_lines;
    auto at = [&](int k) -> char& { return discards[size_t(k)]; };
    for (int i = 0; i < n; ++i) {
        if (at(i) == PROVISIONAL) {
            // A provisional line is discarded only inside a run that a sure discard starts.
            at(i) = KEEP;
            continue;
        }
        if (at(i) == KEEP)
            continue;
        int provisional = 0;
        int j = i;
        for (; j < n && at(j) != KEEP; ++j)
            if (at(j) == PROVISIONAL)
                ++provisional;
        while (j > i && at(j - 1) == PROVISIONAL) {
            at(--j) = KEEP;
            --provisional;
        }
        const int length = j - i;
        // Two provisional lines in a run of 7 give 8 > 7, so both are kept; in a run of 8 they go
        // on to the steps below.
        if (provisional * 4 > length) {
            // Mostly provisional: keep them all.
            for (int k = i; k < j; ++k)
                if (at(k) == PROVISIONAL)
                    at(k) = KEEP;
            continue;
        }
        int minimum = 1;
        int t = length / 4;
        while ((t >>= 2) > 0)
            minimum *= 2;
        ++minimum;
        // Long groups of provisionals inside the run are kept whole.
        int consec = 0;
        for (int k = 0; k < length; ++k) {
            if (at(i + k) != PROVISIONAL) {
                consec = 0;
            } else if (++consec == minimum) {
                // Steps back to just before the group. consec stays at minimum, so the second pass
                // lifts it above that and keeps each line of the group from its first on.
                k -= consec;
            } else if (consec > minimum) {
                at(i + k) = KEEP;
            }
        }
        trimRunEnd(discards, i, 1, length);
        // i now stands on the last line of the run, where the backward walk starts; the loop's own
        // ++i then leaves the run.
        i += length - 1;
        trimRunEnd(discards, i, -1, length);
    }
}

void File_Data::trimRunEnd(std::vector<char>& discards, int from, int step, int length) const {
    int consec = 0;
    for (int k = 0; k < length; ++k) {
        char& mark = discards[size_t(from + step * k)];
        // The walk ends after three sure discards in a row, or at the first sure discard from the
        // ninth line on.
        if (k >= 8 && mark == DISCARD)
            break;
        if (mark == PROVISIONAL) {
            consec = 0;
            mark = KEEP;
        } else if (mark == KEEP) {
            consec = 0;
        } else {
            ++consec;
        }
        if (consec == 3)
            break;
    }
}

void File_Data::discard(const std::vector<char>& discards, bool noDiscards) {
    int j = 0;
    for (int i = 0; i < buffered_lines; ++i) {
        if (noDiscards || discards[size_t(i)] == KEEP) {
            undiscarded[size_t(j)] = equivs[size_t(i)];
            realindexes[size_t(j)] = i;
            ++j;
        } else {
            changed_flag[size_t(1 + i)] = true;
        }
    }
    nondiscarded_lines = j;
}

void File_Data::shift_boundaries(const File_Data& other) {
    std::vector<char>& changed = changed_flag;
    const std::vector<char>& otherChanged = other.changed_flag;
    const int n = buffered_lines;
    auto isChanged = [&](int line) { return changed[size_t(1 + line)] != 0; };
    auto otherIsChanged = [&](int line) { return otherChanged[size_t(1 + line)] != 0; };
    int i = 0;
    int j = 0;
    int preceding = -1;
    int other_preceding = -1;
    for (;;) {
        // Walk the unchanged lines; j follows the matching line of the other file.
        while (i < n && !isChanged(i)) {
            // Both files must have equally many unchanged lines; then j stays in range and the
            // false entry after the other file's last line ends this loop.
            while (otherIsChanged(j)) {
                ++j;
                other_preceding = j;
            }
            ++j;
            ++i;
        }
        if (i == n)
            break;
        int start = i;
        const int other_start = j;
        for (;;) {
            while (i < n && isChanged(i))
                ++i;
            const int end = i;
            if (end != n && equivs[size_t(start)] == equivs[size_t(end)] && !otherIsChanged(j) &&
                !(preceding >= 0 && start == preceding) && !(other_preceding >= 0 && other_start == other_preceding)) {
                changed[size_t(1 + end)] = true;
                changed[size_t(1 + start)] = false;
                ++start;
                ++i;
                ++j;
            } else {
                break;
            }
        }
        preceding = i;
        other_preceding = j;
    }
}
