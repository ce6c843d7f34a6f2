/*
 * Compares two line lists by class number and turns the differences into a chain of changes. The
 * constructor numbers the lines; diff sets lines aside, lets compareseq mark the changed ones in
 * filevec, shifts boundaries, and has the builder read the marks. compareseq trims equal ends,
 * asks diag where to split what is left, and recurses into both parts. diag returns a diagonal and
 * leaves the rest of its answer in splitX_, splitMinimal_ and cost, which the next call
 * overwrites. All levels of the recursion share the two diagonal arrays.
 */
#include "utils/handlers/diff/Diff.h"

#include "utils/handlers/diff/DiffCancelled.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

const ForwardScript Diff::forwardScript;
const ReverseScript Diff::reverseScript;

namespace {
constexpr int SNAKE_LIMIT = 20; // a snake longer than this makes the heuristic worth a look
constexpr int HEURISTIC_MIN_COST = 200;
constexpr int TOO_EXPENSIVE_MIN = 4096;

// The cost at which a search is cut short: about the square root of the lines in play, at least 4096.
int tooExpensiveFor(int lines) {
    // Doubles once per two bits of the line count: 1,000,000 has 20 bits and gives 1024, so the
    // minimum of 4096 applies; 16,777,216 has 25 bits and gives 8192.
    int limit = 1;
    for (unsigned n = unsigned(lines); n != 0; n >>= 2)
        limit <<= 1;
    return std::max(limit, TOO_EXPENSIVE_MIN);
}
} // namespace

// equiv_max must stay declared before filevec: members are initialized in that order, and
// numberLines both reads and advances it.
Diff::Diff(const QStringList& a, const QStringList& b) : filevec(numberLines(a, b, equiv_max)) {}

std::array<File_Data, 2> Diff::numberLines(const QStringList& a, const QStringList& b, int& equivMax) {
    // One map for both files, so equal texts share a class; classes start at 1.
    QHash<QString, int> classes;
    classes.reserve(a.size() + b.size());
    // Lines x, y, x against y, z become 1, 2, 1 and 2, 3. equivMax ends at 4, one past the highest
    // class.
    auto number = [&](const QStringList& lines) {
        std::vector<int> equivs;
        equivs.reserve(size_t(lines.size()));
        for (const QString& line : lines) {
            auto it = classes.constFind(line);
            if (it == classes.constEnd())
                it = classes.insert(line, equivMax++);
            equivs.push_back(it.value());
        }
        return equivs;
    };
    std::vector<int> first = number(a);
    std::vector<int> second = number(b);
    return {File_Data(std::move(first)), File_Data(std::move(second))};
}

std::unique_ptr<Change> Diff::diff_2(bool reverse) {
    return reverse ? diff(reverseScript) : diff(forwardScript);
}

std::unique_ptr<Change> Diff::diff(const ScriptBuilder& builder) {
    discard_confusing_lines();
    const int nx = filevec[0].nondiscarded_lines;
    const int ny = filevec[1].nondiscarded_lines;
    xvec_ = filevec[0].undiscarded.data();
    yvec_ = filevec[1].undiscarded.data();
    // Diagonals x - y run from -ny to nx, with one border entry on either side. For nx = 3 and ny
    // = 2 that is -3 to 4, so 8 entries, and the offset of 3 maps them to 0 to 7.
    fdiagStore_.assign(size_t(nx + ny + 3), 0);
    bdiagStore_.assign(size_t(nx + ny + 3), 0);
    fdiag_ = fdiagStore_.data() + ny + 1;
    bdiag_ = bdiagStore_.data() + ny + 1;
    // Runs on every way out, including a DiffCancelled thrown from the search, so the arrays are
    // freed and no pointer into them stays behind.
    struct Release {
        Diff* d;
        ~Release() {
            d->fdiagStore_ = {};
            d->bdiagStore_ = {};
            d->fdiag_ = d->bdiag_ = nullptr;
        }
    } release{this};
    tooExpensive_ = tooExpensiveFor(nx + ny + 3);
    compareseq(0, nx, 0, ny, minimal);
    if (!inhibit) {
        filevec[0].shift_boundaries(filevec[1]);
        filevec[1].shift_boundaries(filevec[0]);
    }
    return builder.build_script(filevec[0].changed_flag, filevec[0].buffered_lines, filevec[1].changed_flag,
                                filevec[1].buffered_lines);
}

void Diff::discard_confusing_lines() {
    // Both counts are taken before either file discards, and each file is then judged by the
    // counts of the other.
    const std::vector<int> counts0 = filevec[0].equivCount(equiv_max);
    const std::vector<int> counts1 = filevec[1].equivCount(equiv_max);
    filevec[0].discard_confusing_lines(counts1, no_discards);
    filevec[1].discard_confusing_lines(counts0, no_discards);
}

void Diff::checkCancel() const {
    // Relaxed order is enough, because the flag carries no other data with it. Without a flag the
    // search cannot be cancelled.
    if (cancel_ && cancel_->load(std::memory_order_relaxed))
        throw DiffCancelled();
}

// The box is half-open: xoff and yoff are in it, xlim and ylim are not. For A B C against A C,
// trimming A and C leaves x from 1 to 2 and an empty y range, so just B is marked, as deleted.
void Diff::compareseq(int xoff, int xlim, int yoff, int ylim, bool findMinimal) {
    while (xoff < xlim && yoff < ylim && xvec_[xoff] == yvec_[yoff]) {
        ++xoff;
        ++yoff;
    }
    while (xlim > xoff && ylim > yoff && xvec_[xlim - 1] == yvec_[ylim - 1]) {
        --xlim;
        --ylim;
    }
    if (xoff == xlim) {
        // Positions in the box count undiscarded lines; realindexes turns them into lines of the
        // whole file, and the flags sit one slot higher than the line number.
        File_Data& f = filevec[1];
        for (int y = yoff; y < ylim; ++y)
            f.changed_flag[size_t(1 + f.realindexes[size_t(y)])] = true;
    } else if (yoff == ylim) {
        File_Data& f = filevec[0];
        for (int x = xoff; x < xlim; ++x)
            f.changed_flag[size_t(1 + f.realindexes[size_t(x)])] = true;
    } else {
        const int d = diag(xoff, xlim, yoff, ylim, findMinimal);
        // After trimming, both sides are non-empty and differ at both ends, which one edit cannot
        // bridge. A cost of 1 thus means the search state is inconsistent.
        if (cost == 1)
            throw std::runtime_error("Empty subsequence");
        // Copied before recursing, since the first nested call may overwrite both members. The
        // split's y is b - d, because a diagonal is x - y.
        const int b = splitX_;
        const SplitMinimal exact = splitMinimal_;
        compareseq(xoff, b, yoff, b - d, findMinimal || exact == SplitMinimal::Low);
        compareseq(b, xlim, b - d, ylim, findMinimal || exact == SplitMinimal::High);
    }
}

// Searches from both corners at once. After round c, fd[d] holds the furthest x reached on
// diagonal d with c edits from the start, and bd[d] the smallest x reached from the end. Where the
// two meet or pass on a diagonal, the box is split.
int Diff::diag(int xoff, int xlim, int yoff, int ylim, bool findMinimal) {
    int* const fd = fdiag_;
    int* const bd = bdiag_;
    const int* const xv = xvec_;
    const int* const yv = yvec_;
    const int dmin = xoff - ylim;
    const int dmax = xlim - yoff;
    const int fmid = xoff - yoff;
    const int bmid = xlim - ylim;
    int fmin = fmid, fmax = fmid;
    int bmin = bmid, bmax = bmid;
    // The parity of the edit count equals that of the difference in side lengths. If odd, the
    // paths meet in a forward step (2c - 1 edits); if even, in a backward one (2c).
    const bool odd = ((fmid - bmid) & 1) != 0;
    fd[fmid] = xoff;
    bd[bmid] = xlim;
    splitMinimal_ = SplitMinimal::Neither;
    for (int c = 1;; ++c) {
        checkCancel();
        bool big_snake = false;
        // The range widens by one until it hits the edge of the box, then narrows by one, so the
        // diagonals visited alternate in parity. The -1 border entry loses against the real
        // neighbour.
        if (fmin > dmin)
            fd[--fmin - 1] = -1;
        else
            ++fmin;
        if (fmax < dmax)
            fd[++fmax + 1] = -1;
        else
            --fmax;
        for (int d = fmax; d >= fmin; d -= 2) {
            const int tlo = fd[d - 1];
            const int thi = fd[d + 1];
            // Coming from d - 1 deletes a line of file 0 and adds one to x; coming from d + 1
            // inserts a line of file 1 and keeps x. With tlo = 4 and thi = 6, x is 6.
            int x = tlo >= thi ? tlo + 1 : thi;
            const int oldx = x;
            int y = x - d;
            while (x < xlim && y < ylim && xv[x] == yv[y]) {
                ++x;
                ++y;
            }
            if (x - oldx > SNAKE_LIMIT)
                big_snake = true;
            fd[d] = x;
            if (odd && bmin <= d && d <= bmax && bd[d] <= fd[d]) {
                cost = 2 * c - 1;
                splitX_ = bd[d];
                return d;
            }
        }
        if (bmin > dmin)
            bd[--bmin - 1] = std::numeric_limits<int>::max();
        else
            ++bmin;
        if (bmax < dmax)
            bd[++bmax + 1] = std::numeric_limits<int>::max();
        else
            --bmax;
        for (int d = bmax; d >= bmin; d -= 2) {
            const int tlo = bd[d - 1];
            const int thi = bd[d + 1];
            int x = tlo < thi ? tlo : thi - 1;
            const int oldx = x;
            int y = x - d;
            while (x > xoff && y > yoff && xv[x - 1] == yv[y - 1]) {
                --x;
                --y;
            }
            if (oldx - x > SNAKE_LIMIT)
                big_snake = true;
            bd[d] = x;
            if (!odd && fmin <= d && d <= fmax && bd[d] <= fd[d]) {
                cost = 2 * c;
                splitX_ = bd[d];
                return d;
            }
        }
        // Both shortcuts below give up the guarantee of a shortest script.
        if (findMinimal)
            continue;
        if (heuristic && c > HEURISTIC_MIN_COST && big_snake) {
            int d = heuristicForward(c, fmin, fmax, fmid, xoff, yoff);
            // Diagonals can be negative, so the lowest int, not -1, stands for "none".
            if (d == std::numeric_limits<int>::min())
                d = heuristicBackward(c, bmin, bmax, bmid, xlim, ylim);
            if (d != std::numeric_limits<int>::min()) {
                cost = 2 * c - 1;
                return d;
            }
        }
        if (c >= tooExpensive_) {
            cost = 2 * c - 1;
            return cutShort(xoff, xlim, yoff, ylim, fmin, fmax, bmin, bmax);
        }
    }
}

// The forward diagonal that got furthest (largest x + y) or the backward one that did (smallest x + y),
// whichever covered more of the box; the part it has searched is then exact, the rest is searched anew.
int Diff::cutShort(int xoff, int xlim, int yoff, int ylim, int fmin, int fmax, int bmin, int bmax) {
    int fxybest = -1, fxbest = 0;
    for (int d = fmax; d >= fmin; d -= 2) {
        // A step can carry x or y past the edge of the box, so the point is pulled back along its
        // diagonal before it is compared.
        int x = std::min(fdiag_[d], xlim);
        int y = x - d;
        if (ylim < y) {
            x = ylim + d;
            y = ylim;
        }
        if (fxybest < x + y) {
            fxybest = x + y;
            fxbest = x;
        }
    }
    int bxybest = std::numeric_limits<int>::max(), bxbest = 0;
    for (int d = bmax; d >= bmin; d -= 2) {
        int x = std::max(xoff, bdiag_[d]);
        int y = x - d;
        if (y < yoff) {
            x = yoff + d;
            y = yoff;
        }
        if (x + y < bxybest) {
            bxybest = x + y;
            bxbest = x;
        }
    }
    // In a box from 0,0 to 100,100, a forward sum of 90 beats a backward sum of 120, which covers
    // 80. With x = 50, y is 40 and diagonal 10 is returned. A tie goes to the backward side.
    if ((xlim + ylim) - bxybest < fxybest - (xoff + yoff)) {
        splitX_ = fxbest;
        splitMinimal_ = SplitMinimal::Low;
        return fxbest - (fxybest - fxbest);
    }
    splitX_ = bxbest;
    splitMinimal_ = SplitMinimal::High;
    return bxbest - (bxybest - bxbest);
}

// The best forward diagonal that made much progress for its cost and ends in 20 matching lines, or the
// lowest int when none qualifies. The box is split where that diagonal's path has got to.
int Diff::heuristicForward(int c, int fmin, int fmax, int fmid, int xoff, int yoff) {
    int best = 0;
    int bestDiag = std::numeric_limits<int>::min();
    for (int d = fmax; d >= fmin; d -= 2) {
        const int dd = d - fmid;
        const int x = fdiag_[d];
        // For c = 201 on the middle diagonal, x must lie more than 1206 lines into the box. The
        // two SNAKE_LIMIT tests keep the walk back from passing the start of the box.
        if ((x - xoff) * 2 - dd > 12 * (c + std::abs(dd)) && x * 2 - dd > best && x - xoff > SNAKE_LIMIT &&
            x - d - yoff > SNAKE_LIMIT) {
            int k = 1;
            while (k <= SNAKE_LIMIT && xvec_[x - k] == yvec_[x - d - k])
                ++k;
            if (k > SNAKE_LIMIT) {
                best = x * 2 - dd;
                bestDiag = d;
                splitX_ = x;
            }
        }
    }
    return bestDiag;
}

// Mirrors heuristicForward from the far corner: the 20 matching lines must start at x and run
// towards the end. splitX_ is set just when a diagonal qualifies.
int Diff::heuristicBackward(int c, int bmin, int bmax, int bmid, int xlim, int ylim) {
    int best = 0;
    int bestDiag = std::numeric_limits<int>::min();
    for (int d = bmax; d >= bmin; d -= 2) {
        const int dd = d - bmid;
        const int x = bdiag_[d];
        if ((xlim - x) * 2 + dd > 12 * (c + std::abs(dd)) && (xlim - x) * 2 + dd > best && xlim - x > SNAKE_LIMIT &&
            ylim - (x - d) > SNAKE_LIMIT) {
            int k = 0;
            while (k < SNAKE_LIMIT && xvec_[x + k] == yvec_[x - d + k])
                ++k;
            if (k == SNAKE_LIMIT) {
                best = (xlim - x) * 2 + dd;
                bestDiag = d;
                splitX_ = x;
            }
        }
    }
    return bestDiag;
}
