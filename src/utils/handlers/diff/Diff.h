#pragma once

#include "utils/handlers/diff/Change.h"
#include "utils/handlers/diff/File_Data.h"
#include "utils/handlers/diff/ForwardScript.h"
#include "utils/handlers/diff/ReverseScript.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

// One comparison of two line arrays (file 0 and file 1) into an edit script: lines are numbered by
// equivalence class, lines that cannot match are set aside, a middle-snake search (divide and conquer)
// marks the rest, and change boundaries are slid to a stable place. Runs wholly on the caller's thread;
// another thread may raise the cancel flag, which the search polls.
class Diff {
public:
    Diff(const QStringList& a, const QStringList& b);

    // The first change of the script, ascending (reverse false) or descending; none when equal.
    // Throws DiffCancelled when the cancel flag was raised during the search.
    std::unique_ptr<Change> diff_2(bool reverse);
    std::unique_ptr<Change> diff(const ScriptBuilder& builder);

    // The flag is read, never written; it must outlive the comparison.
    void setCancelFlag(const std::atomic<bool>* cancel) { cancel_ = cancel; }

    bool heuristic = false;   // stop early at a promising diagonal on costly searches
    bool no_discards = false; // keep every line for the search (minimal script)
    bool minimal = false;     // no cost limit on the search: the shortest script, however long it takes
    bool inhibit = false;     // skip boundary shifting

    int equiv_max = 1;
    int cost = 0;
    std::array<File_Data, 2> filevec;

    static const ForwardScript forwardScript;
    static const ReverseScript reverseScript;

private:
    static std::array<File_Data, 2> numberLines(const QStringList& a, const QStringList& b, int& equivMax);
    void discard_confusing_lines();
    void compareseq(int xoff, int xlim, int yoff, int ylim, bool findMinimal);
    // The diagonal of a middle snake of the box; splitX_ gets the x at which the box is split there.
    // Unless findMinimal, a search costing too much is cut short at the diagonal that got furthest, and
    // splitMinimal_ says which half must then be searched without a limit.
    int diag(int xoff, int xlim, int yoff, int ylim, bool findMinimal);
    int cutShort(int xoff, int xlim, int yoff, int ylim, int fmin, int fmax, int bmin, int bmax);
    int heuristicForward(int c, int fmin, int fmax, int fmid, int xoff, int yoff);
    int heuristicBackward(int c, int bmin, int bmax, int bmid, int xlim, int ylim);
    void checkCancel() const;

    const int* xvec_ = nullptr;
    const int* yvec_ = nullptr;
    std::vector<int> fdiagStore_;
    std::vector<int> bdiagStore_;
    int* fdiag_ = nullptr; // indexed by diagonal, offset ny + 1
    int* bdiag_ = nullptr;
    int splitX_ = 0;
    enum class SplitMinimal { Neither, Low, High } splitMinimal_ = SplitMinimal::Neither;
    int tooExpensive_ = 0;
    const std::atomic<bool>* cancel_ = nullptr;
};
