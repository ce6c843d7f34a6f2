#pragma once

#include "utils/handlers/IOException.h"

#include <QByteArray>
#include <QString>

// Writes a whole file so that a failure leaves the old one whole: the bytes go to a temporary file beside
// it, which then takes the file's name. A folder that refuses the temporary file while the file itself
// may be written is told apart (FolderRefused), so the caller can offer the in-place write instead.
class SafeSave {
public:
    SafeSave() = delete;

    class FolderRefused : public IOException {
    public:
        FolderRefused(const QString& path, const QString& folder, const QString& reason)
            : IOException(path + QStringLiteral(" (") + reason + u')'), path_(path), folder_(folder), reason_(reason) {}
        const QString& path() const { return path_; }
        const QString& folder() const { return folder_; }
        const QString& reason() const { return reason_; }

    private:
        QString path_, folder_, reason_;
    };

    // Throws FolderRefused, or IOException for any other failure.
    static void save(const QString& path, const QByteArray& bytes);
    // Over the file itself, which keeps its owner, mode and links; a failure part way leaves it incomplete.
    static void saveInPlace(const QString& path, const QByteArray& bytes);
};
