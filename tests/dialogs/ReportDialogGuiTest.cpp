/*
 * Exercises the report dialog from the file name it proposes to the settings it hands over. The
 * name rules are checked directly on static functions with fixed input; the other tests open the
 * dialog over a host window and work its fields and buttons. A save reaches the recording listener
 * as one event, during which the settings are read, while the other ways out must send nothing.
 * The last report folder is a stored preference, so it is set anew before each test.
 */
#include "support/TestMain.h"

#include "dialogs/ReportDialog.h"
#include "preferences/GuiPreferences.h"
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

class ReportDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;
    // One folder serves all tests of the class. It stands in for the user's last report folder, so
    // no path outside it is proposed.
    QTemporaryDir dir_;

    // The dialog is a child of the host window, and the QPointer turns null should it be deleted.
    // The dialog keeps a pointer to the recorder, so the recorder must live for as long as the
    // dialog can send events.
    QPointer<ReportDialog> open(RecordingListener& recorder) {
        auto* dialog = new ReportDialog("My Broker", "plant/+/temp", host_->window());
        dialog->setCallBackListener(&recorder);
        dialog->showDialog();
        return dialog;
    }

private slots:
    void init() {
        // Set before each test because browsing changes this preference, and the next test would
        // otherwise start in the wrong folder.
        GuiPreferences(UserPreferences::MAIN_CLASS).setLastReportDir(dir_.path());
        host_.emplace();
        QVERIFY(host_->isExposed());
    }
    void cleanup() { host_.reset(); }

    void defaultName() {
        // A fixed time makes the whole name predictable. In the profile name both the space and
        // the slash become underscores, but in the topic only the slashes do: "a/b c/#" gives "a_b
        // c_#". Hours, minutes and days are padded to two digits.
        const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 9));
        QCOMPARE(ReportDialog::defaultFileName("/r", "My Broker/x", "a/b c/#", now),
                 QString("/r/My_Broker_x_a_b c_#_2024-03-05_14-07-09.pdf"));
        // A slash at the end of the folder is not doubled.
        QCOMPARE(ReportDialog::defaultFileName("/r/", "P", "t", now), QString("/r/P_t_2024-03-05_14-07-09.pdf"));

        RecordingListener recorder;
        QPointer<ReportDialog> dialog = open(recorder);
        QCOMPARE(dialog->windowTitle(), LanguageBundle::load(LanguageBundle::MAIN)->getString("menu.report"));
        QVERIFY(dialog->windowTitle() != "menu.report");
        const QString text = fileNameField(dialog)->text();
        // The dialog uses the current time here, so only the parts before and after the time stamp
        // can be compared.
        QVERIFY2(text.startsWith(dir_.path() + "/My_Broker_plant_+_temp_"), qPrintable(text));
        QVERIFY(text.endsWith(".pdf"));
        cancelButton(dialog)->click();
    }

    void extension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/r/report.pdf"
                               << "/r/report.html";
        QTest::newRow("no extension") << "/r/report"
                                      << "/r/report.html";
        // The last dot lies before the last slash and so belongs to the folder. Cutting there
        // would give "/home/u.html".
        QTest::newRow("dot in folder only") << "/home/u.v/report"
                                            << "/home/u.v/report.html";
        // Only the part after the last dot is replaced, so "a.b.rtf" keeps "a.b".
        QTest::newRow("dot in folder and file") << "/home/u.v/a.b.rtf"
                                                << "/home/u.v/a.b.html";
        // A backslash counts as a folder separator too, on whichever platform the test runs.
        QTest::newRow("windows folder") << "C:\\a.b\\report"
                                        << "C:\\a.b\\report.html";
        QTest::newRow("name only") << "x"
                                   << "x.html";
    }
    void extension() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(ReportDialog::replaceExtension(path, "html"), expected);
    }

    void typeButtonsRewriteExtension() {
        RecordingListener recorder;
        QPointer<ReportDialog> dialog = open(recorder);
        // Starts without an extension, so the first click has to append one and the later clicks
        // have to replace it.
        fileNameField(dialog)->setText("/home/u.v/report");
        namedChild<QRadioButton>(dialog, "radio.rtf")->click();
        QCOMPARE(fileNameField(dialog)->text(), QString("/home/u.v/report.rtf"));
        namedChild<QRadioButton>(dialog, "radio.html")->click();
        QCOMPARE(fileNameField(dialog)->text(), QString("/home/u.v/report.html"));
        // By now html is checked, so this click is a real change of type.
        namedChild<QRadioButton>(dialog, "radio.pdf")->click();
        QCOMPARE(fileNameField(dialog)->text(), QString("/home/u.v/report.pdf"));
        cancelButton(dialog)->click();
    }

    // The type and format columns are positions in the two button arrays of the test. The expected
    // docType is the position plus one, so html at position 2 gives 3.
    void reportObject_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("mp");
        QTest::addColumn<int>("docType");
        QTest::addColumn<QChar>("dataFormat");
        QTest::newRow("defaults") << 0 << 0 << false << 1 << QChar('R');
        QTest::newRow("rtf hex properties") << 1 << 1 << true << 2 << QChar('H');
        QTest::newRow("html ebcdic") << 2 << 2 << false << 3 << QChar('E');
    }
    void reportObject() {
        QFETCH(int, type);
        QFETCH(int, format);
        QFETCH(bool, mp);
        QFETCH(int, docType);
        QFETCH(QChar, dataFormat);
        RecordingListener recorder;
        QPointer<ReportDialog> dialog = open(recorder);
        QRadioButton* types[] = {namedChild<QRadioButton>(dialog, "radio.pdf"),
                                 namedChild<QRadioButton>(dialog, "radio.rtf"),
                                 namedChild<QRadioButton>(dialog, "radio.html")};
        QRadioButton* formats[] = {namedChild<QRadioButton>(dialog, "tp.tabs.rawdata"),
                                   namedChild<QRadioButton>(dialog, "tp.tabs.hexdata"),
                                   namedChild<QRadioButton>(dialog, "tp.tabs.ebcdicdata")};
        types[type]->click();
        formats[format]->click();
        namedChild<QCheckBox>(dialog, "pane.includemp")->setChecked(mp);
        // Entered after the type has been clicked, because that click rewrites the extension in
        // this field. The spaces at both ends show that the name is not trimmed.
        fileNameField(dialog)->setText(" /tmp/r x ");
        ReportObject seen;
        // The settings are taken during the event, as a real listener would do, and checked after
        // the dialog has closed.
        recorder.onEvent = [&](const ActionEvent&) { seen = dialog->getReportObject(); };
        QTest::keyClick(saveButton(dialog), Qt::Key_Return);
        QCOMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QCOMPARE(seen.docType, docType);
        QCOMPARE(seen.dataFromat, dataFormat);
        QCOMPARE(seen.includeMP, mp);
        QCOMPARE(seen.outputFilename, QString(" /tmp/r x ")); // as typed
        QVERIFY(!dialog->isVisible());
    }

    // Covers three ways out: Escape in the name field, closing the window, and Return on the
    // Cancel button. Each dialog is ended before the next one opens.
    void endsWithoutEvent() {
        RecordingListener recorder;
        QPointer<ReportDialog> a = open(recorder);
        QTest::keyClick(fileNameField(a), Qt::Key_Escape);
        QPointer<ReportDialog> b = open(recorder);
        b->close();
        QPointer<ReportDialog> c = open(recorder);
        QTest::keyClick(cancelButton(c), Qt::Key_Return);
        // The pointers are used after closing, so this relies on the dialogs being hidden but not
        // yet deleted.
        QVERIFY(!a->isVisible() && !b->isVisible() && !c->isVisible());
        QVERIFY(recorder.commands.isEmpty());
        // A dialog that blocked its window must have released it again.
        QVERIFY(host_->window()->isEnabled());
    }

    void browseStoresReportDirectory() {
        // The folder has to exist before the chooser can be sent there.
        QDir(dir_.path()).mkdir("out");
        RecordingListener recorder;
        QPointer<ReportDialog> dialog = open(recorder);
        namedChild<MyJButtonWithImage>(dialog, "Browse")->click();
        fileChooser(dialog)->setDirectory(dir_.filePath("out"));
        fileChooser(dialog)->selectFile(dir_.filePath("out/r.txt"));
        // QFileDialog declares accept() as protected, so the call goes through QDialog, where it
        // is public. The function is virtual, so the chooser's own version still runs.
        static_cast<QDialog*>(fileChooser(dialog))->accept();
        // The chosen name is taken over as it is: ".txt" stays and is not changed to the selected
        // report type.
        QCOMPARE(fileNameField(dialog)->text(), dir_.filePath("out/r.txt"));
        // What is remembered is the folder of the chosen file, not the file itself. It is read
        // through a new preferences object, so the value must have been stored.
        QCOMPARE(GuiPreferences(UserPreferences::MAIN_CLASS).getLastReportDir(), dir_.filePath("out"));
        cancelButton(dialog)->click();
    }
};

TOLVEX_TEST_MAIN_GUI(ReportDialogGuiTest)
#include "ReportDialogGuiTest.moc"
