#pragma once

#include <QString>

// What a DOM tree does not hold of the text it was read from but a written document must keep: the
// declaration's standalone flag, and the document type declaration as it stood (internal subset
// included), with the number of the document's nodes before it. (The reader takes version 1.0 only.)
struct XmlProlog {
    QString standalone; // "yes", "no", or empty when the declaration gave none
    QString doctype;    // "<!DOCTYPE ...>", or empty
    int doctypeAt = 0;

    // The declaration to write, naming UTF-8 (XmlDeclaration then names the bytes' own encoding).
    QString declaration() const {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"") +
               (standalone.isEmpty() ? QString() : QStringLiteral(" standalone=\"") + standalone + u'"') +
               QStringLiteral("?>\n");
    }
};
