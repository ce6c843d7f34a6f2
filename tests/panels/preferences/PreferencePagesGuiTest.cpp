/*
 * Runs the preference pages inside their dialog and compares what they show, accept and store with
 * the settings file. A test typically stores values, opens the dialog, works on the widgets of a
 * page and then presses Save or Default. Save on one page stores the pending changes of the other
 * pages as well and writes just what changed, while Default affects the widgets of its own page
 * and stores nothing. Because the pages read their settings when shown in a new dialog, values and
 * locale have to be set before openDialog(). init() and cleanup() set up and tear down the window
 * around each test.
 */
#include "support/TestMain.h"
#include "utils/lang/LanguageBundle.h"

#include "PreferencesTestWindow.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/SettingsFileReader.h"

#include "panels/preferences/EditPrefPanel.h"
#include "panels/preferences/GeneralPrefPanel.h"
#include "panels/preferences/MainPrefPanel.h"
#include "panels/preferences/PrefButtonPanel.h"
#include "panels/preferences/PrefChoiceBox.h"
#include "panels/preferences/PreferencesDialog.h"
#include "panels/preferences/TopicPrefPanel.h"
#include "preferences/FormatPreferences.h"
#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/PreferenceStore.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/components/MyJButton.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/lang/LocaleName.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace tolvex::test;

// The four pages inside a real dialog over a main window, against the real settings file.
class PreferencePagesGuiTest : public QObject {
    Q_OBJECT

    PreferencesTestWindow window_;
    // One object serves the whole run, across all the setups and teardowns. Reads after a save
    // must therefore return what the dialog has just stored, not a value remembered from earlier.
    const GuiPreferences gui_{QString(UserPreferences::MAIN_CLASS)};
    const FormatPreferences formats_{QString(UserPreferences::MAIN_CLASS)};

    PreferencesDialog* openDialog() { return window_.open(); }
    // The search starts at the page, so it finds that page's own Save button.
    static void clickSave(PrefPanelAbstract* page) {
        QTest::mouseClick(namedChild<MyJButtonWithImage>(page, "SaveFile"), Qt::LeftButton);
    }
    static void clickDefaults(PrefPanelAbstract* page) {
        QTest::mouseClick(namedChild<MyJButton>(page, "Default"), Qt::LeftButton);
    }
    // The chooser a page's Browse opened last: it belongs to the dialog, and one replaced waits there for deletion.
    static ShowFileChooserDialog* newestChooser(const QWidget* page) {
        const QList<ShowFileChooserDialog*> choosers = page->window()->findChildren<ShowFileChooserDialog*>();
        // Null when no chooser was opened, so callers check the pointer before using it.
        return choosers.isEmpty() ? nullptr : choosers.last();
    }
    static QStringList captions(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

private slots:
    // Qt Test calls this before each test and each data row. If the check fails, the test itself
    // is not run.
    void init() { QVERIFY(window_.setUp()); }
    void cleanup() {
        window_.tearDown();
        // The default locale belongs to the process, and the reading direction test changes it.
        // Resetting it here works even when that test stops early at a failed check.
        LocaleName::setDefault(LocaleName("en"));
    }

    void everyPageShowsTheDefaultsOfAFreshSettingsFile() {
        PreferencesDialog* dialog = openDialog();
        const GeneralPrefPanel* general = namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general");
        QVERIFY(!namedChild<QCheckBox>(general, "cb.separateprocess")->isChecked());
        QCOMPARE(namedChild<QLineEdit>(general, "dialog.settingsdirectory")->text(), QDir::homePath() + "/Brantwick");
        // Read-only stops typing but not setText(), which other tests use to change the field from
        // code.
        QVERIFY(namedChild<QLineEdit>(general, "dialog.settingsdirectory")->isReadOnly());
        QCOMPARE(namedChild<PrefChoiceBox>(general, "lbl.variable.width")->currentText(), QString("12"));
        QCOMPARE(namedChild<PrefChoiceBox>(general, "lbl.fixed.width")->currentText(), QString("12"));
        // The list has gaps, and 13 is one of them. Later tests store 13 as a size that is not on
        // offer.
        QCOMPARE(captions(namedChild<PrefChoiceBox>(general, "lbl.fixed.width")),
                 QStringList({"10", "11", "12", "14", "16", "18", "20", "22", "24"}));

        const MainPrefPanel* main = namedChild<MainPrefPanel>(dialog, "dialog.mainwindow");
        QCOMPARE(namedChild<PrefChoiceBox>(main, "dialog.position.maintoolbar")->currentText(), QString("Top"));
        QCOMPARE(namedChild<QLineEdit>(main, "dialog.columnsizelabel")->text(), QString("50"));
        QCOMPARE(namedChild<PrefChoiceBox>(main, "lbl.backgroundimage")->currentText(), QString("Default"));
        QCOMPARE(namedChild<QLineEdit>(main, "UserSelectedImage")->text(), QString());
        // The path field and its Browse button are usable only while the user's own picture is
        // selected; with "Default" both are off.
        QVERIFY(!namedChild<QLineEdit>(main, "UserSelectedImage")->isEnabled());
        QVERIFY(!namedChild<MyJButtonWithImage>(main, "Browse")->isEnabled());
        QVERIFY(namedChild<QCheckBox>(main, "lbl.autoscrolltable")->isChecked());
        QVERIFY(namedChild<QRadioButton>(main, "dialog.topofthetable")->isChecked());
        QVERIFY(!namedChild<QRadioButton>(main, "dialog.bottomofthetable")->isChecked());
        for (QCheckBox* show : main->getShowBoxes())
            QVERIFY(show->isChecked());
        QStringList positions;
        for (PrefChoiceBox* box : main->getPositionBoxes()) {
            positions << box->currentText();
            QVERIFY(box->isEnabled());
        }
        // Position boxes come in a fixed order of docks. The tests below address them by index and
        // rely on it: 1 is the status dock, 2 the one set by setShowMHPosition().
        QCOMPARE(positions, QStringList({"Top Left", "Bottom Left", "Top Right", "Bottom Right"}));

        const EditPrefPanel* edit = namedChild<EditPrefPanel>(dialog, "dialog.editwindow");
        QVERIFY(namedChild<QCheckBox>(edit, "cb.wrapTextInMsgEdit")->isChecked());
        QVERIFY(namedChild<QCheckBox>(edit, "cb.showgutterinmsgedit")->isChecked());
        QVERIFY(!namedChild<QCheckBox>(edit, "CSVUseFirstRow")->isChecked());
        QVERIFY(!namedChild<QCheckBox>(edit, "FIXUseFirstRow")->isChecked());
        QCOMPARE(namedChild<PrefChoiceBox>(edit, "CSVFieldDelimiter")->currentText(), QString("Comma"));
        QCOMPARE(namedChild<PrefChoiceBox>(edit, "CSVRecordSeparator")->currentText(), QString("New Line"));
        QCOMPARE(namedChild<PrefChoiceBox>(edit, "FIXFieldDelimiter")->currentText(), QString("SOH (x'01')"));
        QCOMPARE(namedChild<PrefChoiceBox>(edit, "FIXRecordSeparator")->currentText(), QString("New Line"));
        QCOMPARE(captions(namedChild<PrefChoiceBox>(edit, "FIXFieldDelimiter")),
                 QStringList({"SOH (x'01')", "Comma", "Tab", "Bar (Pipe)", "Semi-colon", "Caret"}));

        const TopicPrefPanel* topic = namedChild<TopicPrefPanel>(dialog, "menu.topic");
        QCOMPARE(namedChild<PrefChoiceBox>(topic, "cb.qualityofservice")->currentText(), QString("At Least once (1)"));
        QVERIFY(!namedChild<QCheckBox>(topic, "cb.retained")->isChecked());
        QVERIFY(namedChild<QRadioButton>(topic, "radio.separatemsg2file")->isChecked());
        QVERIFY(!namedChild<QCheckBox>(topic, "cb.appendtrailertext")->isChecked());
        QCOMPARE(namedChild<QLineEdit>(topic, "TrailerText")->text(), QString());
        // The trailer field follows its check box, which is off by default.
        QVERIFY(!namedChild<QLineEdit>(topic, "TrailerText")->isEnabled());
        QVERIFY(namedChild<QRadioButton>(topic, "cb.createnewbackup")->isChecked());

        // Saving untouched defaults writes nothing: the file stays empty.
        clickSave(namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general"));
        // A successful Save also closes the dialog.
        QVERIFY(!dialog->isVisible());
        QCOMPARE(readSettingsFile(), (QMap<QString, QString>()));
    }

    void columnSizeIsChecked_data() {
        QTest::addColumn<QString>("typed");
        // An empty error text means that the input is accepted.
        QTest::addColumn<QString>("error");
        QTest::newRow("lowest") << "10"
                                << "";
        QTest::newRow("highest") << "1024"
                                 << "";
        // 10 and 1024 are themselves valid, so 9 and 1025 are the nearest values that must be
        // refused.
        QTest::newRow("below") << "9"
                               << "Error: Invalid number for column size. The valid range is 10 to 1024.";
        QTest::newRow("above") << "1025"
                               << "Error: Invalid number for column size. The valid range is 10 to 1024.";
        // A minus sign still makes a readable number, so this gets the range message, not the one
        // for text that is no number.
        QTest::newRow("negative") << "-50"
                                  << "Error: Invalid number for column size. The valid range is 10 to 1024.";
        QTest::newRow("letters") << "5o"
                                 << "Error: Invalid number.";
        // The input is not trimmed before it is converted: a blank in front is an error, even
        // though 50 itself is in range.
        QTest::newRow("leading blank") << " 50"
                                       << "Error: Invalid number.";
        QTest::newRow("empty") << ""
                               << "Error: Invalid number.";
        // Larger than a 32-bit int can hold (2147483647), so the conversion fails and the range is
        // never looked at.
        QTest::newRow("too long for a number") << "99999999999"
                                               << "Error: Invalid number.";
    }
    void columnSizeIsChecked() {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        MainPrefPanel* main = namedChild<MainPrefPanel>(openDialog(), "dialog.mainwindow");
        namedChild<QLineEdit>(main, "dialog.columnsizelabel")->setText(typed);
        QCOMPARE(main->validInput(), error.isEmpty());
        // validInput() returns while its message box is still open, which is what lets the test
        // read the text afterwards. Accepted input must open no box at all.
        QCOMPARE(OpenBoxes::texts(), error.isEmpty() ? QStringList() : QStringList{error});
        // Without an error the list of boxes is empty, and first() must not be called on an empty
        // list.
        if (!error.isEmpty())
            QCOMPARE(OpenBoxes::all().first()->windowTitle(), QString("Error"));
    }

    void userBackgroundNeedsAnExistingFile_data() {
        // The index in the background list: 0 is the default picture, 1 the user's own, 2 none.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("errors");
        // The running test program is used because it surely exists. The check asks for an
        // existing file and not for a readable picture, so a program passes.
        const QString picture = QCoreApplication::applicationFilePath(); // any existing file
        QTest::newRow("user, empty") << 1 << ""
                                     << QStringList{"The field is empty. Please input a value and try again."};
        QTest::newRow("user, missing") << 1 << "/no/such/picture.png" << QStringList{"File does not exist."};
        // A folder exists on disk but is no file, so it gets the same message as a missing path.
        QTest::newRow("user, a folder") << 1 << QDir::tempPath() << QStringList{"File does not exist."};
        QTest::newRow("user, existing") << 1 << picture << QStringList();
        // With choice 0 or 2 the path is not used, so neither an empty nor a missing one may block
        // saving.
        QTest::newRow("default, empty") << 0 << "" << QStringList();
        QTest::newRow("none, missing") << 2 << "/no/such/picture.png" << QStringList();
    }
    void userBackgroundNeedsAnExistingFile() {
        QFETCH(int, choice);
        QFETCH(QString, file);
        QFETCH(QStringList, errors);
        MainPrefPanel* main = namedChild<MainPrefPanel>(openDialog(), "dialog.mainwindow");
        namedChild<PrefChoiceBox>(main, "lbl.backgroundimage")->setCurrentIndex(choice);
        // setText() also works on a disabled field, so the rows for choices 0 and 2 can place a
        // path that the user could not type.
        namedChild<QLineEdit>(main, "UserSelectedImage")->setText(file);
        QCOMPARE(namedChild<QLineEdit>(main, "UserSelectedImage")->isEnabled(), choice == 1);
        QCOMPARE(namedChild<MyJButtonWithImage>(main, "Browse")->isEnabled(), choice == 1);
        QCOMPARE(main->validInput(), errors.isEmpty());
        QCOMPARE(OpenBoxes::texts(), errors);
    }

    // The first failed check must not end the validation: both fields are wrong, and the user has
    // to see both messages at once.
    void bothMainWindowChecksShowTheirBox() {
        MainPrefPanel* main = namedChild<MainPrefPanel>(openDialog(), "dialog.mainwindow");
        namedChild<QLineEdit>(main, "dialog.columnsizelabel")->setText("x");
        namedChild<PrefChoiceBox>(main, "lbl.backgroundimage")->setCurrentIndex(1);
        QVERIFY(!main->validInput());
        QStringList texts = OpenBoxes::texts();
        // Sorted because the order in which the two boxes are listed is not part of the rule.
        texts.sort();
        QCOMPARE(texts,
                 QStringList({"Error: Invalid number.", "The field is empty. Please input a value and try again."}));
    }

    void storedValuesOutsideTheChoicesAreShownAndKept() {
        // Stores values that the pages' lists do not offer. Such a value must be shown as an extra
        // entry and must survive a save; falling back to a listed entry would silently change the
        // user's settings.
        gui_.setFontFixedWidthSize(13);
        gui_.setMainToolbarPosition(7);
        formats_.setCSVFieldDelimiter('A');
        // Where char is signed this is -2. The page must still show it as the unsigned byte x'FE'.
        formats_.setFIXRecordSeparator(char(0xFE));
        MQTTPreferences().setTopicQoS(5);
        UserPreferences().setShowMHPosition(9);
        // Taken after the values are stored, so that the later comparison shows just what the
        // dialog itself wrote.
        const QMap<QString, QString> before = readSettingsFile();

        PreferencesDialog* dialog = openDialog();
        QCOMPARE(namedChild<PrefChoiceBox>(namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general"), "lbl.fixed.width")
                     ->currentText(),
                 QString("13"));
        QCOMPARE(namedChild<PrefChoiceBox>(namedChild<MainPrefPanel>(dialog, "dialog.mainwindow"),
                                           "dialog.position.maintoolbar")
                     ->currentText(),
                 QString("Stored value 7"));
        // Index 2 is the box for the position stored above with setShowMHPosition(9).
        QCOMPARE(namedChild<MainPrefPanel>(dialog, "dialog.mainwindow")->getPositionBoxes().at(2)->currentText(),
                 QString("Stored value 9"));
        QCOMPARE(namedChild<PrefChoiceBox>(namedChild<EditPrefPanel>(dialog, "dialog.editwindow"), "CSVFieldDelimiter")
                     ->currentText(),
                 QString("Byte x'41'"));
        QCOMPARE(namedChild<PrefChoiceBox>(namedChild<EditPrefPanel>(dialog, "dialog.editwindow"), "FIXRecordSeparator")
                     ->currentText(),
                 QString("Byte x'FE'"));
        QCOMPARE(namedChild<PrefChoiceBox>(namedChild<TopicPrefPanel>(dialog, "menu.topic"), "cb.qualityofservice")
                     ->currentText(),
                 QString("Stored value 5"));
        // The extra entry comes after the list's own entries, which stay selectable.
        QCOMPARE(namedChild<PrefChoiceBox>(namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general"), "lbl.fixed.width")
                     ->count(),
                 10);

        // One real change, so that Save has something to write next to the unknown values.
        namedChild<QCheckBox>(namedChild<TopicPrefPanel>(dialog, "menu.topic"), "cb.retained")->setChecked(true);
        clickSave(namedChild<TopicPrefPanel>(dialog, "menu.topic"));
        QVERIFY(!dialog->isVisible());
        const QMap<QString, QString> after = readSettingsFile();
        // Exactly one key may differ. A page that wrote back all its fields, or replaced the
        // unknown values, would add more keys here.
        QCOMPARE(changedKeys(before, after), QStringList{"Tolvex/TopicRetained"});
        QCOMPARE(gui_.getFontFixedWidthSize(), 13);
        QCOMPARE(int(formats_.getCSVFieldDelimiter()), int('A'));
        QCOMPARE(MQTTPreferences().getTopicQoS(), 5);
    }

    void choosingAnotherEntryReplacesAnUnknownValue() {
        // 13 is not in the list, so the box starts on its extra entry. That entry sits at the end
        // and does not shift the index used below.
        gui_.setFontVariableWidthSize(13);
        PreferencesDialog* dialog = openDialog();
        namedChild<PrefChoiceBox>(namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general"), "lbl.variable.width")
            ->setCurrentIndex(4); // "16"
        clickSave(namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general"));
        QCOMPARE(gui_.getFontVariableWidthSize(), 16);
    }

    void setDefaultsOfTheTopicPage() {
        // Each setting of the page is stored with a value other than the one Default should give,
        // so that a widget left alone would show. The column size belongs to another page and has
        // to stay.
        MQTTPreferences mqtt;
        mqtt.setTopicQoS(2);
        mqtt.setTopicRetained(true);
        mqtt.setEachMessageSeparateFile(false);
        mqtt.setAppendTrailerText(true);
        mqtt.setTrailerText("END");
        mqtt.setTopicBackupNewFile(false);
        UserPreferences().setColumnSize(80);
        const QMap<QString, QString> before = readSettingsFile();

        PreferencesDialog* dialog = openDialog();
        TopicPrefPanel* topic = namedChild<TopicPrefPanel>(dialog, "menu.topic");
        // Enabled because appending the trailer is stored as true. Default must switch the check
        // box off and the field with it.
        QVERIFY(namedChild<QLineEdit>(topic, "TrailerText")->isEnabled());
        clickDefaults(topic);
        // Default gives QoS 0, whereas a fresh settings file shows QoS 1. These are two separate
        // sets of defaults, so changing one does not change the other.
        QCOMPARE(namedChild<PrefChoiceBox>(topic, "cb.qualityofservice")->currentText(), QString("At most once (0)"));
        QVERIFY(!namedChild<QCheckBox>(topic, "cb.retained")->isChecked());
        QVERIFY(namedChild<QRadioButton>(topic, "radio.separatemsg2file")->isChecked());
        QVERIFY(!namedChild<QCheckBox>(topic, "cb.appendtrailertext")->isChecked());
        QCOMPARE(namedChild<QLineEdit>(topic, "TrailerText")->text(), QString());
        QVERIFY(!namedChild<QLineEdit>(topic, "TrailerText")->isEnabled());
        QVERIFY(namedChild<QRadioButton>(topic, "cb.appendmessagestobackup")->isChecked()); // left as stored
        QCOMPARE(namedChild<QLineEdit>(namedChild<MainPrefPanel>(dialog, "dialog.mainwindow"), "dialog.columnsizelabel")
                     ->text(),
                 QString("80")); // other pages untouched
        // Set Defaults stores nothing.
        QCOMPARE(readSettingsFile(), before);
    }

    void setDefaultsOfTheMainPageByReadingDirection_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("qos");
        // The toolbar's key, and where the QoS number stands beside its text ("%1").
        QTest::newRow("left to right") << "en"
                                       << "cb.top"
                                       << "%1 (0)";
        QTest::newRow("right to left") << "ar"
                                       << "cb.right"
                                       << "(0) %1";
    }
    void setDefaultsOfTheMainPageByReadingDirection() {
        QFETCH(QString, locale);
        QFETCH(QString, toolbar);
        QFETCH(QString, qos);
        // Set before the dialog is built, because the pages choose their texts and direction from
        // the default locale.
        LocaleName::setDefault(LocaleName::fromString(locale));
        // The expected texts come from the same language bundle, so the test needs no Arabic
        // wording of its own.
        const auto t = LanguageBundle::load(LanguageBundle::MAIN, QLocale(locale));
        UserPreferences prefs;
        // The positions are stored in reverse, 3 2 1 0, so none of the boxes already shows its
        // default.
        prefs.setShowBrkrPosition(3);
        prefs.setShowStatusPosition(2);
        prefs.setShowMHPosition(1);
        prefs.setShowMPPosition(0);
        // Hides the dock with index 1, which must disable its position box until Default ticks the
        // show box again.
        prefs.setShowStatus(false);
        gui_.setMainToolbarPosition(2);
        gui_.setBackGroundImageSelection(1);
        MainPrefPanel* main = namedChild<MainPrefPanel>(openDialog(), "dialog.mainwindow");
        QVERIFY(!main->getPositionBoxes().at(1)->isEnabled()); // a hidden dock's position is disabled
        QVERIFY(namedChild<QLineEdit>(main, "UserSelectedImage")->isEnabled());
        clickDefaults(main);
        // The toolbar's default depends on the direction: top for "en", right for "ar".
        QCOMPARE(namedChild<PrefChoiceBox>(main, "dialog.position.maintoolbar")->currentText(), t->getString(toolbar));
        QStringList positions;
        for (PrefChoiceBox* box : main->getPositionBoxes()) {
            positions << box->currentText();
            QVERIFY(box->isEnabled());
        }
        // The dock positions, unlike the toolbar, have the same defaults in both directions.
        QCOMPARE(positions, QStringList({t->getString("cb.topleft"), t->getString("cb.bottomleft"),
                                         t->getString("cb.topright"), t->getString("cb.bottomright")}));
        QCOMPARE(namedChild<PrefChoiceBox>(main, "lbl.backgroundimage")->currentText(), t->getString("lbl.default"));
        QVERIFY(!namedChild<QLineEdit>(main, "UserSelectedImage")->isEnabled());
        // Taken from the topic page of the same dialog. For "ar" the number stands in front of the
        // text, for "en" behind it.
        QCOMPARE(
            namedChild<PrefChoiceBox>(namedChild<TopicPrefPanel>(window_.dialog, "menu.topic"), "cb.qualityofservice")
                ->itemText(0),
            qos.arg(t->getString("qos.atmostonce")));
        QCOMPARE(window_.dialog->layoutDirection(), locale == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }

    void aDockPositionFollowsItsShowBox() {
        MainPrefPanel* main = namedChild<MainPrefPanel>(openDialog(), "dialog.mainwindow");
        // Brings the main window page to the front, so that the check boxes receiving the mouse
        // clicks are visible.
        window_.dialog->getPageButtons().at(1)->click();
        for (int i = 0; i < 4; ++i) {
            QCheckBox* show = main->getShowBoxes().at(i);
            // Clicks near the left edge, at half the height. A click goes to the middle of a
            // widget by default, and a check box wider than its caption ignores clicks beside the
            // caption.
            QTest::mouseClick(show, Qt::LeftButton, {}, QPoint(5, show->height() / 2));
            QVERIFY(!show->isChecked());
            QVERIFY(!main->getPositionBoxes().at(i)->isEnabled());
            QTest::mouseClick(show, Qt::LeftButton, {}, QPoint(5, show->height() / 2));
            QVERIFY(main->getPositionBoxes().at(i)->isEnabled());
        }
    }

    void trailerTextIsTrimmedAndTheDirectoryKeptAsShown() {
        PreferencesDialog* dialog = openDialog();
        TopicPrefPanel* topic = namedChild<TopicPrefPanel>(dialog, "menu.topic");
        // Page buttons count from 0 and the topic page is number 3; it has to be in front for the
        // mouse and key events below.
        dialog->getPageButtons().at(3)->click();
        QTest::mouseClick(namedChild<QCheckBox>(topic, "cb.appendtrailertext"), Qt::LeftButton, {},
                          QPoint(5, namedChild<QCheckBox>(topic, "cb.appendtrailertext")->height() / 2));
        QVERIFY(namedChild<QLineEdit>(topic, "TrailerText")->isEnabled());
        // The blanks around the text are removed on saving, so "--end--" is stored.
        QTest::keyClicks(namedChild<QLineEdit>(topic, "TrailerText"), "  --end--  ");
        namedChild<QLineEdit>(namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general"), "dialog.settingsdirectory")
            ->setText(" /srv/tolvex settings ");
        clickSave(topic);
        QCOMPARE(MQTTPreferences().getTrailerText(), QString("--end--"));
        QVERIFY(MQTTPreferences().isAppendTrailerText());
        // The directory was changed on the general page, but Save was pressed on the topic page:
        // one Save covers both. The blanks stay, since they can be part of a real folder name.
        QCOMPARE(UserPreferences().getSettingsDirectory(), QString(" /srv/tolvex settings "));
    }

    // Trimming applies to a trailer text the user has changed. If it ran on each save, ticking an
    // unrelated box would alter a stored text that has blanks on purpose.
    void anUntouchedTrailerTextKeepsItsBlanks() {
        MQTTPreferences().setTrailerText(" x ");
        PreferencesDialog* dialog = openDialog();
        namedChild<QCheckBox>(namedChild<TopicPrefPanel>(dialog, "menu.topic"), "cb.retained")->setChecked(true);
        clickSave(namedChild<TopicPrefPanel>(dialog, "menu.topic"));
        QCOMPARE(MQTTPreferences().getTrailerText(), QString(" x "));
    }

    void settingsDirectoryBrowseTakesTheChoosersFolder() {
        QTemporaryDir folder;
        QFile db(folder.filePath("BrokerInfo.db"));
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.close();
        QTemporaryDir start;
        // A start folder different from the one chosen later, so that the two cannot be mixed up
        // in the checks.
        UserPreferences().setSettingsDirectory(start.path());
        GeneralPrefPanel* general = namedChild<GeneralPrefPanel>(openDialog(), "tp.tabs.general");
        const QString before = namedChild<QLineEdit>(general, "dialog.settingsdirectory")->text();

        QTest::mouseClick(namedChild<MyJButtonWithImage>(general, "Browse"), Qt::LeftButton);
        ShowFileChooserDialog* chooser = newestChooser(general);
        QVERIFY(chooser && chooser->isVisible());
        // The chooser opens in the stored settings directory.
        QCOMPARE(chooser->getCurrentDirectory(), start.path());
        chooser->reject(); // cancelled: nothing changes
        QCOMPARE(namedChild<QLineEdit>(general, "dialog.settingsdirectory")->text(), before);

        QTest::mouseClick(namedChild<MyJButtonWithImage>(general, "Browse"), Qt::LeftButton);
        // Looked up again because the second click opens a new chooser, while the cancelled one
        // may still wait for deletion.
        chooser = newestChooser(general);
        chooser->setCurrentDirectory(folder.path());
        chooser->setSelectedFile(folder.filePath("BrokerInfo.db"));
        // Goes through QDialog, where accept() is public. The call is virtual, so the chooser's
        // own handling still runs.
        static_cast<QDialog*>(chooser)->accept(); // what the Open button does
        // The user picks a file, but the setting is a directory: the field gets the file's folder
        // without "BrokerInfo.db".
        QCOMPARE(namedChild<QLineEdit>(general, "dialog.settingsdirectory")->text(), folder.path());
    }

    void imageBrowseTakesTheChosenFile() {
        QTemporaryDir folder;
        // The upper-case extension has to reach the field unchanged.
        const QString picture = folder.filePath("Logo.PNG");
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        MainPrefPanel* main = namedChild<MainPrefPanel>(openDialog(), "dialog.mainwindow");
        // Browse is disabled until the user's own picture is selected, and a disabled button
        // ignores the click.
        namedChild<PrefChoiceBox>(main, "lbl.backgroundimage")->setCurrentIndex(1);
        QTest::mouseClick(namedChild<MyJButtonWithImage>(main, "Browse"), Qt::LeftButton);
        ShowFileChooserDialog* chooser = newestChooser(main);
        QVERIFY(chooser && chooser->isVisible());
        chooser->setCurrentDirectory(folder.path());
        chooser->setSelectedFile(picture);
        static_cast<QDialog*>(chooser)->accept(); // what the Open button does
        QCOMPARE(namedChild<QLineEdit>(main, "UserSelectedImage")->text(), picture);
        // The file is empty, yet the input is valid: the check looks at existence, not at the
        // content.
        QVERIFY(main->validInput());
    }
};

TOLVEX_TEST_MAIN_GUI(PreferencePagesGuiTest)
#include "PreferencePagesGuiTest.moc"
