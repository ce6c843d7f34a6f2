#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tolvex::test {

// Asks GnuCOBOL where the items of a copybook lie: a generated program COPYs the copybook and prints the
// offset (from the start of the record) and the byte length of each reference. Binary items are sized
// 2, 4 or 8 bytes by their digits, as on the mainframe.
class CobolProbe {
public:
    struct Place {
        int offset = -1;
        int length = -1;
    };

    // record: the name of the 01 item to measure from; when the copybook has no 01 level, wrapRecord
    // puts it under "01 WRAP-REC." and record is ignored.
    CobolProbe(QString copybookText, bool freeForm, QString record, bool wrapRecord = false);

    // References as the program writes them: "CUST-ID", "T-B(2)", "X(1 2)". Empty on failure (see error()).
    std::vector<Place> places(const QStringList& references);
    // The record bytes after the program ran the given MOVE statements ("MOVE 12 TO CNT").
    QByteArray record(const QStringList& statements);
    int recordLength();

    const QString& error() const { return error_; }

private:
    QString run(const QString& procedure);
    QString program(const QString& procedure) const;
    QString recordName() const { return wrap_ ? QStringLiteral("WRAP-REC") : record_; }

    QString copybook_;
    bool free_;
    QString record_;
    bool wrap_;
    QString error_;
};

} // namespace tolvex::test
