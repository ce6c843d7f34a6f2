/*
 * Measures a COBOL record by compiling and running a small program around its copybook. The public
 * queries each build PROCEDURE DIVISION statements, which program() wraps with the declarations
 * and run() compiles with cobc in a temporary directory; the printed text is then parsed or
 * returned as bytes. Every query compiles anew and replaces the stored error, so read error()
 * before the next one.
 */
#include "support/CobolProbe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tolvex::test {

CobolProbe::CobolProbe(QString copybookText, bool freeForm, QString record, bool wrapRecord)
    : copybook_(std::move(copybookText)), free_(freeForm), record_(std::move(record)), wrap_(wrapRecord) {}

QString CobolProbe::program(const QString& procedure) const {
    // Every line starts in column 8 and stays short, so it reads the same in fixed and free form.
    QString text = QStringLiteral("       IDENTIFICATION DIVISION.\n"
                                  "       PROGRAM-ID. PROBE.\n"
                                  "       DATA DIVISION.\n"
                                  "       WORKING-STORAGE SECTION.\n");
    // Gives a copybook without an 01 level a group to hang under, so that offsets have a record to
    // start from.
    if (wrap_)
        text += QStringLiteral("       01 WRAP-REC.\n");
    // The REDEFINES items view each pointer's bytes as a native binary number, which lets COMPUTE
    // subtract two addresses.
    text += QStringLiteral("       COPY \"book.cpy\".\n"
                           "       01 PRB-P0 USAGE POINTER.\n"
                           "       01 PRB-P0-N REDEFINES PRB-P0 PIC S9(18) COMP-5.\n"
                           "       01 PRB-P1 USAGE POINTER.\n"
                           "       01 PRB-P1-N REDEFINES PRB-P1 PIC S9(18) COMP-5.\n"
                           "       01 PRB-OFS PIC 9(9).\n"
                           "       01 PRB-LEN PIC 9(9).\n"
                           "       PROCEDURE DIVISION.\n");
    // Must precede the caller's statements: places() subtracts this base address from each item's
    // address.
    text += QStringLiteral("           SET PRB-P0 TO ADDRESS OF %1\n").arg(recordName());
    return text + procedure + QStringLiteral("           STOP RUN.\n");
}

// Returns an empty string on failure, but also when the program prints nothing; only error() tells
// the two apart.
QString CobolProbe::run(const QString& procedure) {
    error_.clear();
    const QString cobc = QStandardPaths::findExecutable(QStringLiteral("cobc"));
    if (cobc.isEmpty()) {
        error_ = QStringLiteral("cobc is not installed");
        return {};
    }
    // Lives until the function returns, so sources and executable exist for both processes and are
    // removed on every exit path.
    QTemporaryDir dir;
    const auto put = [&](const QString& name, const QString& text) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    };
    if (!put(QStringLiteral("book.cpy"), copybook_) || !put(QStringLiteral("probe.cob"), program(procedure))) {
        error_ = QStringLiteral("cannot write the probe files");
        return {};
    }
    QProcess compile;
    compile.setWorkingDirectory(dir.path());
    QStringList args{QStringLiteral("-x"), QStringLiteral("-fbinary-size=2-4-8"), QStringLiteral("-o"),
                     QStringLiteral("probe"), QStringLiteral("probe.cob")};
    if (free_)
        args.prepend(QStringLiteral("-free"));
    compile.start(cobc, args);
    if (!compile.waitForFinished(60000) || compile.exitCode() != 0) {
        error_ = QString::fromUtf8(compile.readAllStandardError() + compile.readAllStandardOutput());
        return {};
    }
    QProcess probe;
    probe.setWorkingDirectory(dir.path());
    probe.start(dir.filePath(QStringLiteral("probe")), {});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        error_ = QString::fromUtf8(probe.readAllStandardError());
        return {};
    }
    // Latin-1 maps each byte to one character, so record() can turn the text back into the same
    // bytes.
    return QString::fromLatin1(probe.readAllStandardOutput());
}

std::vector<CobolProbe::Place> CobolProbe::places(const QStringList& references) {
    QString procedure;
    // An item 12 bytes into the record and 5 long prints "000000012 000000005", which is read back
    // as {12, 5}.
    for (const QString& ref : references)
        procedure += QStringLiteral("           SET PRB-P1 TO ADDRESS OF %1\n"
                                    "           COMPUTE PRB-OFS = PRB-P1-N - PRB-P0-N\n"
                                    "           MOVE LENGTH OF %1 TO PRB-LEN\n"
                                    "           DISPLAY PRB-OFS \" \" PRB-LEN\n")
                         .arg(ref);
    const QStringList lines = run(procedure).split(u'\n', Qt::SkipEmptyParts);
    std::vector<Place> result;
    for (const QString& line : lines) {
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2)
            result.push_back({parts[0].toInt(), parts[1].toInt()});
    }
    return result;
}

int CobolProbe::recordLength() {
    const QString out = run(QStringLiteral("           MOVE LENGTH OF %1 TO PRB-LEN\n"
                                           "           DISPLAY PRB-LEN\n")
                                .arg(recordName()));
    // The length is printed with leading zeros, which toInt() accepts as decimal: "000000080"
    // gives 80.
    return out.isEmpty() ? -1 : out.trimmed().toInt();
}

QByteArray CobolProbe::record(const QStringList& statements) {
    // Gives the named fields a defined start, zeros or spaces by type, before the statements set
    // some of them.
    QString procedure = QStringLiteral("           INITIALIZE %1\n").arg(recordName());
    // The indent takes 11 columns, so in fixed form a statement has 61 characters before column 72
    // ends the line.
    for (const QString& statement : statements)
        procedure += QStringLiteral("           ") + statement + u'\n';
    // A group is displayed as its raw bytes.
    procedure += QStringLiteral("           DISPLAY %1 WITH NO ADVANCING\n").arg(recordName());
    return run(procedure).toLatin1();
}

} // namespace tolvex::test
