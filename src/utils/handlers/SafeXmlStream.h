#pragma once

#include "utils/handlers/XmlParseError.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

// The token stream under every read of outside XML: never fetches an external entity or type definition,
// refuses a document whose entities (general or parameter) would expand beyond the bounds before anything
// is expanded, whatever its encoding, and refuses nesting deeper than the bound. Not namespace-aware.
// Every failure is an XmlParseError (docs/xml-reading.md).
class SafeXmlStream {
public:
    // Characters that entity references may add to a document in total.
    static constexpr qint64 MAX_ENTITY_EXPANSION = 16 * 1024 * 1024;
    // Characters a single entity may stand for.
    static constexpr qint64 MAX_ENTITY_SIZE = 1024 * 1024;
    // Elements nested in each other.
    static constexpr int MAX_DEPTH = 2048;

    // The input must outlive the stream: the entity bound is counted on it.
    explicit SafeXmlStream(const QByteArray& data);
    explicit SafeXmlStream(const QString& text);
    SafeXmlStream(const SafeXmlStream&) = delete;
    SafeXmlStream& operator=(const SafeXmlStream&) = delete;

    bool atEnd() const { return reader_.atEnd(); }
    // The next token once the bounds have been checked for it.
    QXmlStreamReader::TokenType readNext();
    // Elements open after the current token (a start tag counts itself, an end tag no longer does).
    int depth() const { return depth_; }
    const QXmlStreamReader& reader() const { return reader_; }

    [[noreturn]] void fail(const QString& message) const;

private:
    void configure();
    void checkParameterEntities() const;
    void checkEntities() const;
    void spend(qint64 characters);

    QXmlStreamReader reader_;
    QString decoded_; // input in any encoding but UTF-8, decoded so that the entity check can scan it
    const QByteArray* bytes_ = nullptr;
    const QString* text_ = nullptr;
    int depth_ = 0;
    // Characters still allowed out beyond the input's own size: what entities and attribute defaults of
    // the type definition add.
    qint64 outputLeft_ = 0;
};
