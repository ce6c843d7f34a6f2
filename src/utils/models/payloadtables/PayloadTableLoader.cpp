#include "utils/models/payloadtables/PayloadTableLoader.h"

#include <QElapsedTimer>

bool PayloadTableLoader::loadSome(UserFormatTableModel& model, qint64 budgetMs, int maxRows) {
    if (done_)
        return true;
    QElapsedTimer clock;
    clock.start();
    UserFormatTableModel::RowBatch batch;
    try {
        if (!started_) {
            started_ = true;
            begin(model);
        }
        while (batch.ends.size() < maxRows) {
            const qsizetype before = batch.cells.size();
            if (!nextRow(batch.cells)) {
                batch.cells.resize(before);
                done_ = true;
                break;
            }
            batch.endRow();
            // The clock is read now and then: reading it costs more than a short row.
            if ((batch.ends.size() & 63) == 0 && clock.elapsed() >= budgetMs)
                break;
        }
    } catch (const std::exception& e) {
        // The row being read is left out whole.
        batch.cells.resize(batch.ends.isEmpty() ? 0 : batch.ends.last());
        failure = describe(e);
        done_ = true;
    }
    model.appendRows(std::move(batch));
    return done_;
}

QString PayloadTableLoader::describe(const std::exception& error) const {
    return QString::fromStdString(error.what());
}
