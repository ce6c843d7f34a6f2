#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>

#include <optional>

// What an XML document was read from, and the bytes it becomes again: the very bytes it came from while
// the document written out equals what it was right after reading (so declaration, comments, CDATA,
// processing instructions and DOCTYPE stay as they were); otherwise the document in the source's own
// encoding, under a declaration that names that encoding. UTF-16 and UTF-32 are known by their byte order
// mark or the form of the first "<" and are written back in the same form, mark and all; other bytes
// follow the payload text rule.
class XmlSourceBytes {
public:
    XmlSourceBytes() = default;
    explicit XmlSourceBytes(QByteArray bytes);
    // Text that came without bytes: it is written as UTF-8.
    static XmlSourceBytes ofText(const QString& text);

    const QString& text() const { return text_; }
    // The document as written right after it was read.
    void setReadBack(const QString& serialized) { readBack_ = serialized; }
    bool unchanged(const QString& serialized) const { return serialized == readBack_; }
    QByteArray bytesFor(const QString& serialized) const;

private:
    std::optional<QByteArray> bytes_;
    bool utf8_ = true;
    std::optional<QStringConverter::Encoding> wide_; // UTF-16 or UTF-32, when the bytes are
    bool mark_ = false;                              // whether they began with a byte order mark
    QString text_;
    QString readBack_;
};
