/*
 * Checks an AES block cipher against known vectors, against OpenSSL and with input it must refuse.
 * A test first gives the object a key with makeKey(), then passes single 16-byte blocks to
 * encrypt() and decrypt(), which write into an array the caller has already sized. Each test
 * builds its own object, so no key carries over from one to another.
 */
#include "utils/crypt/Rijndael.h"
#include "support/TestMain.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Gives the bytes 00, 01, 02 and so on; 16 bytes end in 0f. A longer key starts with the same
// bytes as a shorter one, which longerKeyArray() relies on.
QByteArray countingKey(int bytes) {
    QByteArray key(bytes, '\0');
    for (int i = 0; i < bytes; ++i) {
        key[i] = char(i);
    }
    return key;
}

// Draws from the caller's generator and moves it on, so key and data made one after the other
// differ.
QByteArray randomBytes(QRandomGenerator& random, int count) {
    QByteArray bytes(count, '\0');
    for (char& b : bytes) {
        b = char(random.bounded(256));
    }
    return bytes;
}

// Reference result: the platform's AES in ECB mode without padding.
QByteArray opensslEcb(const QByteArray& key, const QByteArray& data, bool encrypt) {
    // Any size other than 16 or 24 selects AES-256, so callers must pass keys of 16, 24 or 32
    // bytes.
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_ecb()
                               : key.size() == 24 ? EVP_aes_192_ecb()
                                                  : EVP_aes_256_ecb();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The spare block is there because an EVP update may write up to a block more than it was
    // given.
    QByteArray out(data.size() + 16, '\0');
    int written = 0;
    int last = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // The calls depend on each other in this order, and && stops at the first failure. Padding is
    // switched off before any data goes in: with it, 128 bytes would encrypt to 144, and
    // decrypting random data would fail on the padding check.
    const bool ok = EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, nullptr, encrypt ? 1 : 0) == 1 &&
                    EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1 &&
                    EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(data.constData()),
                                     int(data.size())) == 1 &&
                    EVP_CipherFinal_ex(ctx.get(), o + written, &last) == 1;
    if (!ok) {
        return {};
    }
    // Cuts off the spare block, leaving just the bytes written.
    out.truncate(written + last);
    return out;
}

// Returns a marker text when nothing is thrown, so a missing exception shows up as an ordinary
// mismatch of messages.
QString messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no error>");
}

} // namespace

class RijndaelTest : public QObject {
    Q_OBJECT

private slots:
    void publishedVectors_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        // The three C rows share this block and differ only in key length, so each exercises
        // another key schedule.
        const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        QTest::newRow("C.1 128-bit") << countingKey(16) << plain
                                     << QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
        QTest::newRow("C.2 192-bit") << countingKey(24) << plain
                                     << QByteArray::fromHex("dda97ca4864cdfe06eaf70a0ec0d7191");
        QTest::newRow("C.3 256-bit") << countingKey(32) << plain
                                     << QByteArray::fromHex("8ea2b7ca516745bfeafc49904b496089");
        QTest::newRow("B 128-bit") << QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c")
                                   << QByteArray::fromHex("3243f6a8885a308d313198a2e0370734")
                                   << QByteArray::fromHex("3925841d02dc09fbdc118597196a0b32");
    }
    void publishedVectors() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        Rijndael aes;
        // makeKey() wants bits: a 24-byte key is passed as 192. Without a direction argument the
        // object must serve both encrypt() and decrypt().
        aes.makeKey(key, int(key.size()) * 8);
        QByteArray out(16, '\0');
        aes.encrypt(plain, out);
        QCOMPARE(out.toHex(), cipher.toHex());
        QByteArray back(16, '\0');
        aes.decrypt(out, back);
        QCOMPARE(back.toHex(), plain.toHex());
    }

    // Random keys and blocks against the platform's AES, both directions.
    void agreesWithOpenssl_data() {
        QTest::addColumn<int>("keyBits");
        QTest::newRow("128") << 128;
        QTest::newRow("192") << 192;
        QTest::newRow("256") << 256;
    }
    void agreesWithOpenssl() {
        QFETCH(int, keyBits);
        // A fixed seed makes a failure repeatable, and adding the key size gives each row its own
        // data.
        QRandomGenerator random(quint32(0x5EED0000 + keyBits));
        for (int round = 0; round < 50; ++round) {
            const QByteArray key = randomBytes(random, keyBits / 8);
            const QByteArray data = randomBytes(random, 16 * 8);
            const QByteArray expected = opensslEcb(key, data, true);
            // An empty reference means an OpenSSL call failed; this stops the test before blocks
            // are compared.
            QCOMPARE(expected.size(), data.size());
            Rijndael aes;
            aes.makeKey(key, keyBits);
            QByteArray block(16, '\0');
            for (int i = 0; i < data.size(); i += 16) {
                // ECB treats blocks independently, so block i can be compared with the same slice
                // of the reference.
                aes.encrypt(data.mid(i, 16), block);
                QCOMPARE(block.toHex(), expected.mid(i, 16).toHex());
            }
            // The random data is now taken as ciphertext. Every 16-byte block is a valid one, so
            // decrypt() is tested without relying on encrypt().
            const QByteArray plainFromCipher = opensslEcb(key, data, false);
            for (int i = 0; i < data.size(); i += 16) {
                aes.decrypt(data.mid(i, 16), block);
                QCOMPARE(block.toHex(), plainFromCipher.mid(i, 16).toHex());
            }
        }
    }

    // The stored-password use: one object enciphers with DIR_ENCRYPT, another deciphers with DIR_DECRYPT.
    void separateDirections() {
        const QByteArray key = countingKey(32);
        const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        Rijndael enc;
        enc.makeKey(key, 256, Rijndael::DIR_ENCRYPT);
        QByteArray cipher(16, '\0');
        enc.encrypt(plain, cipher);
        QCOMPARE(cipher.toHex(), QByteArray("8ea2b7ca516745bfeafc49904b496089"));
        Rijndael dec;
        dec.makeKey(key, 256, Rijndael::DIR_DECRYPT);
        QByteArray back(16, '\0');
        dec.decrypt(cipher, back);
        QCOMPARE(back, plain);
    }

    void inPlaceAndLongerArrays() {
        Rijndael aes;
        aes.makeKey(countingKey(16), 128);
        // Twenty bytes, of which only the first 16 may change. Input and output are the same
        // array, so the block must be read before its result is written over it.
        QByteArray block = QByteArray::fromHex("00112233445566778899aabbccddeeff") + QByteArray("tail");
        aes.encrypt(block, block);
        QCOMPARE(block.left(16).toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
        QCOMPARE(block.mid(16), QByteArray("tail"));
        aes.decrypt(block, block);
        QCOMPARE(block.left(16).toHex(), QByteArray("00112233445566778899aabbccddeeff"));
    }

    // Only the first keyBits / 8 bytes of a longer key array count.
    void longerKeyArray() {
        Rijndael aes;
        aes.makeKey(countingKey(32), 128);
        QByteArray out(16, '\0');
        aes.encrypt(QByteArray::fromHex("00112233445566778899aabbccddeeff"), out);
        QCOMPARE(out.toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    }

    // AES-256 runs 14 rounds and AES-128 runs 10, so a round count or round keys left from the
    // first call would change the result.
    void rekeyingReplacesSchedules() {
        Rijndael aes;
        aes.makeKey(countingKey(32), 256);
        aes.makeKey(countingKey(16), 128);
        QByteArray out(16, '\0');
        aes.encrypt(QByteArray::fromHex("00112233445566778899aabbccddeeff"), out);
        QCOMPARE(out.toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    }

    void refusedInput_data() {
        QTest::addColumn<int>("keyBytes");
        QTest::addColumn<int>("keyBits");
        QTest::addColumn<int>("inBytes");
        QTest::addColumn<int>("outBytes");
        QTest::addColumn<QString>("message");
        // The first four rows are refused by makeKey(), the last two by encrypt() after a good
        // key.
        QTest::newRow("64-bit key") << 8 << 64 << 16 << 16 << "Invalid AES key size (64 bits)";
        QTest::newRow("0-bit key") << 16 << 0 << 16 << 16 << "Invalid AES key size (0 bits)";
        QTest::newRow("negative size") << 16 << -128 << 16 << 16 << "Invalid AES key size (-128 bits)";
        // 256 bits need 32 bytes, so 31 is the nearest length that must fail.
        QTest::newRow("short key") << 31 << 256 << 16 << 16 << "AES key holds fewer than 32 bytes";
        QTest::newRow("short input") << 16 << 128 << 15 << 16 << "input block holds fewer than 16 bytes";
        QTest::newRow("short output") << 16 << 128 << 16 << 0 << "output block holds fewer than 16 bytes";
    }
    void refusedInput() {
        QFETCH(int, keyBytes);
        QFETCH(int, keyBits);
        QFETCH(int, inBytes);
        QFETCH(int, outBytes);
        QFETCH(QString, message);
        Rijndael aes;
        QByteArray in(inBytes, 'x');
        QByteArray out(outBytes, '\0');
        // Both calls share one action: the first to throw ends it, and its message is the one
        // compared.
        QCOMPARE(messageOf([&] {
                     aes.makeKey(countingKey(keyBytes), keyBits);
                     aes.encrypt(in, out);
                 }),
                 message);
    }

    // A refused key leaves the earlier key in place.
    void refusedKeyKeepsObject() {
        Rijndael aes;
        aes.makeKey(countingKey(16), 128);
        // The size must be rejected before any of the earlier key's schedule is overwritten; the
        // encryption below shows that it still works.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, aes.makeKey(countingKey(16), 64));
        QByteArray out(16, '\0');
        aes.encrypt(QByteArray::fromHex("00112233445566778899aabbccddeeff"), out);
        QCOMPARE(out.toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    }

    // Using an object that has no key is a std::logic_error, unlike the std::runtime_error for a
    // refused key size.
    void blockWithoutKey() {
        Rijndael aes;
        QByteArray block(16, '\0');
        QVERIFY_THROWS_EXCEPTION(std::logic_error, aes.encrypt(block, block));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, aes.decrypt(block, block));
    }
};

TOLVEX_TEST_MAIN_CORE(RijndaelTest)
#include "RijndaelTest.moc"
