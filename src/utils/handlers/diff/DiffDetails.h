#pragma once

#include "utils/handlers/diff/Change.h"
#include "utils/handlers/diff/UnaryPredicate.h"

#include <QChar>
#include <QStringList>

#include <optional>
#include <vector>

// Cuts an edit script into hunks and describes each with 1-based line ranges and a kind letter, the
// way a normal difference listing names them ("3c3", "2,4d1", "0a1").
class DiffDetails {
public:
    // One hunk: the range of file 0, the kind ('a', 'd' or 'c'), the range of file 1. A range of one line
    // has no end; an empty range is the number of lines before the insertion point, without end.
    struct HunkRecord {
        int start0 = 0;
        std::optional<int> end0;
        QChar kind;
        int start1 = 0;
        std::optional<int> end1;
        bool operator==(const HunkRecord&) const = default;
        QString toString() const; // "2,3c4" form
    };

    // Walks a script hunk by hunk; a subclass decides where a hunk ends.
    class Base {
    public:
        Base(const QStringList& a, const QStringList& b);
        virtual ~Base() = default;

        // The records of the whole chain, in chain order, hunks that change nothing left out.
        std::vector<HunkRecord> getScriptDetails(Change& script);
        std::optional<HunkRecord> getHunkDetails(const Change& hunk);
        // Fills first0 .. inserts for the hunk that starts at the given change and runs to the chain's end.
        void analyze_hunk(const Change& hunk);
        // The last change of the hunk that starts at the given one.
        virtual Change& hunkfun(Change& hunk) = 0;
        static QChar change_letter(int inserts, int deletes);

        const UnaryPredicate* ignore = nullptr; // not owned
        QStringList file0;
        QStringList file1;
        int first0 = 0, last0 = 0, first1 = 0, last1 = 0;
        int deletes = 0, inserts = 0;

    private:
        bool ignorable(const Change& hunk) const;
    };

    // Every change is a hunk of its own.
    class NormalDetails : public Base {
    public:
        using Base::Base;
        Change& hunkfun(Change& hunk) override { return hunk; }
    };
};
