#pragma once

#include <memory>

// One run of an edit script: lines deleted from file 0 and inserted from file 1 at one place. The script
// is a chain; each change owns the rest of it.
class Change {
public:
    Change(int line0, int line1, int deleted, int inserted, std::unique_ptr<Change> link);
    // Frees the chain behind this change one by one: a script of 100,000 changes must not recurse.
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    int line0;    // first line of the change in file 0 (0-based); for an insertion, the lines before it
    int line1;    // the same for file 1
    int deleted;  // lines of file 0 removed
    int inserted; // lines of file 1 inserted
    std::unique_ptr<Change> link;
};
