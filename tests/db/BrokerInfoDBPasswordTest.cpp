/*
 * Checks how broker passwords are stored by working out the expected text independently: OpenSSL
 * enciphers the padded password with a key built from the user name and the token file, and the
 * result is compared with the raw column in the SQLite file. The tests write through BrokerInfoDB,
 * look at or change the file with SqliteProbe, then read back through BrokerInfoDB. The current
 * form pads to 128 bytes, the older one to 32. The user name comes from the USERNAME environment
 * variable, so a test that computes expected text must hold a UserName object before its first
 * write.
 */
#include "support/TestMain.h"

#include "db/BrokerInfoDB.h"
#include "db/BrokerTokenFile.h"
#include "support/BrokerStoreFixture.h"
#include "support/BrokerStoreSnapshot.h"
#include "support/SqliteProbe.h"

#include <QFile>

#include <openssl/evp.h>

#include <stdexcept>

using tolvex::test::BrokerStoreFixture;
using tolvex::test::brokerStoreSnapshot;
using tolvex::test::SqliteProbe;

namespace {

// AES-256 of each 16-byte block on its own, by OpenSSL.
QByteArray opensslEcb(const QByteArray& key, const QByteArray& plain, bool encrypt) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // OpenSSL gets only a pointer here and reads 32 bytes for AES-256, so the key must be at least
    // that long.
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    EVP_CipherInit_ex(ctx, EVP_aes_256_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0);
    // With padding off, the input must be a multiple of 16 bytes, which paddedBytes provides (128
    // or 32). Left on, OpenSSL would add a block of its own and 128 bytes would grow to 144.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    QByteArray out(plain.size() + 16, '\0');
    int length = 0;
    int last = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &length,
                     reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()));
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + length, &last);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(length + last);
    return out;
}

// Blanks are counted in UTF-8 bytes, not characters: "secret" padded to 128 gets 122 of them. Text
// longer than size is not cut, so callers must pass text that fits.
QByteArray paddedBytes(const QString& text, int size) {
    QByteArray bytes = text.toUtf8();
    bytes.append(QByteArray(size - bytes.size(), ' '));
    return bytes;
}

// The key the store must use: user name, then the token, 32 characters of it.
QByteArray expectedKey(const QString& userName, const QString& settingsDir) {
    // For "ann" the key is those 3 characters and the first 29 of the token. The second cut counts
    // bytes, because 32 characters outside ASCII take more than 32 bytes. The name is used as
    // given, so it has to be passed in lower case.
    return (userName + BrokerTokenFile(settingsDir).loadOrCreate()).left(32).toUtf8().left(32);
}

// Pass the password already trimmed, since the store drops outer blanks before enciphering and
// this function does not.
QString expectedStoredForm(const QString& password, const QString& userName, const QString& settingsDir) {
    const QByteArray cipher = opensslEcb(expectedKey(userName, settingsDir), paddedBytes(password, 128), true);
    return QString::fromLatin1(cipher.toBase64());
}

// SQL cannot bind a column name, so it is put into the statement as text, while the profile name
// is bound as a value.
QString storedColumn(const BrokerStoreFixture& fixture, const QString& profile, const QString& column) {
    SqliteProbe probe(fixture.dbPath());
    return probe.scalar(QStringLiteral("select %1 from Brokers where BrkrProfileName=?").arg(column), {profile})
        .toString();
}

// Sets USERNAME for one scope. Declare it ahead of the fixture and the database, so that it
// outlives both and every key made in the test uses the same name.
class UserName {
public:
    // The initializer reads the old value before the body overwrites it; the other order would
    // lose it.
    explicit UserName(const QByteArray& name) : saved_(qgetenv("USERNAME")) { qputenv("USERNAME", name); }
    ~UserName() { qputenv("USERNAME", saved_); }

private:
    QByteArray saved_;
};

} // namespace

// QTest runs a slot once for each row of its _data partner. Each test builds its own fixture, so
// no row depends on what another one stored.
class BrokerInfoDBPasswordTest : public QObject {
    Q_OBJECT

private slots:
    void currentForm_data();
    void currentForm();
    void tooLongIsRefused_data();
    void tooLongIsRefused();
    void allFourColumnsEnciphered();
    void olderFormIsRead();
    void unreadableStoredValues_data();
    void unreadableStoredValues();
    void longUserNameFillsTheKey();
    void otherTokenGivesOtherText();
    void tokenMadeOnFirstPassword();
    void missingTokenReadsAsEmpty();
};

void BrokerInfoDBPasswordTest::currentForm_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("plain") << "secret"
                           << "secret";
    QTest::newRow("blanks around") << "  padded pw  "
                                   << "padded pw";
    QTest::newRow("blanks only") << "    "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one character") << "x"
                                   << "x";
    QTest::newRow("exactly one block") << "0123456789abcdef"
                                       << "0123456789abcdef";
    QTest::newRow("128 bytes") << QString(128, 'p') << QString(128, 'p');
    // U+00E9 takes two bytes in UTF-8, so 64 of them fill the 128 bytes exactly. One more is
    // refused in tooLongIsRefused.
    QTest::newRow("128 bytes of two-byte characters") << QString(64, QChar(0xE9)) << QString(64, QChar(0xE9));
    // The euro sign's three bytes lie across the first two blocks.
    const QString straddling = QString(15, 'a') + QChar(0x20AC) + "b";
    QTest::newRow("character across blocks") << straddling << straddling;
    QTest::newRow("not Latin") << QString::fromUtf8("密码-пароль") << QString::fromUtf8("密码-пароль");
}

void BrokerInfoDBPasswordTest::currentForm() {
    QFETCH(QString, password);
    QFETCH(QString, readBack);
    const UserName user("ann");
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    BrokerProfileObject p = BrokerStoreFixture::profile("P");
    p.password = password;
    QVERIFY(db->addBroker(p, "default"));

    const QString stored = storedColumn(fixture, "P", "Password");
    // A password that is empty after trimming is stored as empty text, not as 128 enciphered
    // blanks.
    if (readBack.isEmpty()) {
        QCOMPARE(stored, QString(""));
    } else {
        // 128 bytes are 42 groups of three with two left over, so Base64 gives 43 * 4 = 172
        // characters and ends in one '='.
        QCOMPARE(stored.size(), 172);
        QVERIFY(stored.endsWith('='));
        QCOMPARE(stored, expectedStoredForm(readBack, "ann", fixture.settingsDir()));
    }
    QCOMPARE(db->getBroker("P")->password, readBack);

    // No per-value randomness: the same password gives the same stored text.
    BrokerProfileObject twin = BrokerStoreFixture::profile("Twin");
    twin.password = password;
    QVERIFY(db->addBroker(twin, "default"));
    QCOMPARE(storedColumn(fixture, "Twin", "Password"), stored);
}

void BrokerInfoDBPasswordTest::tooLongIsRefused_data() {
    QTest::addColumn<QString>("password");
    QTest::newRow("129 ASCII bytes") << QString(129, 'p');
    // Only 65 characters, but 130 bytes: the limit is on bytes.
    QTest::newRow("130 bytes of two-byte characters") << QString(65, QChar(0xE9));
    // Trimming removes the four outer blanks, yet 200 bytes remain, so this is still refused.
    QTest::newRow("long and padded") << "  " + QString(200, 'q') + "  ";
}

void BrokerInfoDBPasswordTest::tooLongIsRefused() {
    QFETCH(QString, password);
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    BrokerProfileObject stored = BrokerStoreFixture::profile("Stored");
    stored.password = "short";
    QVERIFY(db->addBroker(stored, "default"));
    const QString before = brokerStoreSnapshot(fixture.dbPath());

    BrokerProfileObject p = BrokerStoreFixture::profile("P");
    p.personalKeyPairPwd = password;
    // A password that is too long throws, unlike a taken name or an unknown group, for which
    // addBroker returns false. The add tries PersonalKeyPairPwd and the update tries Password, so
    // the limit is seen to hold beyond one column.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, db->addBroker(p, "default"));
    stored.password = password;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, db->updateBroker(stored));
    // The snapshot from before both calls must still match, so neither may leave a partial row or
    // change the stored one.
    QCOMPARE(brokerStoreSnapshot(fixture.dbPath()), before);
    QCOMPARE(db->getBroker("Stored")->password, QString("short"));
}

void BrokerInfoDBPasswordTest::allFourColumnsEnciphered() {
    const UserName user("ann");
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    BrokerProfileObject p = BrokerStoreFixture::profile("P");
    // Four different values, so that a mix-up between columns shows. The blanks around "two" show
    // that trimming is not limited to Password.
    p.password = "one";
    p.trustedCertStorePwd = " two ";
    p.personalCertStorePwd = "three";
    p.personalKeyPairPwd = "four";
    QVERIFY(db->addBroker(p, "default"));
    const QString dir = fixture.settingsDir();
    QCOMPARE(storedColumn(fixture, "P", "Password"), expectedStoredForm("one", "ann", dir));
    QCOMPARE(storedColumn(fixture, "P", "TrustedCertStorePwd"), expectedStoredForm("two", "ann", dir));
    QCOMPARE(storedColumn(fixture, "P", "PersonalCertStorePwd"), expectedStoredForm("three", "ann", dir));
    QCOMPARE(storedColumn(fixture, "P", "PersonalKeyPairPwd"), expectedStoredForm("four", "ann", dir));
    // Reads through the group listing, where most other tests use getBroker, so deciphering is
    // checked on that path too.
    const BrokerProfileObject read = db->getBrokersInGroup("default").first();
    QCOMPARE(read.password, QString("one"));
    QCOMPARE(read.trustedCertStorePwd, QString("two"));
    QCOMPARE(read.personalCertStorePwd, QString("three"));
    QCOMPARE(read.personalKeyPairPwd, QString("four"));
}

void BrokerInfoDBPasswordTest::olderFormIsRead() {
    const UserName user("ann");
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    BrokerProfileObject p = BrokerStoreFixture::profile("Old");
    QVERIFY(db->addBroker(p, "default"));
    // The profile was added without a password, so no token file has been needed yet; the
    // loadOrCreate call inside expectedKey supplies the one that the database must then read.
    const QByteArray key = expectedKey("ann", fixture.settingsDir());
    // Ten bytes of text and 22 blanks make two blocks, and 32 bytes give 44 Base64 characters. As
    // ECB enciphers each block alone, these 32 bytes equal the start of the current form under the
    // same key; the forms differ only in length.
    const QString older = QString::fromLatin1(opensslEcb(key, paddedBytes("old-secret", 32), true).toBase64());
    QCOMPARE(older.size(), 44);
    {
        SqliteProbe probe(fixture.dbPath());
        QVERIFY(
            probe.exec("update Brokers set Password=?, PersonalCertStorePwd=? where Id=?", {older, older, p.brkrID}));
    }
    BrokerProfileObject read = *db->getBroker("Old");
    QCOMPARE(read.password, QString("old-secret"));
    QCOMPARE(read.personalCertStorePwd, QString("old-secret"));

    // Stored again, it is written in the current form.
    QVERIFY(db->updateBroker(read));
    QCOMPARE(storedColumn(fixture, "Old", "Password"), expectedStoredForm("old-secret", "ann", fixture.settingsDir()));
    QCOMPARE(db->getBroker("Old")->password, QString("old-secret"));
}

void BrokerInfoDBPasswordTest::unreadableStoredValues_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("not Base64") << "%%% this is not base64 %%%";
    // 100 bytes become 136 characters of valid Base64, but they decode to less than 128 bytes and
    // not to whole blocks.
    QTest::newRow("too short for the current form") << QString::fromLatin1(QByteArray(100, 'x').toBase64());
    // Has the length of the older form, so a check of length alone would let it through.
    QTest::newRow("44 characters, not Base64") << QString(44, '!');
    QTest::newRow("a few bytes") << "AAAA";
}

void BrokerInfoDBPasswordTest::unreadableStoredValues() {
    QFETCH(QString, stored);
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    BrokerProfileObject p = BrokerStoreFixture::profile("P");
    p.userID = "ann";
    p.password = "readable"; // makes the key setting, so only the stored value is at fault
    QVERIFY(db->addBroker(p, "default"));
    QVERIFY(BrokerTokenFile(fixture.settingsDir()).exists());
    {
        SqliteProbe probe(fixture.dbPath());
        QVERIFY(
            probe.exec("update Brokers set Password=?, TrustedCertStorePwd=? where Id=?", {stored, stored, p.brkrID}));
    }
    // A password that cannot be read must come back empty without costing the rest of the profile:
    // the user ID survives and the group still lists the profile.
    const std::optional<BrokerProfileObject> read = db->getBroker("P");
    QVERIFY(read.has_value());
    QCOMPARE(read->password, QString(""));
    QCOMPARE(read->trustedCertStorePwd, QString(""));
    QCOMPARE(read->userID, QString("ann"));
    QCOMPARE(db->getBrokersInGroup("default").size(), 1);
}

void BrokerInfoDBPasswordTest::longUserNameFillsTheKey() {
    // 40 characters, so the name alone fills the 32 of the key and the token adds nothing.
    const QByteArray longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    const UserName user(longName);
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    BrokerProfileObject p = BrokerStoreFixture::profile("P");
    p.password = "secret";
    QVERIFY(db->addBroker(p, "default"));
    // The user name is taken in lower case; its first 32 characters alone make the key.
    const QByteArray key = QString::fromLatin1(longName).toLower().left(32).toLatin1();
    const QString expected = QString::fromLatin1(opensslEcb(key, paddedBytes("secret", 128), true).toBase64());
    QCOMPARE(storedColumn(fixture, "P", "Password"), expected);
    QCOMPARE(db->getBroker("P")->password, QString("secret"));
}

void BrokerInfoDBPasswordTest::otherTokenGivesOtherText() {
    BrokerStoreFixture fixture;
    {
        auto db = fixture.createAndOpen();
        BrokerProfileObject p = BrokerStoreFixture::profile("P");
        p.password = "secret";
        QVERIFY(db->addBroker(p, "default"));
    }
    // The first database object is gone by now, and a new one is opened after the token changes,
    // so nothing held in memory can supply the old key.
    QFile token(BrokerTokenFile(fixture.settingsDir()).path());
    QVERIFY(token.open(QIODevice::WriteOnly | QIODevice::Truncate));
    token.write("TOKEN=ZYXWVUTSRQPONMLKJIHGFEDCBA987654\n");
    token.close();
    BrokerInfoDB db;
    db.openDB();
    const std::optional<BrokerProfileObject> read = db.getBroker("P");
    QVERIFY(read.has_value());
    // Only inequality is tested, because deciphering with a wrong key gives no text that could be
    // predicted.
    QVERIFY(read->password != QString("secret"));
}

void BrokerInfoDBPasswordTest::tokenMadeOnFirstPassword() {
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    const QString tokenPath = BrokerTokenFile(fixture.settingsDir()).path();
    // Neither storing nor reading a profile without passwords may create the token file; the first
    // password does.
    BrokerProfileObject none = BrokerStoreFixture::profile("None");
    QVERIFY(db->addBroker(none, "default"));
    QVERIFY(db->getBroker("None").has_value());
    QVERIFY(!QFile::exists(tokenPath));
    BrokerProfileObject with = BrokerStoreFixture::profile("With");
    with.password = "pw";
    QVERIFY(db->addBroker(with, "default"));
    QVERIFY(QFile::exists(tokenPath));
    // The mask keeps the read bits for group and others, and both must be off, as the token is
    // part of the key.
    QCOMPARE(QFile(tokenPath).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
}

void BrokerInfoDBPasswordTest::missingTokenReadsAsEmpty() {
    BrokerStoreFixture fixture;
    {
        auto db = fixture.createAndOpen();
        BrokerProfileObject p = BrokerStoreFixture::profile("P");
        p.password = "secret";
        QVERIFY(db->addBroker(p, "default"));
    }
    const BrokerTokenFile tokenFile(fixture.settingsDir());
    QVERIFY(QFile::remove(tokenFile.path()));
    BrokerInfoDB db;
    db.openDB();
    const std::optional<BrokerProfileObject> read = db.getBroker("P");
    QVERIFY(read.has_value());
    QCOMPARE(read->password, QString(""));
    // Reading never makes a new key setting; the next stored password does.
    QVERIFY(!tokenFile.exists());
    // The password was read as empty, so it has to be set again; the old cipher text cannot be
    // recovered under a new token.
    BrokerProfileObject again = *read;
    again.password = "secret";
    QVERIFY(db.updateBroker(again));
    QVERIFY(tokenFile.exists());
    QCOMPARE(db.getBroker("P")->password, QString("secret"));
}

TOLVEX_TEST_MAIN_CORE(BrokerInfoDBPasswordTest)
#include "BrokerInfoDBPasswordTest.moc"
