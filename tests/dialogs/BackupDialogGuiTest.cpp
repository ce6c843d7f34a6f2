/*
 * Drives the backup dialog over a shown host window by filling its field, clicking buttons and
 * pressing keys, while a recording listener catches the event sent on save. init() builds a new
 * host window and resets two stored preferences before each test, since the proposed name and the
 * selected radio button come from them and some tests change them. A save that is refused or needs
 * an answer opens a message box, which the tests find and answer through OpenBoxes. The proposed
 * file name is also tested by itself, with a fixed date.
 */
#include "support/TestMain.h"

#include "dialogs/BackupDialog.h"
#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "support/BulkDialogParts.h"
#include "support/DialogHost.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingListener.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>

#include <optional>

using namespace tolvex::test;

class BackupDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;
    // One directory for the whole run: a file left by one test is still there for the next, so
    // tests that save need file names of their own.
    QTemporaryDir dir_;

    // Returns with the dialog still open, so the caller can work on it. The QPointer turns null
    // once the dialog has deleted itself. The recorder is passed by address and must live until
    // the dialog has ended.
    QPointer<BackupDialog> open(RecordingListener& recorder) {
        auto* dialog = new BackupDialog("Local Broker", "home/+/temp/#", host_->window());
        dialog->setCallBackListener(&recorder);
        dialog->showDialog();
        return dialog;
    }

private slots:
    void init() {
        // The dialog proposes a file in this directory; browseTakesOnlyBackupFiles() leaves the
        // preference on a subdirectory.
        GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir(dir_.path());
        // opensWithProposalAndStoredChoice() leaves this false, and the overwrite question is
        // asked only when a new file is to be created.
        MQTTPreferences().setTopicBackupNewFile(true);
        host_.emplace();
        QVERIFY(host_->isExposed());
    }
    // Qt Test calls this after a failed test as well, so the next one does not start with an old
    // window.
    void cleanup() { host_.reset(); }

    void proposal_data() {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("expected");
        QTest::newRow("example") << "/home/u"
                                 << "Local Broker"
                                 << "a/b c"
                                 << "/home/u/Local_Broker_a_b_c_2024-03-05.vovuri";
        // The separator that ends the directory must not be doubled.
        QTest::newRow("dir ends with separator") << "/home/u/"
                                                 << "P"
                                                 << "t"
                                                 << "/home/u/P_t_2024-03-05.vovuri";
        // Only the slashes of the topic are replaced; + and # are kept in the file name.
        QTest::newRow("wildcards stay") << "/d"
                                        << "P"
                                        << "home/+/temp/#"
                                        << "/d/P_home_+_temp_#_2024-03-05.vovuri";
        // Backslash, semicolon and colon each become an underscore, while the run of blank, tab
        // and blank becomes a single one.
        QTest::newRow("separators and runs of blanks") << "/d"
                                                       << "a\\b;c:d"
                                                       << "x \t y"
                                                       << "/d/a_b_c_d_x_y_2024-03-05.vovuri";
        // The control character and the percent sign both become underscores, so the profile gives
        // "p_q_". The joining underscore follows, hence two in a row, and the dots of the topic
        // stay.
        QTest::newRow("control characters and percent") << "/d" << QString("p\x01q%") << ".."
                                                        << "/d/p_q__.._2024-03-05.vovuri";
    }
    void proposal() {
        QFETCH(QString, dir);
        QFETCH(QString, profile);
        QFETCH(QString, topic);
        QFETCH(QString, expected);
        QCOMPARE(BackupDialog::proposedFileName(dir, profile, topic, QDate(2024, 3, 5)), expected);
    }

    void opensWithProposalAndStoredChoice() {
        RecordingListener recorder;
        QPointer<BackupDialog> dialog = open(recorder);
        QCOMPARE(dialog->windowTitle(), QString("Backup Topic"));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(fileNameField(dialog)->text(), dir_.path() + "/Local_Broker_home_+_temp_#_" +
                                                    QDate::currentDate().toString("yyyy-MM-dd") + ".vovuri");
        QVERIFY(dialog->isCreateFileSelected());
        QVERIFY(!dialog->isAppendFileSelected());
        cancelButton(dialog)->click();

        // Stored after the first dialog has ended: the choice is read anew for each dialog that
        // opens.
        MQTTPreferences().setTopicBackupNewFile(false);
        QPointer<BackupDialog> second = open(recorder);
        QVERIFY(second->isAppendFileSelected());
        QVERIFY(!second->isCreateFileSelected());
        cancelButton(second)->click();
        QVERIFY(recorder.commands.isEmpty());
    }

    void saveSendsTrimmedName() {
        RecordingListener recorder;
        QPointer<BackupDialog> dialog = open(recorder);
        QString seen;
        // Read inside the callback, where a listener has to take the name, because the dialog
        // deletes itself after the save.
        recorder.onEvent = [&](const ActionEvent&) { seen = dialog->getFileName(); };
        const QString name = dir_.filePath("new.vovuri");
        fileNameField(dialog)->setText("  " + name + "  ");
        saveButton(dialog)->click();
        QCOMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QCOMPARE(recorder.ids, QList<int>{1001});
        QCOMPARE(recorder.sources.first().data(), dialog.data());
        QCOMPARE(seen, name);
        QVERIFY(!dialog->isVisible());
        QVERIFY(host_->window()->isEnabled());
        // Hiding happens within the click, but deletion needs the event loop, so only this check
        // waits.
        QTRY_VERIFY(dialog.isNull()); // an ended dialog goes away
    }

    void wrongExtensionRefused_data() {
        QTest::addColumn<QString>("name");
        // The extension is compared with case, so capitals are refused like any other ending.
        QTest::newRow("upper case") << "b.VOVURI";
        QTest::newRow("other") << "b.db";
        // An empty name gets the same message, with nothing after the colon.
        QTest::newRow("empty") << "";
    }
    void wrongExtensionRefused() {
        QFETCH(QString, name);
        RecordingListener recorder;
        QPointer<BackupDialog> dialog = open(recorder);
        fileNameField(dialog)->setText(name);
        saveButton(dialog)->click();
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        QCOMPARE(OpenBoxes::text(OpenBoxes::all().first()), "Invalid file extension: " + name);
        QVERIFY(dialog->isVisible());
        QVERIFY(recorder.commands.isEmpty());
        OpenBoxes::all().first()->answer(0);
        cancelButton(dialog)->click();
    }

    // Saves three times from the same dialog and answers No, then closes the box, then Yes. Only
    // Yes may send the event; the other two must leave the dialog usable for the next try.
    void newFileOverExistingAsksFirst() {
        const QString name = dir_.filePath("exists.vovuri");
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        RecordingListener recorder;
        QPointer<BackupDialog> dialog = open(recorder);
        fileNameField(dialog)->setText(name);

        saveButton(dialog)->click();
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        QVERIFY(OpenBoxes::text(OpenBoxes::all().first()).contains(name));
        OpenBoxes::all().first()->answer(OptionPaneDialog::NO_OPTION);
        QVERIFY(recorder.commands.isEmpty());
        QVERIFY(dialog->isVisible());

        saveButton(dialog)->click();
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        // Closing the box without choosing must count as No, or an existing file could be
        // overwritten by dismissing the question.
        OpenBoxes::all().first()->answer(OptionPaneDialog::CLOSED_OPTION);
        QVERIFY(recorder.commands.isEmpty());

        bool create = false;
        recorder.onEvent = [&](const ActionEvent&) { create = dialog->isCreateFileSelected(); };
        saveButton(dialog)->click();
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        OpenBoxes::all().first()->answer(OptionPaneDialog::YES_OPTION);
        QTRY_COMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QVERIFY(create);
        // The wait above runs the event loop, so the dialog may be deleted already; a null pointer
        // counts as closed.
        QVERIFY(dialog.isNull() || !dialog->isVisible());
    }

    void appendToExistingAsksNothing() {
        const QString name = dir_.filePath("append.vovuri");
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        RecordingListener recorder;
        QPointer<BackupDialog> dialog = open(recorder);
        fileNameField(dialog)->setText(name);
        // This choice alone makes the difference to the test before, where the file also exists
        // and a question is asked.
        namedChild<QRadioButton>(dialog, "cb.appendmessagestobackup")->setChecked(true);
        saveButton(dialog)->click();
        // Compared without waiting: with no box in between, the event arrives during the click.
        QCOMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QVERIFY(OpenBoxes::all().isEmpty());
    }

    void endsWithoutEvent_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("cancel") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("close control") << 2;
        // Return saves from the field and from Save, so on Cancel it must not fall through to that
        // action.
        QTest::newRow("enter on cancel") << 3;
    }
    void endsWithoutEvent() {
        QFETCH(int, how);
        RecordingListener recorder;
        QPointer<BackupDialog> dialog = open(recorder);
        // Escape is sent to Save, not to the dialog itself, so it has to work while a child has
        // the focus.
        if (how == 0)
            cancelButton(dialog)->click();
        else if (how == 1)
            QTest::keyClick(saveButton(dialog), Qt::Key_Escape);
        else if (how == 2)
            dialog->close();
        else
            QTest::keyClick(cancelButton(dialog), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QVERIFY(recorder.commands.isEmpty());
        // The dialog is window modal; whichever way it ends, the host window must be usable again.
        QVERIFY(host_->window()->isEnabled());
    }

    void enterSaves_data() {
        QTest::addColumn<bool>("inField");
        QTest::newRow("Return in the file-name field") << true;
        QTest::newRow("Return on Save") << false;
    }
    void enterSaves() {
        QFETCH(bool, inField);
        RecordingListener recorder;
        QPointer<BackupDialog> dialog = open(recorder);
        fileNameField(dialog)->setText(dir_.filePath("enter.vovuri"));
        // The cast gives both branches of the conditional a common pointer type.
        QWidget* target = inField ? static_cast<QWidget*>(fileNameField(dialog)) : saveButton(dialog);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QCOMPARE(dialog->getFileName(), dir_.filePath("enter.vovuri"));
    }

    // Picks a wrong file first, then a backup file. Neither exists on disk, so the chooser has to
    // take names of files still to be made.
    void browseTakesOnlyBackupFiles() {
        RecordingListener recorder;
        QPointer<BackupDialog> dialog = open(recorder);
        const QString before = fileNameField(dialog)->text();
        namedChild<MyJButtonWithImage>(dialog, "Browse")->click();
        QVERIFY(fileChooser(dialog));
        QVERIFY(fileChooser(dialog)->nameFilters().first().contains("*.vovuri"));
        QDir(dir_.path()).mkdir("sub");
        fileChooser(dialog)->selectFile(dir_.filePath("sub/x.txt"));
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still runs the chooser's own version.
        static_cast<QDialog*>(fileChooser(dialog))->accept();
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        OpenBoxes::all().first()->answer(0);
        QCOMPARE(fileNameField(dialog)->text(), before);

        namedChild<MyJButtonWithImage>(dialog, "Browse")->click();
        fileChooser(dialog)->setDirectory(dir_.filePath("sub"));
        fileChooser(dialog)->selectFile(dir_.filePath("sub/y.vovuri"));
        static_cast<QDialog*>(fileChooser(dialog))->accept();
        QCOMPARE(fileNameField(dialog)->text(), dir_.filePath("sub/y.vovuri"));
        // The directory of the picked file is stored, so the next dialog makes its proposal there.
        QCOMPARE(GuiPreferences(UserPreferences::MAIN_CLASS).getLastUserDir(), dir_.filePath("sub"));
        cancelButton(dialog)->click();
    }
};

TOLVEX_TEST_MAIN_GUI(BackupDialogGuiTest)
#include "BackupDialogGuiTest.moc"
