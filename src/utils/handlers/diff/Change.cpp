/*
 * Builds a link of the chain and takes the chain apart in a loop.
 */
#include "utils/handlers/diff/Change.h"

#include <utility>

Change::Change(int line0, int line1, int deleted, int inserted, std::unique_ptr<Change> link)
    : line0(line0), line1(line1), deleted(deleted), inserted(inserted), link(std::move(link)) {}

Change::~Change() {
    while (link) {
        // Emptying link->link first means the change freed next has no chain left to destroy.
        std::unique_ptr<Change> rest = std::move(link->link);
        link = std::move(rest);
    }
}
