#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Reads the parameter entities of a document's internal subset from the raw text, before the stream
// reader sees it: the reader expands their references while it reads the type definition, so a bound
// must be known first. Only what matters for that is read: each internal parameter entity's value (with
// its character references resolved, since "&#37;" makes a reference of the value) and the references
// that stand between the declarations. A malformed prolog yields what was read up to there; the reader
// refuses such a document anyway.
class InternalSubsetScan {
public:
    QList<QPair<QString, QString>> parameterEntities; // name, value
    QStringList references;

    static InternalSubsetScan of(const QByteArray& utf8);
    static InternalSubsetScan of(const QString& text);
};
