/*
 * Opens the export dialog over a real host window and checks its start values, the file name and
 * trailer it returns, the ways to close it, and the directory it remembers. Settings reach the
 * dialog through stored preferences, so a test writes them first and calls open() afterwards.
 * Results are read from the dialog, in some tests inside the recorded event. The preferences
 * outlive a single dialog, which is why init() sets them again before each test.
 */
#include "support/TestMain.h"

#include "dialogs/ExportMessageDialog.h"
#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "support/BulkDialogParts.h"
#include "support/DialogHost.h"
#include "support/NamedChild.h"
#include "support/RecordingListener.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>

#include <optional>

using namespace tolvex::test;

class ExportMessageDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;
    // Lives as long as the test object and is removed with it, so the paths chosen while browsing
    // stay out of real directories.
    QTemporaryDir dir_;

    // Returns a QPointer, which owns nothing and turns null if the dialog is deleted. The recorder
    // is only referenced, so it has to stay alive while the dialog can still send events; callers
    // declare it first.
    QPointer<ExportMessageDialog> open(RecordingListener& recorder) {
        auto* dialog = new ExportMessageDialog(host_->window());
        dialog->setCallBackListener(&recorder);
        dialog->showDialog();
        return dialog;
    }

private slots:
    // Qt Test calls this before each test function and also before each data row, so settings
    // stored by one row cannot leak into the next. The host window is made last, after the
    // settings are in place.
    void init() {
        const MQTTPreferences prefs;
        prefs.setEachMessageSeparateFile(true);
        prefs.setAppendTrailerText(false);
        prefs.setTrailerText(QString());
        GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir(dir_.path());
        host_.emplace();
        QVERIFY(host_->isExposed());
    }
    // Runs after a failed test too. It destroys the host window, so the next init() starts with a
    // fresh one.
    void cleanup() { host_.reset(); }

    // Both spellings of the directory must lead to /home/u/message.txt; simply adding
    // "/message.txt" would give a double slash in the second row.
    void defaultName_data() {
        QTest::addColumn<QString>("dir");
        QTest::newRow("plain") << "/home/u";
        QTest::newRow("ending with separator") << "/home/u/";
    }
    void defaultName() {
        QFETCH(QString, dir);
        // Replaces the temporary directory set by init(). It has to come before open(), since the
        // name is already proposed when the dialog appears.
        GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir(dir);
        RecordingListener recorder;
        QPointer<ExportMessageDialog> dialog = open(recorder);
        QCOMPARE(dialog->windowTitle(), QString("Export Message"));
        QCOMPARE(fileNameField(dialog)->text(), QString("/home/u/message.txt"));
        QVERIFY(namedChild<QRadioButton>(dialog, "radio.separatemsg2file")->isChecked());
        QVERIFY(!namedChild<QLineEdit>(dialog, "dialog.trailertexttitle")->isEnabled());
        cancelButton(dialog)->click();
    }

    void storedSettingsAreTheStart() {
        const MQTTPreferences prefs;
        prefs.setEachMessageSeparateFile(false);
        prefs.setAppendTrailerText(false);
        prefs.setTrailerText("END");
        RecordingListener recorder;
        QPointer<ExportMessageDialog> dialog = open(recorder);
        QVERIFY(namedChild<QRadioButton>(dialog, "radio.allmessages2file")->isChecked());
        QVERIFY(!namedChild<QCheckBox>(dialog, "cb.appendtrailertext")->isChecked());
        QCOMPARE(namedChild<QLineEdit>(dialog, "dialog.trailertexttitle")->text(), QString("END"));
        // The stored trailer text is shown but locked while its check box is off; the two clicks
        // below open the field and lock it again.
        QVERIFY(!namedChild<QLineEdit>(dialog, "dialog.trailertexttitle")->isEnabled());
        namedChild<QCheckBox>(dialog, "cb.appendtrailertext")->click();
        QVERIFY(namedChild<QLineEdit>(dialog, "dialog.trailertexttitle")->isEnabled());
        namedChild<QCheckBox>(dialog, "cb.appendtrailertext")->click();
        QVERIFY(!namedChild<QLineEdit>(dialog, "dialog.trailertexttitle")->isEnabled());

        // Starts with the opposite of the expected value, so the check fails if the event never
        // comes as well as if the setting is wrong.
        bool separate = true;
        recorder.onEvent = [&](const ActionEvent&) { separate = dialog->getseparateFiles(); };
        saveButton(dialog)->click();
        QCOMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QVERIFY(!separate);
        QVERIFY(!dialog->appendTrailerData());
    }

    // In these literals "\\n" is a typed backslash followed by the letter n, while "\n" is a real
    // line break. Only the typed \n is converted; a typed \t stays as two characters.
    void trailer_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("escape between letters") << "  A\\nB  "
                                                << "A\nB";
        QTest::newRow("only blanks") << "   "
                                     << "";
        // Shows that the blanks are trimmed before the conversion. In the other order the two new
        // line breaks would count as blanks and be trimmed away, leaving an empty trailer.
        QTest::newRow("two escapes") << "\\n\\n"
                                     << "\n\n";
        QTest::newRow("other escapes stay") << "a\\tb"
                                            << "a\\tb";
    }
    void trailer() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        RecordingListener recorder;
        QPointer<ExportMessageDialog> dialog = open(recorder);
        namedChild<QCheckBox>(dialog, "cb.appendtrailertext")->click();
        namedChild<QLineEdit>(dialog, "dialog.trailertexttitle")->setText(typed);
        QCOMPARE(dialog->getTrailerData(), expected);
        QVERIFY(dialog->appendTrailerData());
        cancelButton(dialog)->click();
    }

    // The number picks one of five ways to leave the dialog; only the Save button and Enter in the
    // name field may send the event.
    void saveAndKeys_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("sends");
        QTest::newRow("save button") << 0 << true;
        QTest::newRow("enter in name") << 1 << true;
        QTest::newRow("escape on save") << 2 << false;
        QTest::newRow("close control") << 3 << false;
        QTest::newRow("cancel") << 4 << false;
    }
    void saveAndKeys() {
        QFETCH(int, how);
        QFETCH(bool, sends);
        RecordingListener recorder;
        QPointer<ExportMessageDialog> dialog = open(recorder);
        QString name;
        // The name is read while the event is being delivered, the moment at which a listener
        // would use it.
        recorder.onEvent = [&](const ActionEvent&) { name = dialog->getFileName(); };
        fileNameField(dialog)->setText("  /tmp/out.txt ");
        if (how == 0)
            saveButton(dialog)->click();
        else if (how == 1)
            QTest::keyClick(fileNameField(dialog), Qt::Key_Return);
        else if (how == 2)
            QTest::keyClick(saveButton(dialog), Qt::Key_Escape);
        else if (how == 3)
            dialog->close();
        else
            cancelButton(dialog)->click();
        QCOMPARE(recorder.commands.size(), sends ? 1 : 0);
        // The blanks typed around the path must be gone: "  /tmp/out.txt " arrives as
        // "/tmp/out.txt".
        if (sends)
            QCOMPARE(name, QString("/tmp/out.txt"));
        QVERIFY(!dialog->isVisible());
        // However the dialog was left, the window behind it must accept input again; a way out
        // that missed this would lock the user out.
        QVERIFY(host_->window()->isEnabled());
    }

    void browseStoresDirectory() {
        QDir(dir_.path()).mkdir("x");
        RecordingListener recorder;
        QPointer<ExportMessageDialog> dialog = open(recorder);
        // Return on the focused Browse button must open the file chooser and not trigger Save; the
        // empty command list at the end confirms it.
        QTest::keyClick(namedChild<MyJButtonWithImage>(dialog, "Browse"), Qt::Key_Return);
        QVERIFY(fileChooser(dialog));
        static_cast<QDialog*>(fileChooser(dialog))->reject();
        // A chooser that was dismissed must leave the remembered directory as init() set it.
        QCOMPARE(GuiPreferences(UserPreferences::MAIN_CLASS).getLastUserDir(), dir_.path());

        namedChild<MyJButtonWithImage>(dialog, "Browse")->click();
        fileChooser(dialog)->setDirectory(dir_.filePath("x"));
        fileChooser(dialog)->selectFile(dir_.filePath("x/a.txt"));
        // QFileDialog makes accept() protected, so the call goes through QDialog, where it is
        // public; being virtual, it still runs the chooser's own version.
        static_cast<QDialog*>(fileChooser(dialog))->accept();
        QCOMPARE(fileNameField(dialog)->text(), dir_.filePath("x/a.txt"));
        // The directory is stored as soon as a file is chosen, without waiting for Save. The
        // export is cancelled right after this, and the next dialog still proposes a name in "x".
        QCOMPARE(GuiPreferences(UserPreferences::MAIN_CLASS).getLastUserDir(), dir_.filePath("x"));
        cancelButton(dialog)->click();

        QPointer<ExportMessageDialog> next = open(recorder);
        QCOMPARE(fileNameField(next)->text(), dir_.filePath("x/message.txt"));
        cancelButton(next)->click();
        // One recorder served both dialogs, so this covers the two cancels as well as the
        // browsing.
        QVERIFY(recorder.commands.isEmpty());
    }
};

TOLVEX_TEST_MAIN_GUI(ExportMessageDialogGuiTest)
#include "ExportMessageDialogGuiTest.moc"
