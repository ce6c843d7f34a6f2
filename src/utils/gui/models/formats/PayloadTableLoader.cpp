/*
 * Loads a table in slices: each loadSome call gathers rows until the row limit, the time budget or
 * the end of the data, appends them to the model and returns whether loading is over. An exception
 * also ends the loading, with its text kept in failure.
 */
#include "utils/gui/models/formats/PayloadTableLoader.h"

#include <QElapsedTimer>

bool PayloadTableLoader::loadSome(UserFormatTableModel& model, qint64 budgetMs, int maxRows) {
    if (done)
        return true;
    QElapsedTimer clock;
    clock.start();
    QList<UserFormatTableModel::Row> batch;
    try {
        if (!started) {
            started = true;
            begin(model);
        }
        UserFormatTableModel::Row row;
        // The time budget is tested at 64, 128, 192 rows and so on, so a slice can overrun it by
        // the rows in between.
        while (batch.size() < maxRows) {
            if (!nextRow(row)) {
                done = true;
                break;
            }
            batch.append(std::move(row));
            row = {};
            // The clock is read now and then: reading it costs more than a short row.
            if ((batch.size() & 63) == 0 && clock.elapsed() >= budgetMs)
                break;
        }
    } catch (const std::exception& e) {
        failure = describe(e);
        done = true;
    }
    // Outside the try block, so rows gathered before an exception still reach the model.
    model.appendRows(std::move(batch));
    return done;
}

QString PayloadTableLoader::describe(const std::exception& error) const {
    return QString::fromStdString(error.what());
}
