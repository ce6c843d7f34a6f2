/*
 * Checks that delimiters are stored as one-byte arrays and first-row flags as booleans, and which
 * values come back when nothing usable is stored. A table of getter and setter pairs sends four
 * delimiter keys through the same cases. The store is shared by all preference objects, so it is
 * cleared before each test and can be read back through a second object.
 */
#include "support/TestMain.h"

#include "preferences/FormatPreferences.h"
#include "preferences/PreferenceStore.h"

#include <functional>

namespace {

// One delimiter key with its accessors. std::function wraps the member functions and takes the
// object as first argument. def is expected for a missing or empty entry.
struct ByteKey {
    const char* key;
    std::function<signed char(const FormatPreferences&)> get;
    std::function<void(const FormatPreferences&, signed char)> set;
    signed char def;
};

const std::vector<ByteKey>& byteKeyTable() {
    using F = FormatPreferences;
    // Data rows carry only an index into this table, so both functions must see the same order.
    static const std::vector<ByteKey> keys{
        {"CSVFieldDelimiter", &F::getCSVFieldDelimiter, &F::setCSVFieldDelimiter, 0x2C},
        {"CSVRecordSeparator", &F::getCSVRecordSeparator, &F::setCSVRecordSeparator, 0x0A},
        {"FIXFieldDelimiter", &F::getFIXFieldDelimiter, &F::setFIXFieldDelimiter, 0x01},
        {"FIXRecordSeparator", &F::getFIXRecordSeparator, &F::setFIXRecordSeparator, 0x0A},
    };
    return keys;
}

} // namespace

class FormatPreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { PreferenceStore::settings().clear(); }

    void delimiters_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored"); // -1: nothing, -2: an empty array
        QTest::addColumn<int>("expected");
        for (int i = 0; i < int(byteKeyTable().size()); ++i) {
            const ByteKey& k = byteKeyTable()[i];
            QTest::addRow("%s nothing", k.key) << i << -1 << int(k.def);
            QTest::addRow("%s empty", k.key) << i << -2 << int(k.def);
            QTest::addRow("%s semicolon", k.key) << i << 0x3B << 0x3B;
            // 0xA7 is 167, which as a signed char is 167 - 256 = -89. The getter must return that
            // negative number.
            QTest::addRow("%s high byte", k.key) << i << 0xA7 << int(static_cast<signed char>(0xA7));
        }
    }
    void delimiters() {
        QFETCH(int, index);
        QFETCH(int, stored);
        QFETCH(int, expected);
        const ByteKey& k = byteKeyTable()[index];
        const FormatPreferences f("Tolvex");
        // The empty array is written through the node because the setter takes a byte and cannot
        // express it; -1 skips both branches.
        if (stored == -2)
            PreferenceNode("Tolvex").putByteArray(k.key, QByteArray());
        else if (stored >= 0)
            k.set(f, static_cast<signed char>(stored));
        QCOMPARE(int(k.get(FormatPreferences("Tolvex"))), expected);
        if (stored >= 0) {
            // Flushing comes first, since the check below opens the file itself.
            PreferenceStore::flush();
            const QVariant v =
                QSettings(PreferenceStore::fileName(), QSettings::IniFormat).value(QString("Tolvex/") + k.key);
            // Exactly one raw byte is expected, so 0x3B is stored as an array of length 1.
            QCOMPARE(v.toByteArray(), QByteArray(1, char(stored)));
        }
    }

    // Setting the CSV flag must leave the FIX flag false.
    void firstRowFlags() {
        const FormatPreferences f("Tolvex");
        QCOMPARE(f.isUseFirstRowCSVInMsgEdit(), false);
        QCOMPARE(f.isUseFirstRowFIXInMsgEdit(), false);
        f.setUseFirstRowCSVInMsgEdit(true);
        QCOMPARE(f.isUseFirstRowCSVInMsgEdit(), true);
        QCOMPARE(f.isUseFirstRowFIXInMsgEdit(), false);
        f.setUseFirstRowFIXInMsgEdit(true);
        QCOMPARE(PreferenceNode("Tolvex").getBoolean("FIXUseFirstRow", false), true);
    }

    // Removal leaves delimiters and flags as they were, so both values must survive the call.
    void removePreferencesKeepsEverything() {
        const FormatPreferences f("Tolvex");
        f.setCSVFieldDelimiter('|');
        f.setUseFirstRowCSVInMsgEdit(true);
        f.removePreferences();
        QCOMPARE(f.getCSVFieldDelimiter(), static_cast<signed char>('|'));
        QCOMPARE(f.isUseFirstRowCSVInMsgEdit(), true);
    }
};

TOLVEX_TEST_MAIN_CORE(FormatPreferencesTest)
#include "FormatPreferencesTest.moc"
