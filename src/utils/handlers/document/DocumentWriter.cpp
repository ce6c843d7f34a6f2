/*
 * Holds what the document formats share: creating the output file, numbering the headings, and
 * writing bytes with a failure turned into an exception.
 */
#include "utils/handlers/document/DocumentWriter.h"

#include "utils/handlers/document/DocumentException.h"

#include <cerrno>

DocumentWriter::DocumentWriter(const QString& path) : file(path) {
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const int error = errno; // before anything else can set it
        throw DocumentFileNotFound(path + QStringLiteral(" (") + file.errorString() + QStringLiteral(")"), error);
    }
}

QString DocumentWriter::chapterHeading(const DocChapter& chapter) {
    return QStringLiteral("%1. %2").arg(chapter.number).arg(chapter.title.text);
}

QString DocumentWriter::sectionHeading(const DocChapter& chapter, int index) {
    // The title goes in last, so a %1 in its text is not taken for a place marker. Index 0 in
    // chapter 3 gives "3.1. ".
    return QStringLiteral("%1.%2. %3").arg(chapter.number).arg(index + 1).arg(chapter.sections[index].title.text);
}

void DocumentWriter::writeBytes(const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size())
        throw DocumentException(file.fileName() + QStringLiteral(": ") + file.errorString());
}

void DocumentWriter::finishFile() {
    if (!file.isOpen())
        return;
    // close() ignores errors from its own flush, so a full disk would go unnoticed without this
    // check.
    if (!file.flush())
        throw DocumentException(file.fileName() + QStringLiteral(": ") + file.errorString());
    file.close();
}
