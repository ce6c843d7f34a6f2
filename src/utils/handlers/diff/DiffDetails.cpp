/*
 * Turns a chain of changes into hunk records and their text form. getScriptDetails asks hunkfun
 * where each hunk ends, cuts it off and passes it to getHunkDetails, which has analyze_hunk fill
 * the range and count members and then builds the record from them. Those members hold the latest
 * hunk analyzed, so they are overwritten as the walk goes on.
 */
#include "utils/handlers/diff/DiffDetails.h"

#include <memory>

namespace {
// 1-based range of a side: one number for a single line, or the lines before the point when empty.
void range(int first, int last, int& start, std::optional<int>& end) {
    // Takes 0-based inclusive bounds: 1 and 3 give "2,4", 2 and 2 give "3", and the empty range 3
    // and 2 gives "3", the lines before it.
    if (last > first) {
        start = first + 1;
        end = last + 1;
    } else {
        start = last + 1;
        end.reset();
    }
}

QString side(int start, const std::optional<int>& end) {
    return end ? QStringLiteral("%1,%2").arg(start).arg(*end) : QString::number(start);
}
} // namespace

QString DiffDetails::HunkRecord::toString() const {
    return side(start0, end0) + kind + side(start1, end1);
}

DiffDetails::Base::Base(const QStringList& a, const QStringList& b) : file0(a), file1(b) {}

std::vector<DiffDetails::HunkRecord> DiffDetails::Base::getScriptDetails(Change& script) {
    std::vector<HunkRecord> records;
    for (Change* next = &script; next;) {
        Change& last = hunkfun(*next);
        // The hunk is cut off from the rest while it is described, then joined again.
        std::unique_ptr<Change> rest = std::move(last.link);
        std::optional<HunkRecord> record = getHunkDetails(*next);
        // Must come before the step to the next change, which reads this link.
        last.link = std::move(rest);
        if (record)
            records.push_back(*record);
        next = last.link.get();
    }
    return records;
}

std::optional<DiffDetails::HunkRecord> DiffDetails::Base::getHunkDetails(const Change& hunk) {
    analyze_hunk(hunk);
    // Zero counts also come from a hunk whose lines are all ignorable.
    if (deletes == 0 && inserts == 0)
        return std::nullopt;
    HunkRecord record;
    range(first0, last0, record.start0, record.end0);
    record.kind = change_letter(inserts, deletes);
    range(first1, last1, record.start1, record.end1);
    return record;
}

void DiffDetails::Base::analyze_hunk(const Change& hunk) {
    const Change* last = &hunk;
    deletes = 0;
    inserts = 0;
    for (const Change* c = &hunk; c; c = c->link.get()) {
        deletes += c->deleted;
        inserts += c->inserted;
        last = c;
    }
    // The start comes from the first change and the end from the last, so a hunk of several
    // changes needs an ascending chain. A pure insertion at line0 = 3 gives last0 = 2, which range
    // treats as empty.
    first0 = hunk.line0;
    first1 = hunk.line1;
    last0 = last->line0 + last->deleted - 1;
    last1 = last->line1 + last->inserted - 1;
    if (ignore && ignorable(hunk)) {
        deletes = 0;
        inserts = 0;
    }
}

// One line, deleted or inserted, that the predicate rejects is enough to keep the whole hunk.
bool DiffDetails::Base::ignorable(const Change& hunk) const {
    for (const Change* c = &hunk; c; c = c->link.get()) {
        for (int i = c->line0; i < c->line0 + c->deleted; ++i)
            if (!ignore->execute(file0.at(i)))
                return false;
        for (int i = c->line1; i < c->line1 + c->inserted; ++i)
            if (!ignore->execute(file1.at(i)))
                return false;
    }
    return true;
}

QChar DiffDetails::Base::change_letter(int inserts, int deletes) {
    // With both counts zero this gives 'd', but getHunkDetails returns before asking in that case.
    if (inserts == 0)
        return QLatin1Char('d');
    if (deletes == 0)
        return QLatin1Char('a');
    return QLatin1Char('c');
}
