// Enciphering of the stored passwords of BrokerInfoDB.
#include "db/BrokerInfoDB.h"

#include "db/BrokerTokenFile.h"
#include "utils/crypt/Rijndael.h"
#include "utils/handlers/Base64Coder.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StringUtils.h"
#include "utils/handlers/SystemUtils.h"

#include <QFileInfo>

#include <stdexcept>

namespace {
// The two lengths describe the same key: 32 bytes of 8 bits are 256 bits.
constexpr int KEY_LENGTH = 32;
constexpr int KEY_BITS = 256;
// Eight blocks of 16 bytes make up the 128 bytes of MAX_PASSWORD_BYTES; these values have to
// change together.
constexpr int CURRENT_BLOCKS = 8;
constexpr int OLDER_BLOCKS = 2;
// Two blocks are 32 bytes, which Base64 writes as 44 characters.
constexpr int OLDER_FORM_LENGTH = 44;
} // namespace

// The key is the first 32 characters of the user name followed by TOKEN: a 5-character name leaves
// room for 27 characters of TOKEN. Another user name, another TOKEN or another joining order gives
// another key, and passwords stored before can no longer be read. TOKEN is loaded once and kept
// for the life of the object.
QByteArray BrokerInfoDB::passwordKey(bool forReading) {
    if (TOKEN.isEmpty()) {
        const BrokerTokenFile tokenFile(QFileInfo(dbURL).absolutePath());
        if (forReading && !tokenFile.exists())
            throw std::runtime_error("there is no password key setting beside the broker database");
        TOKEN = tokenFile.loadOrCreate();
    }
    const QString joined = SystemUtils::getSystemUserName() + TOKEN;
    return joined.left(KEY_LENGTH).toUtf8();
}

// A blank password never reaches the cipher, so storing it needs no key setting.
QString BrokerInfoDB::storedPassword(const QString& password) {
    const QString trimmed = password.trimmed();
    return trimmed.isEmpty() ? QString(QLatin1String("")) : encryptPassword(trimmed);
}

QString BrokerInfoDB::encryptPassword(const QString& text) {
    const QString trimmed = text.trimmed();
    // The limit counts UTF-8 bytes, not characters: 100 letters of two bytes each make 200 bytes
    // and are refused.
    if (trimmed.toUtf8().size() > MAX_PASSWORD_BYTES)
        throw std::invalid_argument("The password is too long: a stored password holds at most 128 bytes.");
    // Padding counts characters, so text with multi-byte letters can come out longer than 128
    // bytes; the cut then removes only padding, because the text itself was found to fit. Reading
    // trims the padding off again.
    const QByteArray plain =
        StringUtils::padRight(trimmed, QStringLiteral(" "), MAX_PASSWORD_BYTES).toUtf8().left(MAX_PASSWORD_BYTES);
    Rijndael cipher;
    cipher.makeKey(passwordKey(false), KEY_BITS, Rijndael::DIR_ENCRYPT);
    QByteArray enciphered(MAX_PASSWORD_BYTES, '\0');
    // Each block is enciphered by itself, as decipherBlocks() expects: k = 3 handles bytes 48 to
    // 63.
    for (int k = 0; k < CURRENT_BLOCKS; ++k) {
        QByteArray in = plain.mid(k * Rijndael::BLOCK_SIZE, Rijndael::BLOCK_SIZE);
        QByteArray out(Rijndael::BLOCK_SIZE, '\0');
        cipher.encrypt(in, out);
        enciphered.replace(k * Rijndael::BLOCK_SIZE, Rijndael::BLOCK_SIZE, out);
    }
    return Base64Coder::encode(enciphered);
}

// The length alone tells the two forms apart: 128 enciphered bytes give 172 Base64 characters,
// never 44.
std::optional<QString> BrokerInfoDB::decryptPassword(const QString& stored) {
    if (stored.size() == OLDER_FORM_LENGTH)
        return decryptPassword32(stored);
    return decipherBlocks(stored, CURRENT_BLOCKS);
}

std::optional<QString> BrokerInfoDB::decryptPassword32(const QString& stored) {
    return decipherBlocks(stored, OLDER_BLOCKS);
}

// Gives nothing for a value that is not Base64 or too short for its form.
std::optional<QString> BrokerInfoDB::decipherBlocks(const QString& stored, int blocks) {
    QByteArray bytes;
    try {
        bytes = Base64Coder::decode(stored);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    const int length = blocks * Rijndael::BLOCK_SIZE;
    if (bytes.size() < length)
        return std::nullopt;
    Rijndael cipher;
    cipher.makeKey(passwordKey(true), KEY_BITS, Rijndael::DIR_DECRYPT);
    QByteArray plain(length, '\0');
    for (int k = 0; k < blocks; ++k) {
        QByteArray in = bytes.mid(k * Rijndael::BLOCK_SIZE, Rijndael::BLOCK_SIZE);
        QByteArray out(Rijndael::BLOCK_SIZE, '\0');
        cipher.decrypt(in, out);
        plain.replace(k * Rijndael::BLOCK_SIZE, Rijndael::BLOCK_SIZE, out);
    }
    // One decoding of the whole buffer, so a character whose bytes straddle two blocks stays whole.
    return QString::fromUtf8(plain).trimmed();
}

// Keeps one unreadable password from failing the whole profile. A malformed value (no result) and
// a missing key setting (an exception) both end in the log line below, which names the column and
// the profile.
QString BrokerInfoDB::readPassword(const QString& stored, const QString& profileName, const char* column) {
    if (stored.trimmed().isEmpty())
        return QString(QLatin1String(""));
    try {
        if (const std::optional<QString> password = decryptPassword(stored))
            return *password;
    } catch (const std::exception& e) {
        Logger::log(QStringLiteral("Error: ") + QString::fromStdString(e.what()));
    }
    Logger::log(QStringLiteral("Error: the stored %1 of broker profile '%2' cannot be deciphered; it is read as empty.")
                    .arg(QLatin1String(column), profileName));
    return QString(QLatin1String(""));
}
