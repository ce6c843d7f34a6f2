/*
 * Expands an AES key into two round-key arrays and runs single blocks through lookup tables that
 * merge the steps of a round. The tables in T are computed at compile time from the S-box text and
 * serve both the key expansion and the ciphers. makeKey has to come first: it fills rek for
 * encrypt and, from rek, rdk for decrypt. The QByteArray overloads check sizes and then hand over
 * to the raw-pointer ones.
 */
#include "utils/crypt/Rijndael.h"

#include <openssl/crypto.h>

#include <stdexcept>
#include <string>

namespace {

using Word = std::uint32_t;
using WordTable = std::array<Word, 256>;

// Doubles a field element, which must fit in one byte. When the shift reaches bit 8 the result is
// reduced: 0x80 becomes 0x100, then 0x1B.
constexpr Word xtime(Word a) {
    a <<= 1;
    return (a & 0x100) ? (a ^ 0x11B) : a;
}

// Product in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Word mul(Word a, Word b) {
    Word product = 0;
    // Adds up the doublings of a selected by the bits of b: mul(0x63, 3) is 0x63 ^ 0xC6 = 0xA5.
    for (; b != 0; b >>= 1, a = xtime(a)) {
        if (b & 1) {
            product ^= a;
        }
    }
    return product;
}

constexpr Word word(Word b0, Word b1, Word b2, Word b3) {
    return (b0 << 24) | (b1 << 16) | (b2 << 8) | b3;
}

// bits must lie in 1 to 31, since 0 would shift a 32-bit word by 32, which is undefined.
constexpr Word rotateRight(Word w, int bits) {
    return (w >> bits) | (w << (32 - bits));
}

struct Tables {
    std::array<std::uint8_t, 256> Se{};
    std::array<std::uint8_t, 256> Sd{};
    WordTable Te0{}, Te1{}, Te2{}, Te3{};
    WordTable Td0{}, Td1{}, Td2{}, Td3{};
    std::array<Word, 10> rcon{};
};

// Built by the compiler from the S-box text, so there is no first-use race and nothing to initialise.
constexpr Tables buildTables() {
    Tables t;
    for (int x = 0; x < 256; ++x) {
        // Each character holds two entries, even x in the high byte and odd x in the low one: x =
        // 0x53 reads the low byte of character 41, which is 0xED.
        const char16_t pair = Rijndael::SS[x >> 1];
        const Word s = (x & 1) ? (pair & 0xFF) : (pair >> 8);
        t.Se[x] = std::uint8_t(s);
        t.Sd[s] = std::uint8_t(x);
        // Joins the S-box with one MixColumns column, so a round needs just lookups and XORs. For
        // x = 0, s is 0x63 and the word is 0xC66363A5.
        const Word te = word(mul(s, 2), s, s, mul(s, 3));
        t.Te0[x] = te;
        t.Te1[x] = rotateRight(te, 8);
        t.Te2[x] = rotateRight(te, 16);
        t.Te3[x] = rotateRight(te, 24);
        // Computed from x but stored at s, which folds the inverse S-box into the lookup. As the
        // S-box is a permutation, every slot is filled.
        const Word td = word(mul(Word(x), 0x0E), mul(Word(x), 0x09), mul(Word(x), 0x0D), mul(Word(x), 0x0B));
        t.Td0[s] = td;
        t.Td1[s] = rotateRight(td, 8);
        t.Td2[s] = rotateRight(td, 16);
        t.Td3[s] = rotateRight(td, 24);
    }
    Word r = 1;
    // Doubling gives 01, 02, 04 up to 80, then 1B and 36. A 128-bit key uses all ten, longer keys
    // fewer.
    for (Word& c : t.rcon) {
        c = r << 24;
        r = xtime(r);
    }
    return t;
}

constexpr Tables T = buildTables();
static_assert(T.Se[0x00] == 0x63 && T.Se[0x53] == 0xED && T.Sd[0x63] == 0x00 && T.rcon[9] == 0x36000000);

constexpr Word b3(Word w) {
    return w >> 24;
}
constexpr Word b2(Word w) {
    return (w >> 16) & 0xFF;
}
constexpr Word b1(Word w) {
    return (w >> 8) & 0xFF;
}
constexpr Word b0(Word w) {
    return w & 0xFF;
}

// Reads big-endian byte by byte, so the result depends on neither the machine's byte order nor the
// pointer's alignment.
Word load(const std::uint8_t* p) {
    return word(p[0], p[1], p[2], p[3]);
}

void store(std::uint8_t* p, Word w) {
    p[0] = std::uint8_t(w >> 24);
    p[1] = std::uint8_t(w >> 16);
    p[2] = std::uint8_t(w >> 8);
    p[3] = std::uint8_t(w);
}

Word subWord(Word w) {
    return word(T.Se[b3(w)], T.Se[b2(w)], T.Se[b1(w)], T.Se[b0(w)]);
}

void checkKeyMade(int rounds) {
    // Nr is 0 until makeKey has accepted a key.
    if (rounds == 0) {
        throw std::logic_error("AES block operation without a key");
    }
}

void checkBlock(const QByteArray& block, const char* what) {
    if (block.size() < Rijndael::BLOCK_SIZE) {
        throw std::out_of_range(std::string(what) + " holds fewer than 16 bytes");
    }
}

} // namespace

Rijndael::~Rijndael() {
    wipe(rek);
    wipe(rdk);
}

void Rijndael::wipe(std::vector<std::uint32_t>& words) {
    if (!words.empty()) {
        // OPENSSL_cleanse is used because a plain fill of memory about to be dropped may be
        // optimised away.
        OPENSSL_cleanse(words.data(), words.size() * sizeof(Word));
    }
    words.clear();
}

void Rijndael::makeKey(const QByteArray& key, int keyBits) {
    makeKey(key, keyBits, DIR_BOTH);
}

void Rijndael::makeKey(const QByteArray& key, int keyBits, int direction) {
    if (keyBits != 128 && keyBits != 192 && keyBits != 256) {
        throw std::runtime_error("Invalid AES key size (" + std::to_string(keyBits) + " bits)");
    }
    if (key.size() < keyBits / 8) {
        throw std::out_of_range("AES key holds fewer than " + std::to_string(keyBits / 8) + " bytes");
    }
    // A 128-bit key gives Nk 4, Nr 10 and Nw 44; a 256-bit key gives 8, 14 and 60.
    Nk = keyBits / 32;
    Nr = Nk + 6;
    Nw = 4 * (Nr + 1);
    // The old words are overwritten before assign, which may release their storage when the new
    // schedule is longer.
    wipe(rek);
    wipe(rdk);
    rek.assign(Nw, 0);
    rdk.assign(Nw, 0);
    if ((direction & DIR_BOTH) == 0) {
        return;
    }
    const auto* k = reinterpret_cast<const std::uint8_t*>(key.constData());
    for (int i = 0; i < Nk; ++i) {
        rek[i] = load(k + 4 * i);
    }
    for (int i = Nk; i < Nw; ++i) {
        Word t = rek[i - 1];
        if (i % Nk == 0) {
            // The first word of each group of Nk is rotated left by one byte, substituted and
            // mixed with a round constant; the index starts at 0 because i starts at Nk.
            t = subWord((t << 8) | (t >> 24)) ^ T.rcon[i / Nk - 1];
        } else if (Nk == 8 && i % 8 == 4) {
            // With 256-bit keys the middle word of each group of eight, i = 12, 20 and so on, is
            // substituted too.
            t = subWord(t);
        }
        rek[i] = rek[i - Nk] ^ t;
    }
    // rek is filled even for decryption alone, because rdk is derived from it.
    if ((direction & DIR_DECRYPT) == 0) {
        return;
    }
    // Equivalent inverse cipher: round keys in reverse order, inner ones through InvMixColumns.
    for (int j = 0; j < 4; ++j) {
        // The outermost round keys are swapped unchanged: with Nr = 10, rdk[0..3] takes
        // rek[40..43] and rdk[40..43] takes rek[0..3].
        rdk[j] = rek[4 * Nr + j];
        rdk[4 * Nr + j] = rek[j];
    }
    for (int r = 1; r < Nr; ++r) {
        for (int j = 0; j < 4; ++j) {
            const Word w = rek[4 * (Nr - r) + j];
            // The Td tables undo the S-box before mixing, so passing each byte through Se first
            // cancels that and leaves InvMixColumns alone.
            rdk[4 * r + j] = T.Td0[T.Se[b3(w)]] ^ T.Td1[T.Se[b2(w)]] ^ T.Td2[T.Se[b1(w)]] ^ T.Td3[T.Se[b0(w)]];
        }
    }
}

void Rijndael::encrypt(const QByteArray& in, QByteArray& out) const {
    checkBlock(in, "input block");
    checkBlock(out, "output block");
    // The result is built here, so out.data(), which may detach shared storage, is called after
    // the input has been read.
    std::uint8_t block[BLOCK_SIZE];
    encrypt(reinterpret_cast<const std::uint8_t*>(in.constData()), block);
    std::copy(block, block + BLOCK_SIZE, out.data());
}

void Rijndael::decrypt(const QByteArray& in, QByteArray& out) const {
    checkBlock(in, "input block");
    checkBlock(out, "output block");
    std::uint8_t block[BLOCK_SIZE];
    decrypt(reinterpret_cast<const std::uint8_t*>(in.constData()), block);
    std::copy(block, block + BLOCK_SIZE, out.data());
}

void Rijndael::encrypt(const std::uint8_t* in, std::uint8_t* out) const {
    checkKeyMade(Nr);
    const Word* k = rek.data();
    Word s0 = load(in) ^ k[0];
    Word s1 = load(in + 4) ^ k[1];
    Word s2 = load(in + 8) ^ k[2];
    Word s3 = load(in + 12) ^ k[3];
    for (int r = 1; r < Nr; ++r) {
        k += 4;
        // Taking the four bytes from successive words does the work of ShiftRows. Each new word
        // needs all four old ones, hence the temporaries.
        const Word t0 = T.Te0[b3(s0)] ^ T.Te1[b2(s1)] ^ T.Te2[b1(s2)] ^ T.Te3[b0(s3)] ^ k[0];
        const Word t1 = T.Te0[b3(s1)] ^ T.Te1[b2(s2)] ^ T.Te2[b1(s3)] ^ T.Te3[b0(s0)] ^ k[1];
        const Word t2 = T.Te0[b3(s2)] ^ T.Te1[b2(s3)] ^ T.Te2[b1(s0)] ^ T.Te3[b0(s1)] ^ k[2];
        const Word t3 = T.Te0[b3(s3)] ^ T.Te1[b2(s0)] ^ T.Te2[b1(s1)] ^ T.Te3[b0(s2)] ^ k[3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    k += 4;
    const Word s[4] = {s0, s1, s2, s3};
    // The last round has no MixColumns, so it uses the plain S-box. The input was fully loaded
    // before the first store, which lets in and out be the same block.
    for (int j = 0; j < 4; ++j) {
        store(out + 4 * j,
              word(T.Se[b3(s[j])], T.Se[b2(s[(j + 1) & 3])], T.Se[b1(s[(j + 2) & 3])], T.Se[b0(s[(j + 3) & 3])]) ^
                  k[j]);
    }
}

void Rijndael::decrypt(const std::uint8_t* in, std::uint8_t* out) const {
    checkKeyMade(Nr);
    const Word* k = rdk.data();
    Word s0 = load(in) ^ k[0];
    Word s1 = load(in + 4) ^ k[1];
    Word s2 = load(in + 8) ^ k[2];
    Word s3 = load(in + 12) ^ k[3];
    for (int r = 1; r < Nr; ++r) {
        k += 4;
        // The words are taken in the opposite direction to encrypt, s0, s3, s2, s1, which undoes
        // ShiftRows.
        const Word t0 = T.Td0[b3(s0)] ^ T.Td1[b2(s3)] ^ T.Td2[b1(s2)] ^ T.Td3[b0(s1)] ^ k[0];
        const Word t1 = T.Td0[b3(s1)] ^ T.Td1[b2(s0)] ^ T.Td2[b1(s3)] ^ T.Td3[b0(s2)] ^ k[1];
        const Word t2 = T.Td0[b3(s2)] ^ T.Td1[b2(s1)] ^ T.Td2[b1(s0)] ^ T.Td3[b0(s3)] ^ k[2];
        const Word t3 = T.Td0[b3(s3)] ^ T.Td1[b2(s2)] ^ T.Td2[b1(s1)] ^ T.Td3[b0(s0)] ^ k[3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    k += 4;
    const Word s[4] = {s0, s1, s2, s3};
    for (int j = 0; j < 4; ++j) {
        store(out + 4 * j,
              word(T.Sd[b3(s[j])], T.Sd[b2(s[(j + 3) & 3])], T.Sd[b1(s[(j + 2) & 3])], T.Sd[b0(s[(j + 1) & 3])]) ^
                  k[j]);
    }
}
