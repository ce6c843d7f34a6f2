#pragma once

#include <QString>

// The broker store's TOKEN setting: a random 32-character text that takes part in the key of the
// stored passwords. It is made on first use and kept in a file of the settings directory that only
// the user may read; the same value must stay in force for the stored passwords to be read back.
class BrokerTokenFile {
public:
    static constexpr const char* FILE_NAME = "BrokerInfo.token";
    static constexpr int TOKEN_LENGTH = 32;

    explicit BrokerTokenFile(const QString& directory);

    QString path() const { return filePath_; }
    bool exists() const;

    // The stored token; made and stored first when there is none. Throws std::runtime_error when the
    // file cannot be read, written or holds no valid token (a damaged token is never replaced, since
    // that would make every stored password unreadable).
    QString loadOrCreate() const;

private:
    QString read() const;
    bool createExclusive(const QString& token) const;

    QString filePath_;
};
