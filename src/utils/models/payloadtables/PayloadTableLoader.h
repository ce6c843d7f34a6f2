#pragma once

#include "utils/models/payloadtables/UserFormatTableModel.h"

#include <QString>

#include <exception>

// Reads a payload into a viewer's table a slice at a time, so the first rows show at once and the window
// stays responsive while a large payload is read. Bad data ends the reading: the rows read so far stay
// and getFailure says why.
class PayloadTableLoader {
public:
    virtual ~PayloadTableLoader() = default;

    // Reads rows into the model until the payload ends, maxRows rows are read or budgetMs milliseconds
    // have passed; true once nothing is left to read (also after a failure).
    bool loadSome(UserFormatTableModel& model, qint64 budgetMs, int maxRows);
    bool isDone() const { return done_; }
    // Why the reading stopped before the end, fit to show; empty while nothing failed.
    const QString& getFailure() const { return failure; }
    // Something the user should know about data read in full (for example records shorter than a layout).
    virtual QString getNote() const { return {}; }
    // Records of the payload read so far, the dropped first one included.
    qsizetype getRecordCount() const { return records_; }

protected:
    // Sets the model's names and types; may read the first record.
    virtual void begin(UserFormatTableModel& model) = 0;
    // Appends the next row's cells; false at the end. Throws on data it cannot read.
    virtual bool nextRow(QList<QVariant>& cells) = 0;
    virtual QString describe(const std::exception& error) const;

    qsizetype records_ = 0;

private:
    bool started_ = false;
    bool done_ = false;
    QString failure;
};
