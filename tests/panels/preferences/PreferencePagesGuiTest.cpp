#include "support/TestMain.h"
#include "utils/lang/LanguageBundle.h"

#include "PreferencesTestWindow.h"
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
    const GuiPreferences gui_{QString(UserPreferences::MAIN_CLASS)};
    const FormatPreferences formats_{QString(UserPreferences::MAIN_CLASS)};

    PreferencesDialog* openDialog() { return window_.open(); }
    static void clickSave(PrefPanelAbstract* page) {
        QTest::mouseClick(page->getButtonPanel()->getSaveButton(), Qt::LeftButton);
    }
    static void clickDefaults(PrefPanelAbstract* page) {
        QTest::mouseClick(page->getButtonPanel()->getDefaultsButton(), Qt::LeftButton);
    }
    static QStringList captions(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

private slots:
    void init() { QVERIFY(window_.setUp()); }
    void cleanup() {
        window_.tearDown();
        LocaleName::setDefault(LocaleName("en"));
    }

    void everyPageShowsTheDefaultsOfAFreshSettingsFile() {
        PreferencesDialog* dialog = openDialog();
        const GeneralPrefPanel* general = dialog->getGeneralPage();
        QVERIFY(!general->getSeparateProcess()->isChecked());
        QCOMPARE(general->getSettingsDirectory()->text(), QDir::homePath() + "/Brantwick");
        QVERIFY(general->getSettingsDirectory()->isReadOnly());
        QCOMPARE(general->getFontVariableWidthSize()->currentText(), QString("12"));
        QCOMPARE(general->getFontFixedWidthSize()->currentText(), QString("12"));
        QCOMPARE(captions(general->getFontFixedWidthSize()),
                 QStringList({"10", "11", "12", "14", "16", "18", "20", "22", "24"}));

        const MainPrefPanel* main = dialog->getMainPage();
        QCOMPARE(main->getToolbarPosition()->currentText(), QString("Top"));
        QCOMPARE(main->getColumnSize()->text(), QString("50"));
        QCOMPARE(main->getBackgroundImage()->currentText(), QString("Default"));
        QCOMPARE(main->getImageFile()->text(), QString());
        QVERIFY(!main->getImageFile()->isEnabled());
        QVERIFY(!main->getBrowseButton()->isEnabled());
        QVERIFY(main->getAutoScroll()->isChecked());
        QVERIFY(main->getNewAtTop()->isChecked());
        QVERIFY(!main->getNewAtBottom()->isChecked());
        for (QCheckBox* show : main->getShowBoxes())
            QVERIFY(show->isChecked());
        QStringList positions;
        for (PrefChoiceBox* box : main->getPositionBoxes()) {
            positions << box->currentText();
            QVERIFY(box->isEnabled());
        }
        QCOMPARE(positions, QStringList({"Top Left", "Bottom Left", "Top Right", "Bottom Right"}));

        const EditPrefPanel* edit = dialog->getEditPage();
        QVERIFY(edit->getWrapText()->isChecked());
        QVERIFY(edit->getShowGutter()->isChecked());
        QVERIFY(!edit->getUseFirstRowForCSV()->isChecked());
        QVERIFY(!edit->getUseFirstRowForFIX()->isChecked());
        QCOMPARE(edit->getCsvFieldDelimiter()->currentText(), QString("Comma"));
        QCOMPARE(edit->getCsvRecordSeparator()->currentText(), QString("New Line"));
        QCOMPARE(edit->getFixFieldDelimiter()->currentText(), QString("SOH (x'01')"));
        QCOMPARE(edit->getFixRecordSeparator()->currentText(), QString("New Line"));
        QCOMPARE(captions(edit->getFixFieldDelimiter()),
                 QStringList({"SOH (x'01')", "Comma", "Tab", "Bar (Pipe)", "Semi-colon", "Caret"}));

        const TopicPrefPanel* topic = dialog->getTopicPage();
        QCOMPARE(topic->getQoS()->currentText(), QString("At Least once (1)"));
        QVERIFY(!topic->getRetained()->isChecked());
        QVERIFY(topic->getSeparateMsg2File()->isChecked());
        QVERIFY(!topic->getAppendTrailerData()->isChecked());
        QCOMPARE(topic->getTrailerData()->text(), QString());
        QVERIFY(!topic->getTrailerData()->isEnabled());
        QVERIFY(topic->getCreateBackup()->isChecked());

        // Saving untouched defaults writes nothing: the file stays empty.
        clickSave(dialog->getGeneralPage());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(readSettingsFile(), (QMap<QString, QString>()));
    }

    void columnSizeIsChecked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("lowest") << "10"
                                << "";
        QTest::newRow("highest") << "1024"
                                 << "";
        QTest::newRow("below") << "9"
                               << "Error: Invalid number for column size. The valid range is 10 to 1024.";
        QTest::newRow("above") << "1025"
                               << "Error: Invalid number for column size. The valid range is 10 to 1024.";
        QTest::newRow("negative") << "-50"
                                  << "Error: Invalid number for column size. The valid range is 10 to 1024.";
        QTest::newRow("letters") << "5o"
                                 << "Error: Invalid number.";
        QTest::newRow("leading blank") << " 50"
                                       << "Error: Invalid number.";
        QTest::newRow("empty") << ""
                               << "Error: Invalid number.";
        QTest::newRow("too long for a number") << "99999999999"
                                               << "Error: Invalid number.";
    }
    void columnSizeIsChecked() {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        MainPrefPanel* main = openDialog()->getMainPage();
        main->getColumnSize()->setText(typed);
        QCOMPARE(main->validInput(), error.isEmpty());
        QCOMPARE(OpenBoxes::texts(), error.isEmpty() ? QStringList() : QStringList{error});
        if (!error.isEmpty())
            QCOMPARE(OpenBoxes::all().first()->windowTitle(), QString("Error"));
    }

    void userBackgroundNeedsAnExistingFile_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("errors");
        const QString picture = QCoreApplication::applicationFilePath(); // any existing file
        QTest::newRow("user, empty") << 1 << ""
                                     << QStringList{"The field is empty. Please input a value and try again."};
        QTest::newRow("user, missing") << 1 << "/no/such/picture.png" << QStringList{"File does not exist."};
        QTest::newRow("user, a folder") << 1 << QDir::tempPath() << QStringList{"File does not exist."};
        QTest::newRow("user, existing") << 1 << picture << QStringList();
        QTest::newRow("default, empty") << 0 << "" << QStringList();
        QTest::newRow("none, missing") << 2 << "/no/such/picture.png" << QStringList();
    }
    void userBackgroundNeedsAnExistingFile() {
        QFETCH(int, choice);
        QFETCH(QString, file);
        QFETCH(QStringList, errors);
        MainPrefPanel* main = openDialog()->getMainPage();
        main->getBackgroundImage()->setCurrentIndex(choice);
        main->getImageFile()->setText(file);
        QCOMPARE(main->getImageFile()->isEnabled(), choice == 1);
        QCOMPARE(main->getBrowseButton()->isEnabled(), choice == 1);
        QCOMPARE(main->validInput(), errors.isEmpty());
        QCOMPARE(OpenBoxes::texts(), errors);
    }

    void bothMainWindowChecksShowTheirBox() {
        MainPrefPanel* main = openDialog()->getMainPage();
        main->getColumnSize()->setText("x");
        main->getBackgroundImage()->setCurrentIndex(1);
        QVERIFY(!main->validInput());
        QStringList texts = OpenBoxes::texts();
        texts.sort();
        QCOMPARE(texts,
                 QStringList({"Error: Invalid number.", "The field is empty. Please input a value and try again."}));
    }

    void storedValuesOutsideTheChoicesAreShownAndKept() {
        gui_.setFontFixedWidthSize(13);
        gui_.setMainToolbarPosition(7);
        formats_.setCSVFieldDelimiter('A');
        formats_.setFIXRecordSeparator(char(0xFE));
        MQTTPreferences().setTopicQoS(5);
        UserPreferences().setShowMHPosition(9);
        const QMap<QString, QString> before = readSettingsFile();

        PreferencesDialog* dialog = openDialog();
        QCOMPARE(dialog->getGeneralPage()->getFontFixedWidthSize()->currentText(), QString("13"));
        QCOMPARE(dialog->getMainPage()->getToolbarPosition()->currentText(), QString("Stored value 7"));
        QCOMPARE(dialog->getMainPage()->getPositionBoxes().at(2)->currentText(), QString("Stored value 9"));
        QCOMPARE(dialog->getEditPage()->getCsvFieldDelimiter()->currentText(), QString("Byte x'41'"));
        QCOMPARE(dialog->getEditPage()->getFixRecordSeparator()->currentText(), QString("Byte x'FE'"));
        QCOMPARE(dialog->getTopicPage()->getQoS()->currentText(), QString("Stored value 5"));
        // The extra entry comes after the list's own entries, which stay selectable.
        QCOMPARE(dialog->getGeneralPage()->getFontFixedWidthSize()->count(), 10);

        dialog->getTopicPage()->getRetained()->setChecked(true);
        clickSave(dialog->getTopicPage());
        QVERIFY(!dialog->isVisible());
        const QMap<QString, QString> after = readSettingsFile();
        QCOMPARE(changedKeys(before, after), QStringList{"Tolvex/TopicRetained"});
        QCOMPARE(gui_.getFontFixedWidthSize(), 13);
        QCOMPARE(int(formats_.getCSVFieldDelimiter()), int('A'));
        QCOMPARE(MQTTPreferences().getTopicQoS(), 5);
    }

    void choosingAnotherEntryReplacesAnUnknownValue() {
        gui_.setFontVariableWidthSize(13);
        PreferencesDialog* dialog = openDialog();
        dialog->getGeneralPage()->getFontVariableWidthSize()->setCurrentIndex(4); // "16"
        clickSave(dialog->getGeneralPage());
        QCOMPARE(gui_.getFontVariableWidthSize(), 16);
    }

    void setDefaultsOfTheTopicPage() {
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
        TopicPrefPanel* topic = dialog->getTopicPage();
        QVERIFY(topic->getTrailerData()->isEnabled());
        clickDefaults(topic);
        QCOMPARE(topic->getQoS()->currentText(), QString("At most once (0)"));
        QVERIFY(!topic->getRetained()->isChecked());
        QVERIFY(topic->getSeparateMsg2File()->isChecked());
        QVERIFY(!topic->getAppendTrailerData()->isChecked());
        QCOMPARE(topic->getTrailerData()->text(), QString());
        QVERIFY(!topic->getTrailerData()->isEnabled());
        QVERIFY(topic->getAppendBackup()->isChecked());                          // left as stored
        QCOMPARE(dialog->getMainPage()->getColumnSize()->text(), QString("80")); // other pages untouched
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
        LocaleName::setDefault(LocaleName::fromString(locale));
        const auto t = LanguageBundle::load(LanguageBundle::MAIN, QLocale(locale));
        UserPreferences prefs;
        prefs.setShowBrkrPosition(3);
        prefs.setShowStatusPosition(2);
        prefs.setShowMHPosition(1);
        prefs.setShowMPPosition(0);
        prefs.setShowStatus(false);
        gui_.setMainToolbarPosition(2);
        gui_.setBackGroundImageSelection(1);
        MainPrefPanel* main = openDialog()->getMainPage();
        QVERIFY(!main->getPositionBoxes().at(1)->isEnabled()); // a hidden dock's position is disabled
        QVERIFY(main->getImageFile()->isEnabled());
        clickDefaults(main);
        QCOMPARE(main->getToolbarPosition()->currentText(), t->getString(toolbar));
        QStringList positions;
        for (PrefChoiceBox* box : main->getPositionBoxes()) {
            positions << box->currentText();
            QVERIFY(box->isEnabled());
        }
        QCOMPARE(positions, QStringList({t->getString("cb.topleft"), t->getString("cb.bottomleft"),
                                         t->getString("cb.topright"), t->getString("cb.bottomright")}));
        QCOMPARE(main->getBackgroundImage()->currentText(), t->getString("lbl.default"));
        QVERIFY(!main->getImageFile()->isEnabled());
        QCOMPARE(window_.dialog->getTopicPage()->getQoS()->itemText(0), qos.arg(t->getString("qos.atmostonce")));
        QCOMPARE(window_.dialog->layoutDirection(), locale == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }

    void aDockPositionFollowsItsShowBox() {
        MainPrefPanel* main = openDialog()->getMainPage();
        window_.dialog->getPageButtons().at(1)->click();
        for (int i = 0; i < 4; ++i) {
            QCheckBox* show = main->getShowBoxes().at(i);
            QTest::mouseClick(show, Qt::LeftButton, {}, QPoint(5, show->height() / 2));
            QVERIFY(!show->isChecked());
            QVERIFY(!main->getPositionBoxes().at(i)->isEnabled());
            QTest::mouseClick(show, Qt::LeftButton, {}, QPoint(5, show->height() / 2));
            QVERIFY(main->getPositionBoxes().at(i)->isEnabled());
        }
    }

    void trailerTextIsTrimmedAndTheDirectoryKeptAsShown() {
        PreferencesDialog* dialog = openDialog();
        TopicPrefPanel* topic = dialog->getTopicPage();
        dialog->getPageButtons().at(3)->click();
        QTest::mouseClick(topic->getAppendTrailerData(), Qt::LeftButton, {},
                          QPoint(5, topic->getAppendTrailerData()->height() / 2));
        QVERIFY(topic->getTrailerData()->isEnabled());
        QTest::keyClicks(topic->getTrailerData(), "  --end--  ");
        dialog->getGeneralPage()->getSettingsDirectory()->setText(" /srv/tolvex settings ");
        clickSave(topic);
        QCOMPARE(MQTTPreferences().getTrailerText(), QString("--end--"));
        QVERIFY(MQTTPreferences().isAppendTrailerText());
        QCOMPARE(UserPreferences().getSettingsDirectory(), QString(" /srv/tolvex settings "));
    }

    void anUntouchedTrailerTextKeepsItsBlanks() {
        MQTTPreferences().setTrailerText(" x ");
        PreferencesDialog* dialog = openDialog();
        dialog->getTopicPage()->getRetained()->setChecked(true);
        clickSave(dialog->getTopicPage());
        QCOMPARE(MQTTPreferences().getTrailerText(), QString(" x "));
    }

    void settingsDirectoryBrowseTakesTheChoosersFolder() {
        QTemporaryDir folder;
        QFile db(folder.filePath("BrokerInfo.db"));
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.close();
        QTemporaryDir start;
        UserPreferences().setSettingsDirectory(start.path());
        GeneralPrefPanel* general = openDialog()->getGeneralPage();
        const QString before = general->getSettingsDirectory()->text();

        QTest::mouseClick(general->getBrowseButton(), Qt::LeftButton);
        ShowFileChooserDialog* chooser = general->getFileChooser();
        QVERIFY(chooser && chooser->isVisible());
        QCOMPARE(chooser->getCurrentDirectory(), start.path());
        chooser->reject(); // cancelled: nothing changes
        QCOMPARE(general->getSettingsDirectory()->text(), before);

        QTest::mouseClick(general->getBrowseButton(), Qt::LeftButton);
        chooser = general->getFileChooser();
        chooser->setCurrentDirectory(folder.path());
        chooser->setSelectedFile(folder.filePath("BrokerInfo.db"));
        static_cast<QDialog*>(chooser)->accept(); // what the Open button does
        QCOMPARE(general->getSettingsDirectory()->text(), folder.path());
    }

    void imageBrowseTakesTheChosenFile() {
        QTemporaryDir folder;
        const QString picture = folder.filePath("Logo.PNG");
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        MainPrefPanel* main = openDialog()->getMainPage();
        main->getBackgroundImage()->setCurrentIndex(1);
        QTest::mouseClick(main->getBrowseButton(), Qt::LeftButton);
        ShowFileChooserDialog* chooser = main->getFileChooser();
        QVERIFY(chooser && chooser->isVisible());
        chooser->setCurrentDirectory(folder.path());
        chooser->setSelectedFile(picture);
        static_cast<QDialog*>(chooser)->accept(); // what the Open button does
        QCOMPARE(main->getImageFile()->text(), picture);
        QVERIFY(main->validInput());
    }
};

TOLVEX_TEST_MAIN_GUI(PreferencePagesGuiTest)
#include "PreferencePagesGuiTest.moc"
