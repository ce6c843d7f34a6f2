#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What an XML document was read from, and the bytes it becomes again: the very bytes it came from while
// the document written out equals what it was right after reading (so declaration, comments, CDATA,
// processing instructions and DOCTYPE stay as they were); otherwise the document in the source's own
// encoding by the payload text rule, under a declaration that names that encoding.
class XmlSourceBytes {
public:
    XmlSourceBytes() = default;
    // Bytes decoded by the payload text rule.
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
    QString text_;
    QString readBack_;
};
