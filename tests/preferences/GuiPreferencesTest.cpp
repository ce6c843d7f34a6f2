/*
 * Checks the window, font, locale and recent-file settings that GuiPreferences keeps under a node
 * named after a window class. Tests write through the setters or straight into the node, then read
 * through the getters, and in places through the settings file, to pin down the key names. Tables
 * cover values that are derived when nothing is stored, such as the toolbar position and the
 * large-font flag. The store and the default locale are shared by the whole process, so both are
 * reset before each test.
 */
#include "support/TestMain.h"

#include "preferences/GuiPreferences.h"
#include "preferences/PreferenceStore.h"

namespace {

// Flushes first so that values still held in memory reach the file, then reads with a separate
// QSettings. The key is the full path with slashes; a missing key gives an invalid QVariant.
QVariant fileValue(const QString& key) {
    PreferenceStore::flush();
    return QSettings(PreferenceStore::fileName(), QSettings::IniFormat).value(key);
}

// Builds n paths numbered from 0, with an empty string at emptyAt. The number follows the
// position, so names(12, 2) has file0, file1, an empty entry, then file3 to file11. The default of
// -1 matches no position.
QStringList names(int n, int emptyAt = -1) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << (i == emptyAt ? QString() : QString("/f/file%1.txt").arg(i));
    return out;
}

} // namespace

class GuiPreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        PreferenceStore::settings().clear();
        LocaleName::setDefault(LocaleName("en", "US"));
    }
    // The last test may have left another default locale, and init() does not run again after it.
    void cleanupTestCase() { LocaleName::setDefault(LocaleName("en", "US")); }

    // With an empty store, the size and location getters return the arguments passed in, while the
    // others fall back to built-in values.
    void defaults() {
        const GuiPreferences g("Tolvex");
        QCOMPARE(g.getMainWindowSize(800, 600), QSize(800, 600));
        QCOMPARE(g.getMainWindowLocation(10, 20), QPoint(10, 20));
        QCOMPARE(g.getEditWindowSize(640, 480), QSize(640, 480));
        QCOMPARE(g.getMainToolbarPosition(), 0);
        QCOMPARE(g.getFontFixedWidthSize(), 12);
        QCOMPARE(g.getFontVariableWidthSize(), 12);
        // The argument replaces the built-in default of 12 only while no size is stored.
        QCOMPARE(g.getFontVariableWidthSize(14), 14);
        QCOMPARE(g.getMyLocale().toString(), QString("en_US"));
        QCOMPARE(g.getDatePattern(), QString("yyyy/MM/dd"));
        QCOMPARE(g.getTimePattern(), QString("HH:mm:ss.SSS"));
        QCOMPARE(g.getLastUserDir(), QDir::homePath());
        QCOMPARE(g.getLastReportDir(), QDir::homePath() + "/Brantwick/reports");
        QCOMPARE(g.getBackGroundImageSelection(), 0);
        QCOMPARE(g.getUserSelectedImage(), QString());
        QCOMPARE(g.getRecentFiles(), QStringList());
    }

    // Right-to-left languages start with the toolbar at 1, the others listed here at 0. The old
    // Hebrew code iw must be recognised as well.
    void toolbarDefaultFollowsTheDirection_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("position");
        QTest::newRow("English") << "en_US" << 0;
        QTest::newRow("Arabic") << "ar_SA" << 1;
        QTest::newRow("legacy Hebrew") << "iw_IL" << 1;
        QTest::newRow("Persian") << "fa_IR" << 1;
        QTest::newRow("Urdu") << "ur_PK" << 1;
        QTest::newRow("Japanese") << "ja" << 0;
    }
    void toolbarDefaultFollowsTheDirection() {
        QFETCH(QString, locale);
        QFETCH(int, position);
        // No position is stored, so the getter derives it from the default locale, which therefore
        // has to be set before the call.
        LocaleName::setDefault(LocaleName::fromString(locale));
        QCOMPARE(GuiPreferences("Tolvex").getMainToolbarPosition(), position);
    }

    // Writes through one object and reads through another of the same class name, so the values
    // must come from the store and not from the object.
    void roundTripsInTheClassNode() {
        const GuiPreferences g("tools.TailFile");
        g.setMainWindowSize(1024, 700);
        // A negative coordinate is a valid window position and must come back unchanged.
        g.setMainWindowLocation(-5, 40);
        g.setEditWindowSize(500, 400);
        g.setMainToolbarPosition(3);
        g.setFontFixedWidthSize(10);
        g.setFontVariableWidthSize(16);
        g.setMyLocale("de_AT");
        g.setDatePattern("dd.MM.yyyy");
        g.setTimePattern("HH:mm");
        g.setLastUserDir("/tmp/u");
        g.setLastReportDir("/tmp/r");
        g.setBackGroundImageSelection(1);
        g.setUserSelectedImage("/img/x.png");
        const GuiPreferences h("tools.TailFile");
        // The fallback 1, 1 differs from the stored size, so a getter that missed the stored value
        // would be noticed.
        QCOMPARE(h.getMainWindowSize(1, 1), QSize(1024, 700));
        QCOMPARE(h.getMainWindowLocation(1, 1), QPoint(-5, 40));
        QCOMPARE(h.getEditWindowSize(1, 1), QSize(500, 400));
        QCOMPARE(h.getMainToolbarPosition(), 3);
        QCOMPARE(h.getFontFixedWidthSize(), 10);
        QCOMPARE(h.getFontVariableWidthSize(), 16);
        QCOMPARE(h.getMyLocale().toString(), QString("de_AT"));
        QCOMPARE(h.getDatePattern(), QString("dd.MM.yyyy"));
        QCOMPARE(h.getTimePattern(), QString("HH:mm"));
        QCOMPARE(h.getLastUserDir(), QString("/tmp/u"));
        QCOMPARE(h.getLastReportDir(), QString("/tmp/r"));
        QCOMPARE(h.getBackGroundImageSelection(), 1);
        QCOMPARE(h.getUserSelectedImage(), QString("/img/x.png"));
        // The dot in the class name turns into a level of the path: tools.TailFile is stored under
        // tools/TailFile.
        QCOMPARE(fileValue("tools/TailFile/MainWindowWidth").toInt(), 1024);
        QCOMPARE(fileValue("tools/TailFile/Locale").toString(), QString("de_AT"));
        // Another window class keeps its own values.
        QCOMPARE(GuiPreferences("Tolvex").getMainWindowSize(1, 2), QSize(1, 2));
    }

    void storedLocale_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::newRow("language and country") << "zh_CN"
                                              << "zh"
                                              << "CN";
        QTest::newRow("language alone") << "en"
                                        << "en"
                                        << "";
        // Only the first underscore separates: ca_ES_VALENCIA gives the language ca and the
        // country ES_VALENCIA.
        QTest::newRow("variant stays in the country") << "ca_ES_VALENCIA"
                                                      << "ca"
                                                      << "ES_VALENCIA";
        QTest::newRow("legacy code kept") << "iw_IL"
                                          << "iw"
                                          << "IL";
    }
    // Checks the two parts and then the joined form, which must equal the stored text. For en the
    // country is empty and no underscore may be added.
    void storedLocale() {
        QFETCH(QString, stored);
        QFETCH(QString, language);
        QFETCH(QString, country);
        const GuiPreferences g("Tolvex");
        g.setMyLocale(stored);
        const LocaleName locale = g.getMyLocale();
        QCOMPARE(locale.getLanguage(), language);
        QCOMPARE(locale.getCountry(), country);
        QCOMPARE(locale.toString(), stored);
    }

    // A stored flag decides alone. Without one, a variable-width size from 16 or a resolution from
    // 105 dpi counts as large: 15 at 96 dpi is false, 12 at 105 dpi is true. An invalid QVariant
    // in the first column means no flag is stored.
    void largeFont_data() {
        QTest::addColumn<QVariant>("storedFlag");
        QTest::addColumn<int>("variableSize");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("large");
        QTest::newRow("size 16") << QVariant() << 16 << 96 << true;
        QTest::newRow("size 15 at 96 dpi") << QVariant() << 15 << 96 << false;
        QTest::newRow("104 dpi") << QVariant() << 12 << 104 << false;
        QTest::newRow("105 dpi") << QVariant() << 12 << 105 << true;
        // Size 20 and 120 dpi would each give true, so false here proves that the stored flag
        // wins.
        QTest::newRow("stored false at 120 dpi") << QVariant(false) << 20 << 120 << false;
        QTest::newRow("stored true") << QVariant(true) << 10 << 96 << true;
    }
    void largeFont() {
        QFETCH(QVariant, storedFlag);
        QFETCH(int, variableSize);
        QFETCH(int, dpi);
        QFETCH(bool, large);
        const GuiPreferences g("Tolvex");
        g.setFontVariableWidthSize(variableSize);
        // Written straight into the node, and only for rows that carry a flag, so the other rows
        // reach the derived value.
        if (storedFlag.isValid())
            g.node().putBoolean("LargeFont", storedFlag.toBool());
        QCOMPARE(g.isLargeFont(dpi), large);
        QCOMPARE(g.node().contains("LargeFont"), storedFlag.isValid()); // the derived value is not stored
    }

    // Twelve names with one gap leave eleven; the empty one is skipped and the list is cut to ten.
    // What remains is file0, file1 and file3 to file10.
    void recentFiles() {
        const GuiPreferences g("Tolvex");
        const QStringList twelve = names(12, 2);
        g.setRecentFiles(twelve);
        QCOMPARE(fileValue("Tolvex/RecentFiles/RecentFilesCount").toInt(), 10);
        QStringList expected = twelve;
        expected.removeAt(2);
        QCOMPARE(g.getRecentFiles(), expected.mid(0, 10));
        // Entries are numbered from 0 without gaps, so the tenth is under 9. It holds twelve[10],
        // as the skipped entry shifted the later ones down by one.
        QCOMPARE(fileValue("Tolvex/RecentFiles/9/FileName").toString(), twelve[10]);

        // A shorter list replaces the longer one: the count falls to 3 and names from the first
        // call must not reappear.
        g.setRecentFiles(names(3));
        QCOMPARE(fileValue("Tolvex/RecentFiles/RecentFilesCount").toInt(), 3);
        QCOMPARE(g.getRecentFiles(), names(3));
    }

    void storedRecentCountOfTwentyFiveReadsTen() {
        const GuiPreferences g("Tolvex");
        g.setRecentFiles(names(10));
        // Puts a count in the node that the setter would not write. Reading must return the ten
        // stored names, without empty entries for the other fifteen.
        g.node().node("RecentFiles").putInt("RecentFilesCount", 25);
        QCOMPARE(g.getRecentFiles(), names(10));
    }

    void removePreferences_data() {
        QTest::addColumn<bool>("keepLocale");
        QTest::newRow("all layout and language") << false;
        QTest::newRow("layout only") << true;
    }
    // Fills both groups of settings, those that removal deletes and those it must keep, then runs
    // one of the two removal methods.
    void removePreferences() {
        QFETCH(bool, keepLocale);
        const GuiPreferences g("Tolvex");
        g.setMainWindowSize(1, 2);
        g.setMainWindowLocation(3, 4);
        g.setEditWindowSize(5, 6);
        g.setMainToolbarPosition(2);
        g.setFontFixedWidthSize(20);
        // Stored by key so that its removal can be checked; the derived flag alone would leave no
        // entry to remove.
        g.node().putBoolean("LargeFont", true);
        g.setFontVariableWidthSize(18);
        g.setMyLocale("fr");
        g.setDatePattern("d");
        g.setLastUserDir("/u");
        g.setBackGroundImageSelection(2);
        g.setRecentFiles({"/a"});
        // The two methods differ in the locale: removePreferences() deletes it,
        // removePreferences2() keeps it.
        keepLocale ? g.removePreferences2() : g.removePreferences();
        // Asks the node for the keys, because a getter would hide a missing entry behind its
        // default. The key is passed as the message, so a failure names it.
        for (const char* key :
             {"MainWindowWidth", "MainWindowHeight", "MainWindowPosX", "MainWindowPosY", "EditWindowWidth",
              "EditWindowHeight", "MainToolbarPosition", "FontFixedWidthSize", "LargeFont"})
            QVERIFY2(!g.node().contains(key), key);
        QCOMPARE(g.node().contains("Locale"), keepLocale);
        // The variable-width size stays although the fixed-width size is removed. Patterns,
        // folders, background choice and recent files also survive both methods.
        QCOMPARE(g.getFontVariableWidthSize(), 18);
        QCOMPARE(g.getDatePattern(), QString("d"));
        QCOMPARE(g.getLastUserDir(), QString("/u"));
        QCOMPARE(g.getBackGroundImageSelection(), 2);
        QCOMPARE(g.getRecentFiles(), QStringList{"/a"});
    }
};

TOLVEX_TEST_MAIN_GUI(GuiPreferencesTest)
#include "GuiPreferencesTest.moc"
