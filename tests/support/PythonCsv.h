#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QtDebug>

namespace tolvex::test {

// Every file below root as Python's csv module reads it: path relative to root -> list of rows, each a
// list of fields. An independent reader, so a quoting or line-end fault of ours cannot hide itself.
inline QJsonObject readCsvWithPython(const QString& root) {
    const QString script = QStringLiteral("import csv, json, os, sys\n"
                                          "out = {}\n"
                                          "for d, _, files in os.walk(sys.argv[1]):\n"
                                          "    for f in files:\n"
                                          "        p = os.path.join(d, f)\n"
                                          "        with open(p, newline='', encoding='utf-8') as h:\n"
                                          "            out[os.path.relpath(p, sys.argv[1])] = list(csv.reader(h))\n"
                                          "print(json.dumps(out))\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, root});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        qWarning() << python.readAllStandardError();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

inline QStringList csvRowOf(const QJsonValue& row) {
    QStringList out;
    for (const QJsonValue& v : row.toArray())
        out << v.toString();
    return out;
}

} // namespace tolvex::test
