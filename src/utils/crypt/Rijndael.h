#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

// The AES block cipher (128-bit blocks; 128-, 192- or 256-bit keys) in its 32-bit table form. One object
// holds the key schedules of one key and is used by one thread at a time; the tables are shared and
// read-only. Blocks are enciphered on their own: chaining and padding are the caller's business.
class Rijndael {
public:
    static constexpr int DIR_ENCRYPT = 1;
    static constexpr int DIR_DECRYPT = 2;
    static constexpr int DIR_BOTH = 3;
    static constexpr int BLOCK_BITS = 128;
    static constexpr int BLOCK_SIZE = 16;

    // The S-box, two bytes per character, the high byte first.
    static constexpr char16_t SS[] = u"\x637C\x777B\xF26B\x6FC5\x3001\x672B\xFED7\xAB76"
                                     u"\xCA82\xC97D\xFA59\x47F0\xADD4\xA2AF\x9CA4\x72C0"
                                     u"\xB7FD\x9326\x363F\xF7CC\x34A5\xE5F1\x71D8\x3115"
                                     u"\x04C7\x23C3\x1896\x059A\x0712\x80E2\xEB27\xB275"
                                     u"\x0983\x2C1A\x1B6E\x5AA0\x523B\xD6B3\x29E3\x2F84"
                                     u"\x53D1\x00ED\x20FC\xB15B\x6ACB\xBE39\x4A4C\x58CF"
                                     u"\xD0EF\xAAFB\x434D\x3385\x45F9\x027F\x503C\x9FA8"
                                     u"\x51A3\x408F\x929D\x38F5\xBCB6\xDA21\x10FF\xF3D2"
                                     u"\xCD0C\x13EC\x5F97\x4417\xC4A7\x7E3D\x645D\x1973"
                                     u"\x6081\x4FDC\x222A\x9088\x46EE\xB814\xDE5E\x0BDB"
                                     u"\xE032\x3A0A\x4906\x245C\xC2D3\xAC62\x9195\xE479"
                                     u"\xE7C8\x376D\x8DD5\x4EA9\x6C56\xF4EA\x657A\xAE08"
                                     u"\xBA78\x252E\x1CA6\xB4C6\xE8DD\x741F\x4BBD\x8B8A"
                                     u"\x703E\xB566\x4803\xF60E\x6135\x57B9\x86C1\x1D9E"
                                     u"\xE1F8\x9811\x69D9\x8E94\x9B1E\x87E9\xCE55\x28DF"
                                     u"\x8CA1\x890D\xBFE6\x4268\x4199\x2D0F\xB054\xBB16";

    Rijndael() = default;
    // Overwrites both key schedules before they are released.
    ~Rijndael();
    // Copies would spread key material; one object per key.
    Rijndael(const Rijndael&) = delete;
    Rijndael& operator=(const Rijndael&) = delete;

    // The first keyBits / 8 bytes of key are the key. Throws std::runtime_error "Invalid AES key size (N bits)"
    // for a size other than 128, 192 or 256, and std::out_of_range for a key shorter than that; the object is
    // unchanged then. DIR_ENCRYPT prepares encrypt only; DIR_DECRYPT and DIR_BOTH prepare both.
    void makeKey(const QByteArray& key, int keyBits);
    void makeKey(const QByteArray& key, int keyBits, int direction);

    // The first 16 bytes of in, enciphered into the first 16 bytes of out; in and out may be one array.
    // Throws std::out_of_range when either holds fewer than 16 bytes, std::logic_error before makeKey.
    void encrypt(const QByteArray& in, QByteArray& out) const;
    void decrypt(const QByteArray& in, QByteArray& out) const;
    // The same over raw blocks of 16 bytes (which may overlap exactly); no size checks, no allocation.
    void encrypt(const std::uint8_t* in, std::uint8_t* out) const;
    void decrypt(const std::uint8_t* in, std::uint8_t* out) const;

private:
    static void wipe(std::vector<std::uint32_t>& words);

    int Nr = 0;
    int Nk = 0;
    int Nw = 0;
    std::vector<std::uint32_t> rek;
    std::vector<std::uint32_t> rdk;
};
