/*
 * Drives the preferences dialog with simulated mouse clicks and key presses and checks that its
 * visibility, the commands its listener receives and the content of the settings file agree. A
 * typical test takes a snapshot of the file, opens the dialog over an owner window, edits fields
 * on two pages, presses a button in the row of some page and compares the file with the snapshot.
 * The fixture object owns the window, while the listener and the number of open topic tabs belong
 * to the test class and are reset before a test runs. The size calculation is checked on its own
 * from a table, without a window.
 */
#include "support/TestMain.h"

#include "PreferencesTestWindow.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RebuildQuestion.h"
#include "support/RecordingListener.h"
#include "support/SettingsFileReader.h"

#include "panels/preferences/GeneralPrefPanel.h"
#include "panels/preferences/MainPrefPanel.h"
#include "panels/preferences/PrefButtonPanel.h"
#include "panels/preferences/PrefChoiceBox.h"
#include "panels/preferences/PreferencesDialog.h"
#include "panels/preferences/TopicPrefPanel.h"
#include "preferences/GuiPreferences.h"
#include "preferences/PreferenceStore.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/components/MyJButton.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/handlers/SystemProperties.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

using namespace tolvex::test;

class PreferencesDialogGuiTest : public QObject {
    Q_OBJECT

    PreferencesTestWindow window_;
    // A reference to the guarded pointer inside window_, not a copy, so it follows a second dialog
    // opened in the same test and turns null once the dialog is deleted. window_ must stay
    // declared above it, because members are initialised in declaration order.
    QPointer<PreferencesDialog>& dialog_ = window_.dialog;
    RecordingListener listener_;
    // Number of topic tabs the dialog is told about. Tests set it before they press Save.
    int openTopics_ = 0;

    // Passes the tab count as a callback that reads openTopics_, so the dialog gets the value held
    // at the moment it asks. The returned raw pointer dangles once the dialog is deleted; after a
    // step that may delete it, use dialog_ instead.
    PreferencesDialog* openDialog() {
        return window_.open(&listener_, [this] { return openTopics_; });
    }
    // Two pages edited: a column size on Main Window, the retained flag on Topic.
    void editTwoPages() {
        // 80 differs from the default of 50 and lies in the accepted range of 10 to 1024, so a
        // Save both passes the check and shows up as a changed key.
        namedChild<QLineEdit>(namedChild<MainPrefPanel>(dialog_, "dialog.mainwindow"), "dialog.columnsizelabel")
            ->setText("80");
        namedChild<QCheckBox>(namedChild<TopicPrefPanel>(dialog_, "menu.topic"), "cb.retained")->setChecked(true);
    }
    static void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The pages carry a button row of their own, and page is a zero-based index into getPages(),
    // for example 1 for Main Window. QList::at() does no fallback, so the index must exist. The
    // dialog must still be alive.
    PrefButtonPanel* buttonsOf(int page) const { return dialog_->getPages().at(page)->findChild<PrefButtonPanel*>(); }

private slots:
    // Qt Test calls this before each test function and again before each data row. Replacing the
    // listener drops commands recorded earlier, which would otherwise break the checks that expect
    // an empty list.
    void init() {
        listener_ = RecordingListener();
        openTopics_ = 0;
        QVERIFY(window_.setUp());
    }
    void cleanup() { window_.tearDown(); }

    // Checks the starting state first, then switches to the last page and checks the button row
    // there. Window modality is what blocks the owner, so the dialog must also be the
    // application's active modal widget.
    void opensOnTheGeneralPageOverABlockedOwner() {
        PreferencesDialog* dialog = openDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("Preferences"));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QCOMPARE(dialog->getShownPage(), namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general"));
        QStringList captions;
        for (QAbstractButton* button : dialog->getPageButtons())
            captions << button->text();
        QCOMPARE(captions, QStringList({"General", "Main Window", "Edit Window", "Topic"}));
        QVERIFY(dialog->getPageButtons().first()->isChecked());
        QCOMPARE(namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general")->title(), QString(" General "));

        // Index 3 is the fourth caption, Topic. Besides getShownPage(), the visibility of both
        // pages is checked, so a switch that left General on screen would fail.
        press(dialog->getPageButtons().at(3));
        QCOMPARE(dialog->getShownPage(), namedChild<TopicPrefPanel>(dialog, "menu.topic"));
        QVERIFY(namedChild<TopicPrefPanel>(dialog, "menu.topic")->isVisible());
        QVERIFY(!namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general")->isVisible());
        const PrefButtonPanel* row = namedChild<TopicPrefPanel>(dialog, "menu.topic")->findChild<PrefButtonPanel*>();
        QCOMPARE(namedChild<MyJButtonWithImage>(row, "SaveFile")->text(), QString("Save"));
        QCOMPARE(namedChild<MyJButtonWithImage>(row, "Cancel")->text(), QString("Cancel"));
        QCOMPARE(namedChild<MyJButton>(row, "Default")->text(), QString("Set Defaults"));
        // Save and Cancel must match in size. The height is fixed at 25, while 90 is only a lower
        // bound for the width, so a longer caption may widen both buttons together.
        QCOMPARE(namedChild<MyJButtonWithImage>(row, "SaveFile")->size(),
                 namedChild<MyJButtonWithImage>(row, "Cancel")->size());
        QVERIFY(namedChild<MyJButtonWithImage>(row, "SaveFile")->width() >= 90);
        QCOMPARE(namedChild<MyJButtonWithImage>(row, "SaveFile")->height(), 25);
    }

    // Each row is one way to leave without saving. Escape is sent to three different targets
    // because a focused child receives the key before the dialog does.
    void cancelEscapeAndCloseStoreNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape on the dialog") << "Escape";
        QTest::newRow("Escape in a field") << "EscapeField";
        QTest::newRow("Escape on a page button") << "EscapeButton";
        QTest::newRow("close control") << "close";
    }
    void cancelEscapeAndCloseStoreNothing() {
        QFETCH(QString, how);
        // Stored before the snapshot, so the file holds a value that differs from the typed 80 and
        // from the default 50. If either leaked into the file, the comparison with 70 would show
        // it.
        UserPreferences().setColumnSize(70);
        const QMap<QString, QString> before = readSettingsFile();
        PreferencesDialog* dialog = openDialog();
        editTwoPages();
        // Set Defaults may change only the fields. Pressing it on two pages before leaving proves
        // that it does not write to the file by itself.
        press(namedChild<MyJButton>(buttonsOf(0), "Default"));
        press(namedChild<MyJButton>(buttonsOf(1), "Default"));
        if (how == "Cancel")
            press(namedChild<MyJButtonWithImage>(buttonsOf(0), "Cancel"));
        else if (how == "Escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == "EscapeField")
            QTest::keyClick(
                namedChild<QCheckBox>(namedChild<GeneralPrefPanel>(dialog, "tp.tabs.general"), "cb.separateprocess"),
                Qt::Key_Escape);
        else if (how == "EscapeButton")
            QTest::keyClick(dialog->getPageButtons().at(2), Qt::Key_Escape);
        else
            dialog->close();
        // Leaving may already have deleted the dialog, so the guarded pointer is tested for null
        // before isVisible() is called; the local pointer could dangle here.
        QVERIFY(!dialog_ || !dialog_->isVisible());
        QVERIFY(listener_.commands.isEmpty());
        QCOMPARE(readSettingsFile(), before);
        QVERIFY(QApplication::activeModalWidget() == nullptr); // the owner takes input again
        // QTRY_VERIFY runs the event loop while it waits, so a deletion that is deferred to the
        // loop is also accepted.
        QTRY_VERIFY(dialog_.isNull());                         // and the dialog is released
    }

    void saveStoresExactlyTheEditedKeys() {
        // A setting the test does not edit, stored before the snapshot. It must still be 14 after
        // Save, which shows that saving two pages leaves other values alone.
        GuiPreferences(QString(UserPreferences::MAIN_CLASS)).setFontFixedWidthSize(14);
        const QMap<QString, QString> before = readSettingsFile();
        PreferencesDialog* dialog = openDialog();
        editTwoPages();
        press(namedChild<MyJButtonWithImage>(buttonsOf(2), "SaveFile")); // from a page other than the edited ones
        // The listener must hear exactly one command, with the dialog itself as the source.
        QCOMPARE(listener_.commands, QStringList{"PREFERENCESDIALOG"});
        QCOMPARE(listener_.ids, QList<int>{ActionEvent::ACTION_PERFORMED});
        QCOMPARE(listener_.sources.first().data(), dialog);
        QVERIFY(!dialog->isVisible());
        const QMap<QString, QString> after = readSettingsFile();
        // The lists are compared in full and in order. A Save that also wrote untouched fields
        // with their defaults would add keys to the list and fail.
        QCOMPARE(changedKeys(before, after), QStringList({"Tolvex/ColumnSize", "Tolvex/TopicRetained"}));
        QCOMPARE(after.value("Tolvex/ColumnSize"), QString("80"));
        QCOMPARE(after.value("Tolvex/TopicRetained"), QString("true"));
        QCOMPARE(after.value("Tolvex/FontFixedWidthSize"), QString("14"));
    }

    void setDefaultsThenSaveStoresTheDefaults() {
        // Both stored values differ from the defaults, so finding 50 and true at the end can only
        // result from Set Defaults followed by Save. Neither button alone would give that result.
        UserPreferences().setColumnSize(300);
        UserPreferences().setShowMP(false);
        PreferencesDialog* dialog = openDialog();
        press(namedChild<MyJButton>(buttonsOf(1), "Default"));
        press(namedChild<MyJButtonWithImage>(buttonsOf(1), "SaveFile"));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(UserPreferences().getColumnSize(), 50);
        QVERIFY(UserPreferences().isShowMP());
    }

    // The Topic page holds a valid edit and Save is pressed there, yet the refusal by Main Window
    // must keep that edit out of the file as well. A partial save would show up as a difference
    // from the snapshot.
    void aRefusingPageStoresNothingOnAnyPage() {
        const QMap<QString, QString> before = readSettingsFile();
        PreferencesDialog* dialog = openDialog();
        editTwoPages();
        // Replaces the valid 80 from editTwoPages() with 5, which is below the lower limit of 10.
        namedChild<QLineEdit>(namedChild<MainPrefPanel>(dialog, "dialog.mainwindow"), "dialog.columnsizelabel")
            ->setText("5");
        press(dialog->getPageButtons().at(3));
        press(namedChild<MyJButtonWithImage>(buttonsOf(3), "SaveFile"));
        // The whole list is compared, so a second message box would fail the test too.
        QCOMPARE(OpenBoxes::texts(),
                 QStringList{"Error: Invalid number for column size. The valid range is 10 to 1024."});
        QVERIFY(dialog->isVisible());
        QCOMPARE(namedChild<QLineEdit>(namedChild<MainPrefPanel>(dialog, "dialog.mainwindow"), "dialog.columnsizelabel")
                     ->text(),
                 QString("5")); // kept as typed
        QVERIFY(listener_.commands.isEmpty());
        QCOMPARE(readSettingsFile(), before);
    }

    // Closing the question without an answer has to count as Cancel: nothing is stored.
    void openTopicTabsAreAskedAbout_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stored");
        // The cast gives the value the exact type of the int column, which Qt Test requires of
        // data streamed into a row.
        QTest::newRow("OK") << int(OptionPaneDialog::OK_OPTION) << true;
        QTest::newRow("Cancel") << int(OptionPaneDialog::CANCEL_OPTION) << false;
        QTest::newRow("question closed") << int(OptionPaneDialog::CLOSED_OPTION) << false;
    }
    void openTopicTabsAreAskedAbout() {
        QFETCH(int, answer);
        QFETCH(bool, stored);
        // Must be above zero for the question to appear; the message has to quote this number.
        openTopics_ = 2;
        const QMap<QString, QString> before = readSettingsFile();
        PreferencesDialog* dialog = openDialog();
        editTwoPages();
        press(namedChild<MyJButtonWithImage>(buttonsOf(0), "SaveFile"));
        // Asked before anything is stored.
        OptionPaneDialog* question = rebuildQuestionOf(dialog);
        QVERIFY(question && question->isVisible());
        QVERIFY(namedChild<QLabel>(question, OptionPaneDialog::MESSAGE_NAME)->text().contains("2 open topic tab"));
        QCOMPARE(question->windowTitle(), QString("Preferences"));
        QCOMPARE(readSettingsFile(), before);
        QVERIFY(listener_.commands.isEmpty());

        // CLOSED_OPTION is the outcome of closing the window and has no button to press, so that
        // row goes through close().
        if (answer == OptionPaneDialog::CLOSED_OPTION)
            question->close();
        else
            press(question->button(answer));
        // Visibility is the opposite of stored: OK closes the dialog, the two other answers leave
        // it open with its edits unsaved.
        QCOMPARE(!dialog->isVisible(), stored);
        QCOMPARE(listener_.commands, stored ? QStringList{"PREFERENCESDIALOG"} : QStringList());
        QCOMPARE(changedKeys(before, readSettingsFile()),
                 stored ? QStringList({"Tolvex/ColumnSize", "Tolvex/TopicRetained"}) : QStringList());
        if (!stored) { // still usable: a second Save asks again
            press(namedChild<MyJButtonWithImage>(buttonsOf(0), "SaveFile"));
            QVERIFY(rebuildQuestionOf(dialog)->isVisible());
        }
    }

    // Counterpart of the test above: with the same edits and a count of zero, Save goes straight
    // through to the listener.
    void noQuestionWithoutOpenTabs() {
        openTopics_ = 0;
        openDialog();
        editTwoPages();
        press(namedChild<MyJButtonWithImage>(buttonsOf(0), "SaveFile"));
        QVERIFY(rebuildQuestionOf(dialog_) == nullptr);
        QCOMPARE(listener_.commands, QStringList{"PREFERENCESDIALOG"});
    }

    void aFailedWriteKeepsTheDialogOpen() {
        // A folder where the settings file should be: the store cannot write it.
        const QString file = PreferenceStore::fileName();
        // The file has to go first, since mkpath() cannot create a folder under a name a file
        // already uses. The result is ignored because there may be no file yet.
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
        PreferencesDialog* dialog = openDialog();
        editTwoPages();
        press(namedChild<MyJButtonWithImage>(buttonsOf(0), "SaveFile"));
        const QStringList texts = OpenBoxes::texts();
        QCOMPARE(texts.size(), 1);
        // Only the start is compared, because the text after it depends on where the settings file
        // lies.
        QVERIFY(texts.first().startsWith("The preferences could not be written to "));
        QVERIFY(dialog->isVisible());
        QVERIFY(listener_.commands.isEmpty());
        // Clears the path for the tests that follow. rmdir() removes only an empty folder, so this
        // also proves that nothing was left inside.
        QVERIFY(QDir().rmdir(file));
    }

    // Height depends on the system and the font, width on the locale. On Linux the large font adds
    // 25, from 770 to 795.
    void sizeFollowsSystemLocaleAndFont_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QSize>("size");
        QTest::newRow("linux") << "Linux"
                               << "en" << false << QSize(600, 770);
        QTest::newRow("linux, large font") << "Linux"
                                           << "en_GB" << true << QSize(600, 795);
        QTest::newRow("mac") << "Mac OS X"
                             << "en" << false << QSize(600, 700);
        QTest::newRow("other system") << "Windows 11"
                                      << "en" << true << QSize(600, 775);
        QTest::newRow("ja_JP") << "Linux"
                               << "ja_JP" << false << QSize(650, 770);
        // DE gives the wide 650 but de_DE stays at 600, so the language part of a locale is not
        // enough to widen the dialog.
        QTest::newRow("de") << "Linux"
                            << "DE" << false << QSize(650, 770);
        QTest::newRow("de with a country") << "Linux"
                                           << "de_DE" << false << QSize(600, 770);
    }
    // dialogSize() is static and takes all its inputs as arguments, so sizes for other systems can
    // be checked on any machine.
    void sizeFollowsSystemLocaleAndFont() {
        QFETCH(QString, os);
        QFETCH(QString, locale);
        QFETCH(bool, large);
        QFETCH(QSize, size);
        QCOMPARE(PreferencesDialog::dialogSize(os, locale, large), size);
    }

    // A larger variable-width font saved in one dialog makes the next one taller.
    void aLargeFontSavedGrowsTheNextDialog() {
        // The system property outlives this test, so its value is kept and put back at the end.
        const QString os = SystemProperties::getProperty("os.name");
        SystemProperties::setProperty("os.name", "Linux");
        openDialog();
        const int screenDpi = window_.owner->logicalDpiY();
        const int first = dialog_->height();
        // A screen of 105 dpi or more counts as large font even at the default size, so the first
        // dialog is then already 795 high. At 96 dpi it starts at 770 and the growth becomes
        // visible.
        QCOMPARE(first, screenDpi >= 105 ? 795 : 770);
        PrefChoiceBox* variable =
            namedChild<PrefChoiceBox>(namedChild<GeneralPrefPanel>(dialog_, "tp.tabs.general"), "lbl.variable.width");
        // 16 is enough to count as large at any screen resolution, while 15 at 96 dpi is not. The
        // box must offer this value, as the index is looked up from it.
        variable->setCurrentIndex(variable->indexOfValue(16));
        press(namedChild<MyJButtonWithImage>(buttonsOf(0), "SaveFile"));
        // Waits until the first dialog is gone, so that the height read below belongs to a newly
        // built one.
        QTRY_VERIFY(dialog_.isNull());
        openDialog();
        QCOMPARE(dialog_->height(), 795);
        SystemProperties::setProperty("os.name", os);
    }
};

// The moc output is included after this line because a class with Q_OBJECT is defined in a source
// file instead of a header.
TOLVEX_TEST_MAIN_GUI(PreferencesDialogGuiTest)
#include "PreferencesDialogGuiTest.moc"
