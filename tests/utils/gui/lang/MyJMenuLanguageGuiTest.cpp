/*
 * Checks the fixed language choices, their labels and the menu built from them. Triggering an item
 * stores the language and changes the default locale at once, while the listener hears of it only
 * through a posted event, so the tests look at the stored state first and then run the event loop.
 * The stored preferences and the default locale are shared by all tests and reset around each one.
 * Tests that need a starting language set it before the menu is filled.
 */
#include "support/TestMain.h"

#include "preferences/GuiPreferences.h"
#include "preferences/PreferenceStore.h"
#include "support/RecordingListener.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/lang/MenuLanguage.h"
#include "utils/gui/lang/MyJMenuLanguage.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// Preferences and menu are given the same name, so a test reads back exactly what the menu stored.
constexpr const char* WINDOW = "tests.LangWindow";

// Gives each checked item as "group:label", so a comparison with a one-entry list also proves that
// no other group has a selection. The loop relies on the group constants being consecutive. An
// extra item outside the groups is not seen here.
QStringList checkedLabels(const MyJMenuLanguage& menu) {
    QStringList out;
    for (int g = MyLangLocale::AFRICAN_GROUP; g <= MyLangLocale::WESTERN_GROUP; ++g)
        for (QAction* item : menu.itemsOf(g))
            if (item->isChecked())
                out << QString::number(g) + ":" + ActionCommand::get(item);
    return out;
}

// Finds an item by its label, which is also its action command, and returns null if the group has
// no such language. An old code such as iw_IL works because the label is made from it in the same
// way.
QAction* itemFor(const MyJMenuLanguage& menu, int group, const QString& code) {
    const QString label = LocaleName::fromString(code).getMenuName();
    for (QAction* item : menu.itemsOf(group))
        if (ActionCommand::get(item) == label)
            return item;
    return nullptr;
}

} // namespace

class MyJMenuLanguageGuiTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so no stored language
    // carries over.
    void init() { PreferenceStore::settings().clear(); }
    void cleanup() { LocaleName::setDefault(LocaleName("en", "US")); }

    void groupsHoldTheFixedChoices_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Each row pins the number of entries and both ends of the list, so an entry added,
        // dropped or moved to an end shows up.
        QTest::newRow("African") << int(MyLangLocale::AFRICAN_GROUP) << 8 << "am_ET"
                                 << "zu_ZA";
        QTest::newRow("Eastern") << int(MyLangLocale::EASTERN_GROUP) << 15 << "gu_IN"
                                 << "uz_UZ";
        QTest::newRow("East Asia") << int(MyLangLocale::EAST_ASIA_GROUP) << 12 << "bn_BD"
                                   << "vi_VN";
        QTest::newRow("Middle East") << int(MyLangLocale::MIDDLE_EAST_GROUP) << 5 << "ar_SA"
                                     << "tr_TR";
        QTest::newRow("Western") << int(MyLangLocale::WESTERN_GROUP) << 19 << "cs_CZ"
                                 << "sv_SE";
    }
    void groupsHoldTheFixedChoices() {
        QFETCH(int, group);
        QFETCH(int, size);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QList<MyLangLocale> entries = MenuLanguage(WINDOW).getLanguages(group);
        QCOMPARE(entries.size(), size);
        QCOMPARE(entries.first().getLocale().toString(), first);
        QCOMPARE(entries.last().getLocale().toString(), last);
        QSet<QString> labels;
        for (const MyLangLocale& e : entries) {
            QCOMPARE(e.getGroup(), group);
            // A label the platform could name, and unique, since the label is the item's command.
            QVERIFY2(e.toString() != e.getLocale().toString(), qPrintable(e.toString()));
            labels.insert(e.toString());
        }
        // Two equal labels would collapse into one in the set and make it smaller than the list.
        QCOMPARE(labels.size(), size);
    }

    // Each language under its own name, with the English one for a user who cannot read the current one.
    void labelsNameTheLanguageInItsOwnScript_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        // Without a country only the English language name stands in the brackets.
        QTest::newRow("German") << "de"
                                << "Deutsch (German)";
        QTest::newRow("Hungarian") << "hu_HU"
                                   << "Magyar (Hungarian, Hungary)";
        QTest::newRow("Amharic") << "am_ET"
                                 << "አማርኛ (Amharic, Ethiopia)";
        // The old code is accepted as input, and the names come out as for the current one.
        QTest::newRow("Hebrew, old code") << "iw_IL"
                                          << "עברית (Hebrew, Israel)";
        QTest::newRow("Indonesian, old code") << "in_ID"
                                              << "Indonesia (Indonesian, Indonesia)";
        QTest::newRow("Norwegian, old code") << "no_NO"
                                             << "Norsk bokmål (Norwegian Bokmal, Norway)";
        // The language name is not repeated in English here; the brackets hold the country alone.
        QTest::newRow("English stays as it was") << "en_GB"
                                                 << "English (United Kingdom)";
    }

    void labelsNameTheLanguageInItsOwnScript() {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(LocaleName::fromString(code).getMenuName(), label);
    }

    void englishEntriesKeepLanguageAloneApart() {
        const QList<MyLangLocale> west = MenuLanguage(WINDOW).getWesternLanguages();
        QStringList english;
        for (const MyLangLocale& e : west)
            if (e.getLanguage() == "en")
                english << e.getLocale().toString();
        // The plain language is a choice of its own beside its three country forms.
        QCOMPARE(english, (QStringList{"en", "en_CA", "en_GB", "en_US"}));
    }

    void storedLanguageIsSelectedInItsGroupOnly() {
        GuiPreferences(WINDOW).setMyLocale("hu_HU");
        LocaleName::setDefault(LocaleName("hu", "HU"));
        QMenuBar bar;
        // Locals are destroyed in reverse order: first the menu, then the listener it points to,
        // then the bar its items were added to.
        tolvex::test::RecordingListener listener;
        MyJMenuLanguage menu(&listener, WINDOW);
        menu.addMenuLanguageItems(&bar);
        QCOMPARE(checkedLabels(menu), QStringList{QString::number(MyLangLocale::EASTERN_GROUP) + ":" +
                                                  QString("Magyar (Hungarian, Hungary)")});
    }

    void languageAloneIsSelectedWithoutItsCountryForms() {
        // "en" is also the start of en_CA, en_GB and en_US, so matching by prefix would check four
        // items instead of one.
        GuiPreferences(WINDOW).setMyLocale("en");
        LocaleName::setDefault(LocaleName("en"));
        QMenuBar bar;
        tolvex::test::RecordingListener listener;
        MyJMenuLanguage menu(&listener, WINDOW);
        QMenu* languages = menu.addMenuLanguageItems(&bar);
        QCOMPARE(checkedLabels(menu), QStringList{QString::number(MyLangLocale::WESTERN_GROUP) + ":English"});
        QCOMPARE(languages->actions().size(), 5); // no extra item: the language is one of the choices
    }

    void menuTextsComeFromTheBundle() {
        QMenuBar bar;
        tolvex::test::RecordingListener listener;
        MyJMenuLanguage menu(&listener, WINDOW);
        QMenu* languages = menu.addMenuLanguageItems(&bar);
        QCOMPARE(languages->title(), QString("Languages"));
        QVERIFY(!languages->icon().isNull());
        QStringList titles;
        for (QAction* a : languages->actions())
            titles << a->text();
        // The exact comparison also rules out a sixth entry, which appears only when the default
        // locale is not among the choices.
        QCOMPARE(titles, (QStringList{"African Languages", "Eastern Languages", "East Asia Languages",
                                      "Middle East Languages", "Western Languages"}));
        QVERIFY(bar.actions().contains(languages->menuAction()));
    }

    void choosingALanguage() {
        // The start is in the Eastern group and the choice below in the Western one, so the old
        // check mark has to be cleared across groups.
        GuiPreferences(WINDOW).setMyLocale("hu_HU");
        LocaleName::setDefault(LocaleName("hu", "HU"));
        QMenuBar bar;
        tolvex::test::RecordingListener listener;
        MyJMenuLanguage menu(&listener, WINDOW);
        menu.addMenuLanguageItems(&bar);
        QAction* spanish = itemFor(menu, MyLangLocale::WESTERN_GROUP, "es_ES");
        QVERIFY(spanish);
        spanish->trigger();
        QCOMPARE(GuiPreferences(WINDOW).getMyLocale().toString(), QString("es_ES"));
        QCOMPARE(LocaleName::getDefault().toString(), QString("es_ES"));
        // The choice must reach Qt's own default locale too, not just LocaleName.
        QCOMPARE(QLocale().language(), QLocale::Spanish);
        QCOMPARE(checkedLabels(menu), QStringList{QString::number(MyLangLocale::WESTERN_GROUP) + ":" +
                                                  LocaleName("es", "ES").getMenuName()});
        QVERIFY(listener.commands.isEmpty()); // posted, not sent from inside the menu
        QTRY_COMPARE(listener.commands, QStringList{"NewLanguage"});
        QCOMPARE(listener.ids, QList<int>{1001});
        // One more pass of the event loop gives a second, unwanted event the chance to arrive
        // before the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(listener.commands.size(), 1);
    }

    void legacyCodeChoiceLoadsUnderTheCurrentCode() {
        QMenuBar bar;
        tolvex::test::RecordingListener listener;
        MyJMenuLanguage menu(&listener, WINDOW);
        menu.addMenuLanguageItems(&bar);
        QAction* hebrew = itemFor(menu, MyLangLocale::MIDDLE_EAST_GROUP, "iw_IL");
        QVERIFY(hebrew);
        hebrew->trigger();
        // The preference keeps the code as it was chosen; only the lookup in Qt turns it into
        // Hebrew.
        QCOMPARE(GuiPreferences(WINDOW).getMyLocale().toString(), QString("iw_IL"));
        QCOMPARE(QLocale().language(), QLocale::Hebrew);
        QCOMPARE(GuiPreferences(WINDOW).getMainToolbarPosition(), 1); // now right to left
        QTRY_COMPARE(listener.commands.size(), 1);
    }

    void systemLocaleOutsideTheChoicesGetsAnExtraItem() {
        // The choices hold en, en_CA, en_GB and en_US but not en_AU, so the menu needs a sixth
        // entry after the five groups.
        LocaleName::setDefault(LocaleName("en", "AU"));
        QMenuBar bar;
        tolvex::test::RecordingListener listener;
        MyJMenuLanguage menu(&listener, WINDOW);
        QMenu* languages = menu.addMenuLanguageItems(&bar);
        const QList<QAction*> actions = languages->actions();
        QCOMPARE(actions.size(), 6);
        QCOMPARE(actions.last()->text(), QString("English (Australia)"));
        QVERIFY(actions.last()->isChecked());
        // The check mark sits on the extra item alone; plain "en" must not be taken as a near
        // match.
        QVERIFY(checkedLabels(menu).isEmpty());

        // Choosing it again changes nothing but the selection of the groups.
        itemFor(menu, MyLangLocale::EASTERN_GROUP, "hu_HU")->setChecked(true);
        actions.last()->trigger();
        QVERIFY(checkedLabels(menu).isEmpty());
        QCOMPARE(LocaleName::getDefault().toString(), QString("en_AU"));
        // Delivers whatever was posted, as an empty list would prove nothing while an event could
        // still be waiting.
        QCoreApplication::processEvents();
        QVERIFY(listener.commands.isEmpty());
    }

    void noEventAfterTheMenuIsGone() {
        QMenuBar bar;
        tolvex::test::RecordingListener listener;
        // Created on the heap so that it can be deleted between the posting of the event and its
        // delivery.
        auto* menu = new MyJMenuLanguage(&listener, WINDOW);
        menu->addMenuLanguageItems(&bar);
        itemFor(*menu, MyLangLocale::WESTERN_GROUP, "de")->trigger();
        // The event loop has not run since the trigger, so the event is still pending and must
        // vanish with the menu.
        delete menu;
        QCoreApplication::processEvents();
        QVERIFY(listener.commands.isEmpty());
    }
};

TOLVEX_TEST_MAIN_GUI(MyJMenuLanguageGuiTest)
#include "MyJMenuLanguageGuiTest.moc"
