/*
 * Passes rows from the reading thread to the caller of next() through a queue under one mutex and
 * one condition variable. A queue of 8 batches holds the reader back, and an empty one holds the
 * caller until a batch or the end arrives. The destructor stops and joins the reader, so the
 * database object must outlive this one.
 */
#include "mqttcmn/BackupRowReader.h"

// The thread starts right here; reader_ is declared last, so the members it uses already exist.
BackupRowReader::BackupRowReader(BackupFileDB& db, int rows) : db(db), rows(rows), reader_([this] { read(); }) {}

BackupRowReader::~BackupRowReader() {
    {
        // Without the lock, hand() could miss the wake-up between its test and its wait, and
        // join() would hang.
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    reader_.join();
}

std::vector<BackupRow> BackupRowReader::next() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty() || finished; });
    if (ready_.empty())
        return {};
    std::vector<BackupRow> batch = std::move(ready_.front());
    ready_.pop_front();
    changed_.notify_all();
    return batch;
}

void BackupRowReader::read() {
    db.openDBReadOnly();
    db.handlePrepareForSelect();
    std::vector<BackupRow> batch;
    for (int i = 0; i < rows; ++i) {
        auto row = db.getNextRow(i);
        if (row) {
            batch.push_back(std::move(*row));
        } else if (db.isDamaged()) {
            // The rows read before the damage are handed over; nothing after it can be trusted.
            damagedAt_ = i + 1;
            hand(batch);
            break;
        }
        if (batch.size() == BATCH || i == rows - 1)
            hand(batch);
        if (stopping_)
            break;
    }
    db.closeDB();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        finished = true;
    }
    changed_.notify_all();
}

void BackupRowReader::hand(std::vector<BackupRow>& batch) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return ready_.size() < BATCHES_AHEAD || stopping_; });
    if (!batch.empty())
        ready_.push_back(std::move(batch));
    batch.clear();
    lock.unlock();
    changed_.notify_all();
}
