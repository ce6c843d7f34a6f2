/*
 * Drives the import dialog through its radio buttons, delimiter field, header boxes and menu, and
 * checks the options and header values that its opener can read. Publishing sends the listener one
 * event, and the opener fetches the data from the dialog during that callback, which is why the
 * tests read it there too. A bad delimiter stops the publish with an error box and keeps the
 * dialog open, while a good one ends with the dialog hidden. Each test gets a new host window, and
 * open() sets the dialog's data and listener before showing it.
 */
#include "support/TestMain.h"

#include "dialogs/ImportFileDialog.h"
#include "support/DialogHost.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingListener.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dockingframes/MyCButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>

#include <optional>

using tolvex::test::DialogHost;
using tolvex::test::namedChild;
using tolvex::test::OpenBoxes;
using tolvex::test::RecordingListener;

// The object name SaveQ is used at this one place, so the tests need no change elsewhere if the
// button is renamed.
static MyCButton* publishButton(ImportFileDialog* dialog) {
    return namedChild<MyCButton>(dialog, QStringLiteral("SaveQ"));
}

class ImportFileDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;

    // The header carries QoS 1 while the topic attributes carry QoS 0. startState then expects
    // index 1 in the QoS box, which shows that the header decides even though setOTA is called
    // after setMPData.
    QPointer<ImportFileDialog> open(RecordingListener& recorder) {
        auto* dialog = new ImportFileDialog(std::make_shared<BrokerProfileObject>(), host_->window());
        MessageHeaderAndPropertyOnly header{QString()};
        header.setQoS(1);
        dialog->setMPData(header);
        dialog->setOTA(OpenTopicAttributes("a/b", "P", 1, 0, false));
        dialog->setCallBackListener(&recorder);
        dialog->showFrame();
        dialog->addDocksToCWArea();
        return dialog;
    }

    // Publishes and hands back the options the opener reads in its callback.
    static std::optional<ImportFileOptions> publish(ImportFileDialog* dialog, RecordingListener& recorder) {
        // Stays empty when no event arrives, so a caller can tell a refused publish from one with
        // default options.
        std::optional<ImportFileOptions> seen;
        recorder.onEvent = [&](const ActionEvent&) { seen = dialog->getImportFileOptions(); };
        publishButton(dialog)->click();
        // The callback holds a reference to the local variable above, so it must be removed before
        // returning; a later event would otherwise write to a dead stack frame.
        recorder.onEvent = nullptr;
        return seen;
    }

private slots:
    void init() {
        host_.emplace();
        QVERIFY(host_->isExposed());
    }
    void cleanup() { host_.reset(); }

    void startState() {
        RecordingListener recorder;
        QPointer<ImportFileDialog> dialog = open(recorder);
        QCOMPARE(dialog->windowTitle(), QString("Import File"));
        QVERIFY(namedChild<QRadioButton>(dialog, "radio.eachfile")->isChecked());
        QVERIFY(namedChild<QRadioButton>(dialog, "radio.delimiterascii")->isChecked());
        // In the start mode each file is one message and no delimiter is used, so both delimiter
        // controls are disabled.
        QVERIFY(!namedChild<QLineEdit>(dialog, "dialog.delimiter")->isEnabled());
        QVERIFY(!namedChild<QCheckBox>(dialog, "dialog.includedelimiter")->isEnabled());
        QCOMPARE(dialog->getQoSBox()->currentIndex(), 1);
        QVERIFY(dialog->width() >= ImportFileDialog::MIN_WIDTH && dialog->height() >= ImportFileDialog::MIN_HEIGHT);
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QVERIFY(recorder.commands.isEmpty());
    }

    // Changing the mode must not erase what the user typed. The controls keep their contents while
    // disabled, and the options leave them out in modes that do not use them.
    void typedDelimiterSurvivesModeChanges() {
        RecordingListener recorder;
        QPointer<ImportFileDialog> dialog = open(recorder);
        namedChild<QRadioButton>(dialog, "radio.delimiterfile")->click();
        QVERIFY(namedChild<QLineEdit>(dialog, "dialog.delimiter")->isEnabled());
        namedChild<QLineEdit>(dialog, "dialog.delimiter")->setText(";");
        namedChild<QCheckBox>(dialog, "dialog.includedelimiter")->setChecked(true);
        namedChild<QRadioButton>(dialog, "radio.eachfile")->click();
        QVERIFY(!namedChild<QLineEdit>(dialog, "dialog.delimiter")->isEnabled());
        // The field still holds ";" and the box is still checked here, yet the options for mode F
        // report an empty delimiter and no inclusion.
        const ImportFileOptions each = dialog->getImportFileOptions();
        QCOMPARE(each.getFileHandling(), QChar('F'));
        QVERIFY(each.getDelimiter().isEmpty());
        QVERIFY(!each.isIncludeDelimiter());
        namedChild<QRadioButton>(dialog, "radio.everylineeachfile")->click();
        QCOMPARE(dialog->getImportFileOptions().getFileHandling(), QChar('L'));
        namedChild<QRadioButton>(dialog, "radio.delimiterfile")->click();
        // Back in delimiter mode, the ";" from before the two mode changes is there again without
        // being retyped.
        QCOMPARE(namedChild<QLineEdit>(dialog, "dialog.delimiter")->text(), QString(";"));
        QVERIFY(namedChild<QCheckBox>(dialog, "dialog.includedelimiter")->isChecked());
        dialog->close();
    }

    void delimiters_data() {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii trimmed") << false << "  ;; " << QByteArray(";;");
        // Blanks around other characters are trimmed, so "  ;; " gives ";;", but a field of
        // nothing but white space is kept, because a single blank or tab is a usable delimiter.
        QTest::newRow("ascii blank") << false << " " << QByteArray(" ");
        QTest::newRow("ascii tab") << false << "\t" << QByteArray("\t");
        // Hex text may have blanks between its pairs and may be in either case: both " 0D 0A " and
        // "0d0a" give the two bytes 13 and 10.
        QTest::newRow("hex spaced pairs") << true << " 0D 0A " << QByteArray("\r\n");
        QTest::newRow("hex packed lower case") << true << "0d0a" << QByteArray("\r\n");
        QTest::newRow("hex tab") << true << "09" << QByteArray("\t");
    }
    void delimiters() {
        QFETCH(bool, hex);
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        RecordingListener recorder;
        QPointer<ImportFileDialog> dialog = open(recorder);
        // The mode has to be chosen before publishing; in the start mode the options would report
        // F and no delimiter.
        namedChild<QRadioButton>(dialog, "radio.delimiterfile")->click();
        (hex ? namedChild<QRadioButton>(dialog, "radio.delimiterhex")
             : namedChild<QRadioButton>(dialog, "radio.delimiterascii"))
            ->setChecked(true);
        namedChild<QLineEdit>(dialog, "dialog.delimiter")->setText(typed);
        const std::optional<ImportFileOptions> seen = publish(dialog, recorder);
        QCOMPARE(recorder.commands, QStringList{"ImportMessageDialog"});
        // Checked before the lines below read through the optional, which would be undefined if no
        // event had come.
        QVERIFY(seen);
        QCOMPARE(seen->getFileHandling(), QChar('D'));
        QCOMPARE(seen->isDelimiterAscii(), !hex);
        QCOMPARE(seen->getDelimiter(), bytes);
        QVERIFY(!dialog->isVisible());
    }

    void badDelimitersRefused_data() {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("ascii empty") << false << ""
                                     << "Please enter the delimiter that separates the messages.";
        QTest::newRow("hex empty") << true << ""
                                   << "Please enter the delimiter that separates the messages.";
        // Blanks are a valid ASCII delimiter but not valid hex. They are trimmed for the message,
        // which leaves nothing between its two spaces, and they get another text than an empty
        // field.
        QTest::newRow("hex blank") << true << "  "
                                   << "The delimiter  is not hexadecimal: give pairs of the digits 0-9 and A-F, "
                                      "such as 0D 0A.";
        QTest::newRow("odd digits") << true << "0D0"
                                    << "The delimiter 0D0 is not hexadecimal: give pairs of the digits 0-9 and "
                                       "A-F, such as 0D 0A.";
        QTest::newRow("not hex") << true << "ZZ"
                                 << "The delimiter ZZ is not hexadecimal: give pairs of the digits 0-9 and A-F, "
                                    "such as 0D 0A.";
        // Four digits would make two pairs, but the blank splits the second digit from the first,
        // so "0 D0A" is refused while "0D 0A" passes.
        QTest::newRow("split pair") << true << "0 D0A"
                                    << "The delimiter 0 D0A is not hexadecimal: give pairs of the digits 0-9 and "
                                       "A-F, such as 0D 0A.";
    }
    void badDelimitersRefused() {
        QFETCH(bool, hex);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        RecordingListener recorder;
        QPointer<ImportFileDialog> dialog = open(recorder);
        namedChild<QRadioButton>(dialog, "radio.delimiterfile")->click();
        (hex ? namedChild<QRadioButton>(dialog, "radio.delimiterhex")
             : namedChild<QRadioButton>(dialog, "radio.delimiterascii"))
            ->setChecked(true);
        namedChild<QLineEdit>(dialog, "dialog.delimiter")->setText(typed);
        publishButton(dialog)->click();
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        QCOMPARE(OpenBoxes::text(OpenBoxes::all().first()), message);
        QVERIFY(recorder.commands.isEmpty());
        // The dialog stays after a refusal so that the delimiter can be corrected.
        QVERIFY(dialog->isVisible());
        OpenBoxes::all().first()->answer(0);
        dialog->close();
    }

    void headerChoicesReachTheOpener() {
        RecordingListener recorder;
        QPointer<ImportFileDialog> dialog = open(recorder);
        // open() starts the dialog with QoS 1, so choosing 2 shows that the user's choice replaces
        // the preset value. The index in this box equals the QoS level.
        dialog->getQoSBox()->setCurrentIndex(2);
        dialog->getRetainedBox()->setCurrentIndex(0); // true
        // Both start values differ from the expected ones, so the checks fail if the callback
        // never runs.
        int qos = -1;
        bool retained = false;
        recorder.onEvent = [&](const ActionEvent&) {
            qos = dialog->getMPData().getQoS();
            retained = dialog->getMPData().isRetained();
        };
        publishButton(dialog)->click();
        QCOMPARE(recorder.commands, QStringList{"ImportMessageDialog"});
        QCOMPARE(qos, 2);
        QVERIFY(retained);
    }

    void menuCommands() {
        RecordingListener recorder;
        QPointer<ImportFileDialog> dialog = open(recorder);
        QAction* close = nullptr;
        QAction* publishItem = nullptr;
        // Every entry of the menu bar must carry a submenu, since its pointer is used here without
        // a null test.
        for (QAction* menu : dialog->menuBar()->actions())
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == "Close")
                    close = item;
                if (item->text() == "Publish to Topic")
                    publishItem = item;
            }
        // A pointer is still null if its entry was not found, which would crash the trigger calls
        // below.
        QVERIFY(close && publishItem);
        close->trigger();
        QVERIFY(!dialog->isVisible());
        QVERIFY(recorder.commands.isEmpty());

        // The first dialog is closed, so publishing needs a new one. The recorder is shared and
        // still empty, so the command checked below can come only from this dialog.
        QPointer<ImportFileDialog> second = open(recorder);
        for (QAction* menu : second->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "Publish to Topic")
                    item->trigger();
        QCOMPARE(recorder.commands, QStringList{"ImportMessageDialog"});
    }

    void keepsItsMinimumSize() {
        RecordingListener recorder;
        QPointer<ImportFileDialog> dialog = open(recorder);
        // Each direction is limited by itself: the width of 700 is kept while the height of 300
        // grows to the minimum. The check polls because the size may be corrected after resize()
        // returns.
        dialog->resize(700, 300);
        QTRY_COMPARE(dialog->size(), QSize(700, ImportFileDialog::MIN_HEIGHT));
        dialog->resize(200, 640);
        QTRY_COMPARE(dialog->size(), QSize(ImportFileDialog::MIN_WIDTH, 640));
        dialog->close();
    }
};

TOLVEX_TEST_MAIN_GUI(ImportFileDialogGuiTest)
#include "ImportFileDialogGuiTest.moc"
