/*
 * Tests the general user settings, mostly by table: a row names a key, its getter, its setter and
 * the default expected, and one test function serves all rows. Values are set on one
 * UserPreferences object and checked in the INI file and on a new object, which covers both key
 * name and storage. Some defaults depend on the writing direction of the default locale, a global
 * setting, so init puts it back to en_US when it clears the store. Further tests cover the dock
 * width range, the partial reset and free handler keys.
 */
#include "support/TestMain.h"

#include "preferences/PreferenceStore.h"
#include "preferences/UserPreferences.h"
#include "utils/lang/LocaleName.h"

#include <functional>

namespace {

// The last two fields are the values expected while nothing is stored, under a default locale of
// that writing direction. The key must be spelled as in the file, because the tests look it up
// there.
struct IntKey {
    const char* key;
    std::function<int(const UserPreferences&)> get;
    std::function<void(const UserPreferences&, int)> set;
    int leftToRight;
    int rightToLeft;
};

struct FlagKey {
    const char* key;
    std::function<bool(const UserPreferences&)> get;
    std::function<void(const UserPreferences&, bool)> set;
    bool def;
};

const std::vector<IntKey>& intKeyTable() {
    using U = UserPreferences;
    // The positions for right to left are 2, 3, 1, 0 and so no plain reversal of 0, 1, 2, 3. The
    // dock widths 21 and 27 change sides, and ColumnSize does not depend on the direction.
    static const std::vector<IntKey> keys{
        {"ColumnSize", &U::getColumnSize, &U::setColumnSize, 50, 50},
        {"PositionBroker", &U::getShowBrkrPosition, &U::setShowBrkrPosition, 0, 2},
        {"PositionStatus", &U::getShowStatusPosition, &U::setShowStatusPosition, 1, 3},
        {"PositionMH", &U::getShowMHPosition, &U::setShowMHPosition, 2, 1},
        {"PositionMP", &U::getShowMPPosition, &U::setShowMPPosition, 3, 0},
        {"MainLeftDockWidth", &U::getLeftDockWidth, &U::setLeftDockWidth, 21, 27},
        {"MainRightDockWidth", &U::getRightDockWidth, &U::setRightDockWidth, 27, 21},
    };
    return keys;
}

const std::vector<FlagKey>& flagKeyTable() {
    using U = UserPreferences;
    // The methods for SeparateProcess are static and take no object. The lambdas give them the
    // same form as the member pointers, which std::function calls with the object as first
    // argument.
    static const std::vector<FlagKey> keys{
        {"SeparateProcess", [](const U&) { return U::isSeparateProcess(); },
         [](const U&, bool v) { U::setSeparateProcess(v); }, false},
        {"ShowBroker", &U::isShowBrkr, &U::setShowBrkr, true},
        {"ShowStatus", &U::isShowStatus, &U::setShowStatus, true},
        {"ShowMH", &U::isShowMH, &U::setShowMH, true},
        {"ShowMP", &U::isShowMP, &U::setShowMP, true},
        {"AutoScrollTable", &U::isAutoScrollTable, &U::setAutoScrollTable, true},
        {"NewMessageAtTop", &U::isNewMessageAtTop, &U::setNewMessageAtTop, true},
        {"WarnOnEmpty", &U::isWarnOnEmpty, &U::setWarnOnEmpty, true},
        {"WrapTextInMsgEdit", &U::isWrapTextInMsgEdit, &U::setWrapTextInMsgEdit, true},
        {"ShowGutterInMsgEdit", &U::isShowGutterInMsgEdit, &U::setShowGutterInMsgEdit, true},
    };
    return keys;
}

// Pending values are flushed first, then a new QSettings on the same file looks up the key below
// Tolvex.
QVariant fileValue(const QString& key) {
    PreferenceStore::flush();
    return QSettings(PreferenceStore::fileName(), QSettings::IniFormat).value("Tolvex/" + key);
}

} // namespace

class UserPreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        PreferenceStore::settings().clear();
        LocaleName::setDefault(LocaleName("en", "US"));
    }
    // init runs before a test and not after it, so the locale set by the last test has to be put
    // back here.
    void cleanupTestCase() { LocaleName::setDefault(LocaleName("en", "US")); }

    // A row carries an index into the table and not the entry itself. Seven keys in two directions
    // give 14 rows.
    void intKeys_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("rightToLeft");
        for (int i = 0; i < int(intKeyTable().size()); ++i) {
            QTest::addRow("%s left to right", intKeyTable()[i].key) << i << false;
            QTest::addRow("%s right to left", intKeyTable()[i].key) << i << true;
        }
    }
    void intKeys() {
        QFETCH(int, index);
        QFETCH(bool, rightToLeft);
        const IntKey& k = intKeyTable()[index];
        if (rightToLeft)
            LocaleName::setDefault(LocaleName("ar", "SA"));
        const UserPreferences prefs;
        QCOMPARE(k.get(prefs), rightToLeft ? k.rightToLeft : k.leftToRight);
        // 17 is none of the defaults in the table and lies within the accepted dock widths, so the
        // getters return it unchanged.
        k.set(prefs, 17);
        QCOMPARE(fileValue(k.key).toInt(), 17);
        QCOMPARE(k.get(UserPreferences()), 17);
    }

    void flagKeys_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(flagKeyTable().size()); ++i)
            QTest::addRow("%s", flagKeyTable()[i].key) << i;
    }
    void flagKeys() {
        QFETCH(int, index);
        const FlagKey& k = flagKeyTable()[index];
        const UserPreferences prefs;
        QCOMPARE(k.get(prefs), k.def);
        // The opposite of the default is stored, since a setter that wrote nothing would go
        // unnoticed with the default itself.
        k.set(prefs, !k.def);
        QCOMPARE(fileValue(k.key).toBool(), !k.def);
        QCOMPARE(k.get(UserPreferences()), !k.def);
    }

    void settingsDirectory() {
        const UserPreferences prefs;
        QCOMPARE(prefs.getSettingsDirectory(), QDir::homePath() + "/Brantwick");
        prefs.setSettingsDirectory("/data/x");
        QCOMPARE(fileValue("SettingsDirectory").toString(), QString("/data/x"));
        QCOMPARE(prefs.getSettingsDirectory(), QString("/data/x"));
    }

    // The same object is used before and after the locale changes. Its default goes from 21 to 27,
    // so the direction must not be remembered at construction.
    void directionIsTestedAtEachRead() {
        const UserPreferences prefs;
        QCOMPARE(prefs.getLeftDockWidth(), 21);
        LocaleName::setDefault(LocaleName("he", "IL"));
        QCOMPARE(prefs.getLeftDockWidth(), 27);
        QCOMPARE(prefs.getShowBrkrPosition(), 2);
    }

    // Widths from 10 to 32 are accepted, both ends included. Outside that range the getter gives
    // the default of its side and not the nearest limit: 33 reads as 21 on the left, not as 32.
    void dockWidthOutsideTheRange_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("9") << 9 << 21 << 27;
        QTest::newRow("10") << 10 << 10 << 10;
        QTest::newRow("32") << 32 << 32 << 32;
        QTest::newRow("33") << 33 << 21 << 27;
        QTest::newRow("negative") << -5 << 21 << 27;
    }
    void dockWidthOutsideTheRange() {
        QFETCH(int, stored);
        QFETCH(int, left);
        QFETCH(int, right);
        const UserPreferences prefs;
        prefs.setLeftDockWidth(stored);
        prefs.setRightDockWidth(stored);
        QCOMPARE(prefs.getLeftDockWidth(), left);
        QCOMPARE(prefs.getRightDockWidth(), right);
        QCOMPARE(fileValue("MainLeftDockWidth").toInt(), stored); // the stored value stays
    }

    void removePreferencesForgetsOnlyTheDocks() {
        const UserPreferences prefs;
        for (const FlagKey& k : flagKeyTable())
            k.set(prefs, !k.def);
        // 12 is within the dock width range and differs from the defaults, so a reset value can be
        // told from a kept one.
        for (const IntKey& k : intKeyTable())
            k.set(prefs, 12);
        prefs.setSettingsDirectory("/data/x");
        prefs.removePreferences();
        for (const FlagKey& k : flagKeyTable()) {
            // This picks ShowBroker, ShowStatus, ShowMH and ShowMP, which are reset.
            // ShowGutterInMsgEdit also starts with Show but belongs to the editor and keeps its
            // value.
            const bool dock = QString(k.key).startsWith("Show") && !QString(k.key).endsWith("MsgEdit");
            QVERIFY2(k.get(prefs) == (dock ? k.def : !k.def), k.key);
        }
        // Of the numbers only ColumnSize is kept. The others return to their left to right
        // defaults, because init has set en_US.
        for (const IntKey& k : intKeyTable())
            QVERIFY2(k.get(prefs) == (QString(k.key) == "ColumnSize" ? 12 : k.leftToRight), k.key);
        QCOMPARE(prefs.getSettingsDirectory(), QString("/data/x"));
    }

    void handlersKeepTheirOwnKeys() {
        const UserPreferences prefs;
        prefs.setHandler("Own.Int", 3);
        // 5000000000 is beyond the range of a 32-bit int, so a handler value must keep its full
        // width.
        prefs.setHandler("Own.Long", Q_INT64_C(5000000000));
        prefs.setHandler("Own.Text", QString("v"));
        QCOMPARE(prefs.getHandler("Own.Int", 0), 3);
        QCOMPARE(prefs.getHandler("Own.Long", Q_INT64_C(0)), Q_INT64_C(5000000000));
        QCOMPARE(prefs.getHandler("Own.Text", QString()), QString("v"));
        prefs.remove("Own.Text");
        // A default other than the empty one used above shows that the key is gone and not merely
        // emptied.
        QCOMPARE(prefs.getHandler("Own.Text", QString("gone")), QString("gone"));
    }
};

TOLVEX_TEST_MAIN_CORE(UserPreferencesTest)
#include "UserPreferencesTest.moc"
