#include "mqttcmn/BackupRowReader.h"

BackupRowReader::BackupRowReader(BackupFileDB& db, int rows) : db(db), rows(rows), reader([this] { read(); }) {}

BackupRowReader::~BackupRowReader() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    reader.join();
}

std::vector<MyMqttMessage> BackupRowReader::next() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return !ready.empty() || finished; });
    if (ready.empty())
        return {};
    std::vector<MyMqttMessage> batch = std::move(ready.front());
    ready.pop_front();
    changed.notify_all();
    return batch;
}

void BackupRowReader::read() {
    db.openDBReadOnly();
    db.handlePrepareForSelect();
    std::vector<MyMqttMessage> batch;
    for (int i = 0; i < rows; ++i) {
        if (auto record = db.getNextMessage(i))
            batch.push_back(std::move(*record));
        if (batch.size() == BATCH || i == rows - 1)
            hand(batch);
        if (stopping)
            break;
    }
    db.closeDB();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    changed.notify_all();
}

void BackupRowReader::hand(std::vector<MyMqttMessage>& batch) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return ready.size() < BATCHES_AHEAD || stopping; });
    if (!batch.empty())
        ready.push_back(std::move(batch));
    batch.clear();
    lock.unlock();
    changed.notify_all();
}
