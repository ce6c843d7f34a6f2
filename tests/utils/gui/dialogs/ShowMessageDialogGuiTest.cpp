/*
 * Follows message boxes from construction until OK, the close control or a timer takes them down,
 * and checks whether that sends one event or none. The dialog does not share the lifetime of the
 * box object that opened it, so tests watch it through a QPointer where it may vanish. A click or
 * a close reports to the listener, while a timer running out closes the dialog silently. The timer
 * unit is static and so common to all boxes. Boxes asked for on a worker thread get their dialog
 * later, from the GUI thread's event loop.
 */
#include "support/TestMain.h"

#include "support/DialogHost.h"
#include "support/NamedChild.h"
#include "support/RecordingListener.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/handlers/StandardBoxes.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <optional>
#include <thread>

using tolvex::test::DialogHost;
using tolvex::test::RecordingListener;

// Two pieces of state need resetting between tests: the host window kept here and the static timer
// unit of the box class.
class ShowMessageDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;

private slots:
    void init() {
        host_.emplace(QSize(400, 300));
        QVERIFY(host_->isExposed());
    }
    void cleanup() {
        host_.reset();
        // Qt Test calls cleanup after a failed test too, so a shortened unit does not leak into
        // the next one.
        ShowMessageDialog::setTimerUnitForTests(1000);
    }

    void answeredByOkOrCloseControl_data() {
        QTest::addColumn<bool>("byCloseControl");
        QTest::newRow("OK") << false;
        QTest::newRow("close control") << true;
    }
    void answeredByOkOrCloseControl() {
        QFETCH(bool, byCloseControl);
        RecordingListener recorder;
        ShowMessageDialog box(host_->window(), "Saved.", "Success", StandardBoxes::INFORMATION_MESSAGE, &recorder);
        OptionPaneDialog* dialog = box.getDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("Success"));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->parentWidget(), host_->window());
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        // Showing the box must not send anything; only the answer does.
        QVERIFY(recorder.commands.isEmpty());
        if (byCloseControl)
            dialog->close();
        else
            QTest::mouseClick(dialog->button(OptionPaneDialog::OK_OPTION), Qt::LeftButton);
        QCOMPARE(recorder.commands, QStringList{"SHOWMESSAGEDIALOG"});
        QCOMPARE(recorder.ids, QList<int>{ActionEvent::ACTION_PERFORMED});
        QVERIFY(!dialog->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Answered once: a second close sends nothing more.
        dialog->close();
        QCOMPARE(recorder.commands.size(), 1);
    }

    void textIsShownPlain() {
        ShowMessageDialog box(host_->window(), "<b>not bold</b>", "t", StandardBoxes::ERROR_MESSAGE, nullptr);
        QLabel* label = tolvex::test::namedChild<QLabel>(box.getDialog(), OptionPaneDialog::MESSAGE_NAME);

        // QLabel would by default recognise the tags as rich text, yet text() returns the same
        // string either way. The format has to be checked as well to know that the tags are
        // displayed.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString("<b>not bold</b>"));
        box.getDialog()->close();
    }

    // The first box has a listener but no parent, the second a parent but no listener; each must
    // open and accept a click.
    void withoutParentOrCallback() {
        RecordingListener recorder;
        ShowMessageDialog box(nullptr, "m", "t", StandardBoxes::WARNING_MESSAGE, &recorder);
        OptionPaneDialog* dialog = box.getDialog();
        QVERIFY(dialog->parentWidget() == nullptr);
        QVERIFY(dialog->isVisible());
        QTest::mouseClick(dialog->button(OptionPaneDialog::OK_OPTION), Qt::LeftButton);
        QCOMPARE(recorder.commands, QStringList{"SHOWMESSAGEDIALOG"});

        ShowMessageDialog silent(host_->window(), "m", "t", StandardBoxes::ERROR_MESSAGE, nullptr);
        QTest::mouseClick(silent.getDialog()->button(OptionPaneDialog::OK_OPTION), Qt::LeftButton);
        // After the click the dialog may be already gone or merely hidden, and both are accepted.
        // The order matters, as the null test guards the call.
        QVERIFY(!silent.getDialog() || !silent.getDialog()->isVisible());
    }

    void temporaryBoxStaysUp() {
        // A QPointer turns null when its dialog is deleted, so it can be tested safely after the
        // box object has gone.
        QPointer<OptionPaneDialog> dialog;
        {
            ShowMessageDialog box(host_->window(), "m", "t", StandardBoxes::ERROR_MESSAGE, nullptr);
            dialog = box.getDialog();
        }
        QVERIFY(dialog && dialog->isVisible());
        dialog->close();
        // Closing also has to free the dialog, as no box object is left to do it. The deletion may
        // need the event loop, hence the wait.
        QTRY_VERIFY(dialog.isNull());
    }

    void timerClosesWithoutEvent() {
        ShowMessageDialog::setTimerUnitForTests(10);
        RecordingListener recorder;
        ShowMessageDialog box(host_->window(), "m", "t", StandardBoxes::ERROR_MESSAGE, &recorder);
        // Seven units of 10 make about 70 ms, long enough to see the dialog open and short enough
        // for the wait below.
        box.setTimer(7);
        QPointer<OptionPaneDialog> dialog = box.getDialog();
        QVERIFY(dialog->isVisible());
        QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
        // Unlike OK or the close control, the timer leaves the listener untouched.
        QVERIFY(recorder.commands.isEmpty());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void answeredBeforeTimerSendsOnce() {
        ShowMessageDialog::setTimerUnitForTests(10);
        RecordingListener recorder;
        ShowMessageDialog box(host_->window(), "m", "t", StandardBoxes::ERROR_MESSAGE, &recorder);
        box.setTimer(3);
        QTest::mouseClick(box.getDialog()->button(OptionPaneDialog::OK_OPTION), Qt::LeftButton);
        QCOMPARE(recorder.commands.size(), 1);
        // The timer was set to 3 units of 10, about 30 ms, so 80 ms is enough for a timer still
        // running to fire and show up as a second event.
        QTest::qWait(80);
        QCOMPARE(recorder.commands.size(), 1);
    }

    // Runs with the normal unit of 1000: a timer of 1 is due after a full second, so the box must
    // still be up after 300 ms. With a unit of 10 it would be gone by then.
    void timerKeepsTheProgramsSeconds() {
        RecordingListener recorder;
        ShowMessageDialog box(host_->window(), "m", "t", StandardBoxes::ERROR_MESSAGE, &recorder);
        box.setTimer(1);
        QPointer<OptionPaneDialog> dialog = box.getDialog();
        QTest::qWait(300);
        QVERIFY(dialog && dialog->isVisible());
        dialog->close();
    }

    void builtOnGuiThreadWhenAskedFromWorker() {
        RecordingListener recorder;
        // A default thread id matches no running thread, so the last check also fails if the
        // callback never runs.
        std::thread::id callbackThread;
        recorder.onEvent = [&](const ActionEvent&) { callbackThread = std::this_thread::get_id(); };
        std::optional<ShowMessageDialog> box;
        std::thread worker([&] {
            box.emplace(host_->window(), "from worker", "Error", StandardBoxes::ERROR_MESSAGE, &recorder);
            // Called from the worker, when the dialog may not exist yet. Sixty units are far more
            // than the test needs, so the timer cannot answer in place of the click.
            box->setTimer(60);
        });
        // Joining blocks the GUI thread, so neither the constructor nor setTimer may wait for it.
        worker.join();
        QTRY_VERIFY(box->getDialog() != nullptr);
        OptionPaneDialog* dialog = box->getDialog();
        QCOMPARE(dialog->thread(), qApp->thread());
        QCOMPARE(dialog->parentWidget(), host_->window());
        QVERIFY(dialog->isVisible());
        QTest::mouseClick(dialog->button(OptionPaneDialog::OK_OPTION), Qt::LeftButton);
        QCOMPARE(recorder.commands, QStringList{"SHOWMESSAGEDIALOG"});
        QVERIFY(callbackThread == std::this_thread::get_id());
    }

    void workerBoxWhoseParentWentAway() {
        // Made on the heap, apart from the host, so that the test can delete it at a chosen
        // moment.
        auto* other = new QMainWindow;
        other->show();
        std::optional<ShowMessageDialog> box;
        std::thread worker([&] { box.emplace(other, "m", "t", StandardBoxes::ERROR_MESSAGE, nullptr); });
        worker.join();
        delete other; // before the queued construction runs
        QTRY_VERIFY(box->getDialog() != nullptr);
        // The box is still shown, but without a parent: the deleted window must not be used when
        // the dialog is finally built.
        QVERIFY(box->getDialog()->parentWidget() == nullptr);
        box->getDialog()->close();
    }

    void twoBoxesOnOneParent() {
        RecordingListener first;
        RecordingListener second;
        ShowMessageDialog a(host_->window(), "first", "t", StandardBoxes::ERROR_MESSAGE, &first);
        ShowMessageDialog b(host_->window(), "second", "t", StandardBoxes::WARNING_MESSAGE, &second);
        QVERIFY(a.getDialog()->isVisible());
        QVERIFY(b.getDialog()->isVisible());
        // The older box is answered while the newer one is open. Only its own listener hears of
        // it, and the newer box stays up as the active modal dialog.
        QTest::mouseClick(a.getDialog()->button(OptionPaneDialog::OK_OPTION), Qt::LeftButton);
        QCOMPARE(first.commands.size(), 1);
        QVERIFY(second.commands.isEmpty());
        QVERIFY(b.getDialog()->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), b.getDialog());
        b.getDialog()->close();
        QCOMPARE(second.commands.size(), 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void rightToLeftLocale() {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
        ShowMessageDialog box(host_->window(), "m", "t", StandardBoxes::ERROR_MESSAGE, nullptr);
        QLocale::setDefault(saved);
        QCOMPARE(box.getDialog()->layoutDirection(), Qt::RightToLeft);
        box.getDialog()->close();
        // Built after the default is restored, so each box takes its direction from the locale in
        // force at its own construction. This expects the tests to run under a left-to-right
        // locale.
        ShowMessageDialog ltr(host_->window(), "m", "t", StandardBoxes::ERROR_MESSAGE, nullptr);
        QCOMPARE(ltr.getDialog()->layoutDirection(), Qt::LeftToRight);
        ltr.getDialog()->close();
    }
};

TOLVEX_TEST_MAIN_GUI(ShowMessageDialogGuiTest)
#include "ShowMessageDialogGuiTest.moc"
