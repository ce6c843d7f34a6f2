#pragma once

#include "db/BackupFileDB.h"
#include "mqtt/hdrs/MyMqttMessage.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Reads the rows of a backup file in stored order on a thread of its own and hands them over in
// batches, so that a restore publishes while the next rows are read. The file is opened, read and
// closed on that thread only (a database connection belongs to one thread). Rows the file could
// not give have been reported by the file access and are left out; a damaged file ends the reading.
class BackupRowReader {
public:
    BackupRowReader(BackupFileDB& db, int rows);
    ~BackupRowReader();
    BackupRowReader(const BackupRowReader&) = delete;
    BackupRowReader& operator=(const BackupRowReader&) = delete;

    // The next rows; empty once every row was handed over.
    std::vector<BackupRow> next();
    // The number of the row at which the file turned out damaged; 0 while it did not. Final once next()
    // gave no rows.
    int damagedAtRow() const { return damagedAt_.load(); }

private:
    static constexpr size_t BATCH = 512;
    static constexpr size_t BATCHES_AHEAD = 8;

    void read();
    void hand(std::vector<BackupRow>& batch);

    BackupFileDB& db;
    const int rows;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<BackupRow>> ready_;
    bool finished = false;
    std::atomic<bool> stopping_{false};
    std::atomic<int> damagedAt_{0};
    std::thread reader_;
};
