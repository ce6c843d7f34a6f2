/*
 * Drives the hex edit dialog through its real window and checks what its opener gets back. A test
 * opens the dialog on a payload, changes bytes through the hex table, then publishes, prints or
 * closes it. Published bytes are read while the listener's callback is running, because the dialog
 * hides and deletes itself afterwards; tests therefore hold it through a QPointer. The host window
 * is built anew before each test and dropped after it, so no window state passes from one test to
 * the next.
 */
#include "support/DialogHost.h"
#include "support/DockHolding.h"
#include "support/HexTyping.h"
#include "support/NamedChild.h"
#include "support/TestMain.h"
#include "support/TestPayloads.h"

#include "dialogs/msgedit/HexEditDialog.h"
#include "support/RecordingListener.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/models/HexByteTableModel.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"
#include "utils/handlers/PayloadText.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

using tolvex::test::DialogHost;
using tolvex::test::namedChild;
using tolvex::test::onlyChild;
using tolvex::test::RecordingListener;

using tolvex::test::allByteValues;

class HexEditDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;

    // Opened as the topic view opens it: bytes, docks, listener, show.
    QPointer<HexEditDialog> open(const QByteArray& payload, RecordingListener* recorder) {
        // Nothing here deletes the dialog: after closing it deletes itself, and the tests wait for
        // the QPointer to turn null.
        auto* dialog = new HexEditDialog(host_->window(), QString(), LanguageBundle::load(LanguageBundle::MAIN));
        dialog->setByteData(payload);
        dialog->addDocksToCWArea();
        dialog->setCallBackListener(recorder);
        dialog->showFrame();
        // A dialog that does not come up only gives a warning, since QVERIFY returns without a
        // value and so cannot stand in a function that returns a pointer.
        if (!QTest::qWaitForWindowExposed(dialog))
            qWarning("dialog not exposed");
        return dialog;
    }

    static HexEditorPanel* editorOf(HexEditDialog* dialog) { return onlyChild<HexEditorPanel>(dialog); }
    // The toolbar button and the menu action share the name SaveQ; the type given to namedChild
    // tells them apart.
    static MyCButton* publishButton(HexEditDialog* dialog) { return namedChild<MyCButton>(dialog, "SaveQ"); }

    // Overtypes the byte at offset with two hex digits, as a user does in the table.
    static void overtype(HexEditDialog* dialog, int offset, const QString& digits) {
        tolvex::test::overtypeHexByte(editorOf(dialog)->getHexTable(), offset, digits);
    }

    // Clicks the button and reads the bytes inside the callback that the click causes. Reading
    // them after the click would be too late to rely on, as the dialog is by then on its way to
    // deletion.
    static QByteArray publish(HexEditDialog* dialog, RecordingListener& recorder) {
        return recorder.readInCallback([dialog] { publishButton(dialog)->click(); },
                                       [dialog] { return dialog->getByteData(); });
    }

private slots:
    void init() {
        host_.emplace(QSize(900, 800));
        QVERIFY(host_->isExposed());
    }
    // Qt Test also calls this after a failed test, so a host never carries over into the next one.
    void cleanup() { host_.reset(); }

    void startState() {
        RecordingListener recorder;
        QPointer<HexEditDialog> dialog = open(allByteValues(), &recorder);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Hex Message Edit"));
        QCOMPARE(tolvex::test::dockHolding(editorOf(dialog))->getTitleText(), QStringLiteral("Hex Data"));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        // Without an edit there is nothing to publish, so both the button and the menu action
        // start disabled.
        QVERIFY(!publishButton(dialog)->isEnabled());
        QVERIFY(!namedChild<QAction>(dialog, "SaveQ")->isEnabled());
        auto* model = static_cast<HexByteTableModel*>(editorOf(dialog)->getHexTable()->model());
        // 256 bytes at 16 to a row make 16 rows. Row 4 starts at byte 0x40, which is '@', so its
        // text column reads from '@' to 'O'. That text is column 17, after one leading column and
        // 16 byte columns.
        QCOMPARE(model->rowCount(), 16);
        QCOMPARE(model->getValueAt(4, 17), QStringLiteral("@ABCDEFGHIJKLMNO"));
        dialog->actionPerformed(ActionEvent(nullptr, "CloseCmd"));
        QVERIFY(recorder.commands.isEmpty());
        // The deletion waits for the event loop, hence the retrying check.
        QTRY_VERIFY(dialog.isNull());
    }

    void widthIsHeldInItsRange_data() {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<int>("maxWidth");
        // The limits depend on the reading direction of the locale, so each direction brings its
        // own pair.
        QTest::newRow("left to right") << false << HexEditDialog::MIN_WIDTH << HexEditDialog::MAX_WIDTH;
        QTest::newRow("right to left") << true << HexEditDialog::MIN_WIDTH_RTL << HexEditDialog::MAX_WIDTH_RTL;
    }
    void widthIsHeldInItsRange() {
        QFETCH(bool, rightToLeft);
        QFETCH(int, minWidth);
        QFETCH(int, maxWidth);
        const QLocale before;
        // The default locale has to be changed before open(), because the dialog picks up its
        // direction while it is built. It is put back right after, before the first check, so that
        // a failing check cannot leave Arabic behind for later tests.
        QLocale::setDefault(rightToLeft ? QLocale(QLocale::Arabic, QLocale::Egypt) : QLocale(QLocale::English));
        QPointer<HexEditDialog> dialog = open(QByteArray("abc"), nullptr);
        QLocale::setDefault(before);
        QCOMPARE(dialog->width(), minWidth);
        QCOMPARE(dialog->height(), HexEditDialog::MIN_HEIGHT);
        // Both sizes are out of range here: 900 is cut to the largest width and 300 is raised to
        // the smallest height. The plain QCOMPARE means the correction must be complete when
        // resize() returns.
        dialog->resize(900, 300);
        QCOMPARE(dialog->width(), maxWidth);
        QCOMPARE(dialog->height(), HexEditDialog::MIN_HEIGHT);
        // The width is now too small, while a height of 900 stays as asked: height has a lower
        // limit, but none that applies at 900.
        dialog->resize(100, 900);
        QCOMPARE(dialog->width(), minWidth);
        QCOMPARE(dialog->height(), 900);
        dialog->close();
    }

    void oneOvertypedByteIsTheOnlyChange() {
        RecordingListener recorder;
        const QByteArray original = allByteValues();
        QPointer<HexEditDialog> dialog = open(original, &recorder);
        // Offset 0x9C is 156, or 9 * 16 + 12, so the edit lands in row 9. The digits 4A are the
        // byte 'J', which the expected array gets at the same place.
        overtype(dialog, 0x9C, "4A");
        QTRY_VERIFY(publishButton(dialog)->isEnabled());
        QVERIFY(namedChild<QAction>(dialog, "SaveQ")->isEnabled());
        // The opener's array stays as it arrived until it takes the edited bytes.
        QCOMPARE(original, allByteValues());

        const QByteArray handedBack = publish(dialog, recorder);
        // Exactly one event reaches the opener, so one click cannot publish twice.
        QCOMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QCOMPARE(recorder.ids, QList<int>{1001});
        QCOMPARE(handedBack.size(), 256);
        QByteArray expected = allByteValues();
        expected[0x9C] = 'J';
        QCOMPARE(handedBack, expected);
        // Hiding happens within the click, deletion only later from the event loop.
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
    }

    // A byte typed but not confirmed with Return when Publish to Topic is clicked is still the user's edit.
    void unconfirmedByteIsHandedBack() {
        RecordingListener recorder;
        QPointer<HexEditDialog> dialog = open(QByteArray("0123456789"), &recorder);
        // This first, confirmed edit is what enables the button; while it is disabled, a click
        // would do nothing.
        overtype(dialog, 1, "41");
        QTRY_VERIFY(publishButton(dialog)->isEnabled());
        HexTable* table = editorOf(dialog)->getHexTable();
        // Column 1 holds the first byte of the row, so column 3 is offset 2, next to the byte just
        // changed.
        const QModelIndex cell = table->model()->index(0, 3);
        table->setCurrentIndex(cell);
        table->edit(cell);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        editor->selectAll();
        // No Return follows, so the digits are still in the cell's editor when publish() runs and
        // the dialog has to take them in first. Offset 1 becomes 0x41 'A' and offset 2 becomes
        // 0x42 'B', which turns 0123 into 0AB3.
        QTest::keyClicks(editor, "42");
        QCOMPARE(publish(dialog, recorder), QByteArray("0AB3456789"));
    }

    void closeAfterAnEditLeavesTheMessageAlone_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Close command") << false;
        QTest::newRow("close box") << true;
    }
    void closeAfterAnEditLeavesTheMessageAlone() {
        QFETCH(bool, closeBox);
        RecordingListener recorder;
        const QByteArray original("retained payload");
        QPointer<HexEditDialog> dialog = open(original, &recorder);
        overtype(dialog, 0, "00");
        // The dialog already shows the edit in its own bytes, which makes the later check on the
        // opener's array meaningful: the two must have parted by now.
        QTRY_COMPARE(dialog->getByteData().at(0), '\0');
        if (closeBox)
            dialog->close();
        else
            dialog->actionPerformed(ActionEvent(nullptr, "CloseCmd"));
        QVERIFY(recorder.commands.isEmpty());
        QCOMPARE(original, QByteArray("retained payload"));
        QTRY_VERIFY(dialog.isNull());
    }

    void emptyPayloadShowsAnEmptyTable() {
        RecordingListener recorder;
        QPointer<HexEditDialog> dialog = open(QByteArray(), &recorder);
        QCOMPARE(editorOf(dialog)->getHexTable()->model()->rowCount(), 0);
        QCOMPARE(dialog->getByteData(), QByteArray());
        // Printing an empty payload still has to build a printable, only with no text in it.
        dialog->actionPerformed(ActionEvent(nullptr, "Print"));
        QVERIFY(dialog->getPrintable());
        QCOMPARE(dialog->getPrintable()->toPlainText(), QString());
        dialog->close();
    }

    void printTakesTheEditedPayloadAsText() {
        RecordingListener recorder;
        // The literal is split before the C because a hex escape takes in all hex digits that
        // follow, so the C would become part of the escape.
        QPointer<HexEditDialog> dialog = open(QByteArray("temperature=21.5 \xC2\xB0"
                                                         "C"),
                                              &recorder);
        // Offset 15 is the 5 at the end of 21.5, and 0x37 is '7', so the text to print says 21.7.
        overtype(dialog, 15, "37");
        QTRY_COMPARE(dialog->getByteData().at(15), '7');
        dialog->actionPerformed(ActionEvent(nullptr, "Print"));
        QVERIFY(dialog->getPrintable());
        QCOMPARE(dialog->getPrintable()->toPlainText(), QString::fromUtf8("temperature=21.7 \xC2\xB0"
                                                                          "C"));

        // The platform's print dialog is up over the editor; printing to a PDF file runs on its own thread.
        QTRY_VERIFY(dialog->findChild<QPrintDialog*>());
        auto* printDialog = dialog->findChild<QPrintDialog*>();
        QTemporaryDir dir;
        const QString pdf = dir.filePath("message.pdf");
        // These two widgets belong to Qt's own print dialog and are found by the object names Qt
        // gives them.
        auto* printers = printDialog->findChild<QComboBox*>("printers");
        auto* fileName = printDialog->findChild<QLineEdit*>("filename");
        QVERIFY(printers && fileName);
        printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
        fileName->setText(pdf);
        printDialog->accept();
        // Bytes changed after Print was chosen do not reach the printout.
        overtype(dialog, 0, "54");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0, 10000);
        QProcess pdftotext;
        // A file with some bytes in it may still be half written, so the lambda runs pdftotext
        // again until it exits with 0. The final "-" sends the text to standard output. The test
        // needs pdftotext on the machine.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                pdftotext.start("pdftotext", {"-layout", pdf, "-"});
                return pdftotext.waitForFinished(10000) && pdftotext.exitCode() == 0;
            }(),
            10000);
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(text.contains("Page 1 of 1") && text.contains("MQ Message"), qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8("temperature=21.7 \xC2\xB0"
                                                 "C")),
                 qPrintable(text));
        // Printing leaves the editor open, unlike publishing.
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    void eachDialogKeepsItsOwnHeader() {
        RecordingListener first;
        RecordingListener second;
        QPointer<HexEditDialog> a = open("a", &first);
        QPointer<HexEditDialog> b = open("b", &second);
        MessageHeaderAndPropertyOnly ha{QString()};
        ha.setTopicString("plant/a");
        ha.setQoS(2);
        MessageHeaderAndPropertyOnly hb{QString()};
        hb.setTopicString("plant/b");
        hb.setQoS(0);
        a->setMPData(ha);
        b->setMPData(hb);
        // Only b is edited, as its button must be enabled before it can publish; a stays open and
        // unchanged beside it.
        overtype(b, 0, "42");
        QTRY_VERIFY(publishButton(b)->isEnabled());
        MessageHeaderAndPropertyOnly seen{QString()};
        // The header is read in the callback, like the bytes in publish().
        second.onEvent = [&](const ActionEvent&) { seen = b->getMPData(); };
        publishButton(b)->click();
        QCOMPARE(seen.getTopicString(), QStringLiteral("plant/b"));
        QCOMPARE(seen.getQoS(), 0);
        // Checked after b has published, so a header shared between the two dialogs would show up
        // here as plant/b with QoS 0.
        QCOMPARE(a->getMPData().getTopicString(), QStringLiteral("plant/a"));
        QCOMPARE(a->getMPData().getQoS(), 2);
        a->close();
    }
};

TOLVEX_TEST_MAIN_GUI(HexEditDialogGuiTest)
#include "HexEditDialogGuiTest.moc"
