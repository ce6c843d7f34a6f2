/*
 * Tests the password prompt in two ways: opened directly with exec(), and requested through
 * StandardBoxes::promptForPassword() from a worker or from the GUI thread. Since the prompt blocks
 * its caller, a test first registers steps with whenShown(); a timer then runs them inside the
 * prompt's own event loop, and the test checks the result afterwards. Tests that use StandardBoxes
 * call GuiStandardBoxes::install() first and uninstall() at the end. Where a worker asks, the GUI
 * thread has to keep processing events until the worker is done.
 */
#include "support/TestMain.h"

#include "support/NamedChild.h"
#include "utils/gui/dialogs/GuiStandardBoxes.h"
#include "utils/gui/dialogs/PromptForPasswordDialog.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

using tolvex::test::namedChild;

// The prompt is modal: each test answers it from a timer while exec() runs.
class PromptForPasswordDialogGuiTest : public QObject {
    Q_OBJECT

    static PromptForPasswordDialog* openPrompt() {
        // Searching the top-level widgets also finds prompts created inside promptForPassword(),
        // to which the tests hold no pointer. Hidden prompts are skipped, so null means that none
        // is showing.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<PromptForPasswordDialog*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    // Runs steps on the open prompt once it shows; the steps must close it.
    static void whenShown(std::function<void(PromptForPasswordDialog*)> steps) {
        // The timer polls because the prompt does not exist yet when this is called. It fires in
        // whichever event loop runs later, the one of exec() or the one of QTRY_VERIFY.
        auto* timer = new QTimer;
        timer->setInterval(5);
        // timer and steps are captured by value, as whenShown() has returned long before the first
        // timeout. What steps captures by reference must still be alive when the prompt shows.
        QObject::connect(timer, &QTimer::timeout, timer, [timer, steps] {
            if (PromptForPasswordDialog* d = openPrompt()) {
                // The timer is stopped before the steps run: they may process events, and another
                // timeout would start them a second time. deleteLater() is used since the timer is
                // still emitting its signal.
                timer->stop();
                timer->deleteLater();
                steps(d);
            }
        });
        timer->start();
    }

private slots:
    void answers_data() {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("ok") << "ann"
                            << "secret"
                            << "ok" << 1;
        QTest::newRow("enter in password") << "ann"
                                           << "secret"
                                           << "enter-password" << 1;
        // Return in the user id field accepts as well, provided that both fields are filled;
        // incompleteInputKeepsItOpen covers the other case.
        QTest::newRow("enter in user id") << "ann"
                                          << "secret"
                                          << "enter-userid" << 1;
        QTest::newRow("cancel") << "ann"
                                << "secret"
                                << "cancel" << 0;
        // The broker field is read-only, yet Escape pressed in it must still reach the dialog and
        // cancel.
        QTest::newRow("escape on broker field") << "ann"
                                                << "secret"
                                                << "escape-broker" << 0;
        QTest::newRow("close control") << "ann"
                                       << "secret"
                                       << "close" << 0;
        // With both fields filled, Return would accept from either of them; on the focused Cancel
        // button it must cancel instead.
        QTest::newRow("enter on cancel") << "ann"
                                         << "secret"
                                         << "enter-cancel" << 0;
    }
    void answers() {
        QFETCH(QString, userId);
        QFETCH(QString, password);
        QFETCH(QString, how);
        QFETCH(int, result);
        PromptForPasswordDialog dialog("Local", nullptr, nullptr);
        dialog.setData(userId, "Local", "localhost(1883)");
        // Registered before exec(), which does not return until these steps have closed the
        // prompt. The password is typed in every row, so the cancelling rows show that a complete
        // input is still given up with result 0.
        whenShown([&](PromptForPasswordDialog* d) {
            QTest::keyClicks(namedChild<QLineEdit>(d, "pane.password"), password);
            if (how == "ok")
                QTest::mouseClick(tolvex::test::namedChild<QPushButton>(d, "button.ok"), Qt::LeftButton);
            else if (how == "enter-password")
                QTest::keyClick(namedChild<QLineEdit>(d, "pane.password"), Qt::Key_Return);
            else if (how == "enter-userid")
                QTest::keyClick(namedChild<QLineEdit>(d, "dialog.userid"), Qt::Key_Return);
            else if (how == "cancel")
                QTest::mouseClick(tolvex::test::namedChild<QPushButton>(d, "button.cancel"), Qt::LeftButton);
            else if (how == "escape-broker")
                QTest::keyClick(namedChild<QLineEdit>(d, "dialog.mqttbroker"), Qt::Key_Escape);
            else if (how == "close")
                d->close();
            else if (how == "enter-cancel")
                QTest::keyClick(tolvex::test::namedChild<QPushButton>(d, "button.cancel"), Qt::Key_Return);
        });
        dialog.exec();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.getResult(), result);
    }

    void incompleteInputKeepsItOpen_data() {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("password");
        QTest::newRow("blank user id") << "  "
                                       << "secret";
        QTest::newRow("empty user id") << ""
                                       << "secret";
        // Blanks count as empty, because the values are trimmed before they are judged.
        QTest::newRow("blank password") << "ann"
                                        << "   ";
        QTest::newRow("both empty") << ""
                                    << "";
    }
    void incompleteInputKeepsItOpen() {
        QFETCH(QString, userId);
        QFETCH(QString, password);
        PromptForPasswordDialog dialog("Local", nullptr, nullptr);
        dialog.setData(userId, "Local", "h(1)");
        bool stayedOpen = false;
        whenShown([&](PromptForPasswordDialog* d) {
            QTest::keyClicks(namedChild<QLineEdit>(d, "pane.password"), password);
            QTest::mouseClick(tolvex::test::namedChild<QPushButton>(d, "button.ok"), Qt::LeftButton);
            // Three ways to accept are tried in a row: the OK button, then Return in each field.
            // Had one of them closed the prompt, it would no longer be visible at the end, so a
            // single check covers them all.
            QTest::keyClick(namedChild<QLineEdit>(d, "pane.password"), Qt::Key_Return);
            QTest::keyClick(namedChild<QLineEdit>(d, "dialog.userid"), Qt::Key_Return);
            // Must be read before close(), which is needed to let exec() return.
            stayedOpen = d->isVisible();
            d->close();
        });
        dialog.exec();
        QVERIFY(stayedOpen);
        QCOMPARE(dialog.getResult(), 0);
    }

    void valuesAreTrimmedAndFieldsFilled() {
        PromptForPasswordDialog dialog("Local", nullptr, nullptr);
        // The outer blanks are dropped, so "  ann " is returned as "ann". In the password typed
        // below, the blank inside "s3 cret" is kept and only those around it go.
        dialog.setData("  ann ", "Local", "broker.example(8883)");
        QCOMPARE(namedChild<QLineEdit>(&dialog, "dialog.mqttbroker")->text(), QString("Local"));
        QCOMPARE(namedChild<QLineEdit>(&dialog, "pane.connectionname")->text(), QString("broker.example(8883)"));
        QVERIFY(namedChild<QLineEdit>(&dialog, "dialog.mqttbroker")->isReadOnly());
        QVERIFY(namedChild<QLineEdit>(&dialog, "pane.connectionname")->isReadOnly());
        QCOMPARE(namedChild<QLineEdit>(&dialog, "pane.password")->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.windowTitle(), QString("Local"));
        whenShown([](PromptForPasswordDialog* d) {
            QTest::keyClicks(namedChild<QLineEdit>(d, "pane.password"), "  s3 cret  ");
            QTest::mouseClick(tolvex::test::namedChild<QPushButton>(d, "button.ok"), Qt::LeftButton);
        });
        dialog.exec();
        QCOMPARE(dialog.getResult(), 1);
        QCOMPARE(dialog.getUserID(), QString("ann"));
        QCOMPARE(dialog.getPassword(), QString("s3 cret"));
    }

    void focusGoesToPasswordWhenUserIdGiven() {
        // With a user id only the password is left to type, so the focus must start there; with an
        // empty one it must start elsewhere.
        for (const QString& userId : {QString("ann"), QString()}) {
            PromptForPasswordDialog dialog("Local", nullptr, nullptr);
            dialog.setData(userId, "Local", "h(1)");
            QWidget* focused = nullptr;
            whenShown([&](PromptForPasswordDialog* d) {
                // The focus is noted while the prompt is open. The comparison comes after exec()
                // but within the same pass, while the dialog and its fields still exist.
                focused = d->focusWidget();
                d->close();
            });
            dialog.exec();
            if (userId.isEmpty())
                QVERIFY(focused != namedChild<QLineEdit>(&dialog, "pane.password"));
            else
                QCOMPARE(focused, namedChild<QLineEdit>(&dialog, "pane.password"));
        }
    }

    void answeredWhileWorkerWaits() {
        QMainWindow frame;
        frame.show();
        GuiStandardBoxes::install();
        // done is atomic because the worker writes it while the GUI thread polls it. answer is a
        // plain struct, so it is read only after join().
        std::atomic<bool> done{false};
        StandardBoxes::PasswordAnswer answer;
        bool onGuiThread = false;
        bool ownedByFrame = false;
        bool workerWaited = false;
        // The prompt is shown on the GUI thread; it is answered from there while the worker waits.
        whenShown([&](PromptForPasswordDialog* d) {
            onGuiThread = d->thread() == qApp->thread();
            ownedByFrame = d->parentWidget() == &frame;
            // done must still be false here: the worker is held in promptForPassword() for as long
            // as the prompt is open.
            workerWaited = !done;
            QTest::keyClicks(namedChild<QLineEdit>(d, "pane.password"), "pw");
            QTest::keyClick(namedChild<QLineEdit>(d, "pane.password"), Qt::Key_Return);
        });
        // The worker uses locals of this function by reference, so it has to be joined before they
        // go out of scope.
        std::thread worker([&] {
            StandardBoxes::PasswordRequest request;
            request.title = "Local";
            request.parent = &frame;
            request.userID = "ann";
            request.brkrName = "Local";
            request.conName = "localhost(1883)";
            answer = StandardBoxes::promptForPassword(request);
            done = true;
        });
        // QTRY_VERIFY processes events while it waits. Joining straight away would block the
        // thread that has to show and answer the prompt, and neither thread could go on.
        QTRY_VERIFY(done);
        worker.join();
        GuiStandardBoxes::uninstall();
        QVERIFY(onGuiThread);
        QVERIFY(ownedByFrame);
        QVERIFY(workerWaited);
        QCOMPARE(answer.result, 1);
        QCOMPARE(answer.userID, QString("ann"));
        QCOMPARE(answer.password, QString("pw"));
    }

    void cancelledFromWorker() {
        GuiStandardBoxes::install();
        std::atomic<bool> done{false};
        // Preset to an accepted answer, so that result 0 and an empty password prove that the
        // cancelled prompt really replaced it.
        StandardBoxes::PasswordAnswer answer{1, "x", "y"};
        whenShown([](PromptForPasswordDialog* d) {
            QTest::keyClick(namedChild<QLineEdit>(d, "dialog.userid"), Qt::Key_Escape);
        });
        std::thread worker([&] {
            answer = StandardBoxes::promptForPassword({"Local", nullptr, nullptr, "ann", "Local", "h(1)", nullptr});
            done = true;
        });
        QTRY_VERIFY(done);
        worker.join();
        GuiStandardBoxes::uninstall();
        QCOMPARE(answer.result, 0);
        QVERIFY(answer.password.isEmpty());
    }

    // The asker cancels while the prompt shows and the GUI thread then waits for the worker (as a
    // destructor does): the worker is freed without the GUI thread, and the prompt closes afterwards.
    void cancelledByTheAskerWhileTheGuiWaits() {
        GuiStandardBoxes::install();
        StandardBoxes::PasswordRequest request{
            "Local", nullptr, nullptr, "ann", "Local", "h(1)", PromptCancellation::create()};
        StandardBoxes::PasswordAnswer answer{1, "x", "y"};
        bool joined = false;
        // The worker may start before the steps are registered: the prompt needs the GUI thread's
        // event loop, which runs only from QTRY_VERIFY on.
        std::thread worker([&] { answer = StandardBoxes::promptForPassword(request); });
        whenShown([&](PromptForPasswordDialog*) {
            // cancel() has to come before join(). The join blocks the GUI thread inside the timer
            // callback, so it returns only if the cancellation alone frees the worker, without any
            // event being processed.
            request.cancellation->cancel();
            worker.join();
            joined = true;
        });
        QTRY_VERIFY(joined);
        // The prompt may still be open when the worker has gone; it closes once the GUI thread
        // processes events again, so this is polled rather than checked once.
        QTRY_VERIFY(!openPrompt());
        GuiStandardBoxes::uninstall();
        QCOMPARE(answer.result, 0);
        QVERIFY(answer.password.isEmpty());
    }

    // Cancelled before it could be shown: no prompt appears at all.
    void cancelledBeforeItShows() {
        GuiStandardBoxes::install();
        StandardBoxes::PasswordRequest request{
            "Local", nullptr, nullptr, "ann", "Local", "h(1)", PromptCancellation::create()};
        // Cancelled before the worker even starts, so the request is already void when
        // promptForPassword() receives it.
        request.cancellation->cancel();
        std::atomic<bool> done{false};
        std::thread worker([&] {
            StandardBoxes::promptForPassword(request);
            done = true;
        });
        QTRY_VERIFY(done);
        worker.join();
        // Gives a prompt that was queued for the GUI thread time to appear; without the wait the
        // check could pass just because it came too early.
        QTest::qWait(50);
        QVERIFY(!openPrompt());
        GuiStandardBoxes::uninstall();
    }

    // On the GUI thread the prompt runs modally; a cancel from elsewhere ends it with result 0.
    void cancelledOnTheGuiThread() {
        GuiStandardBoxes::install();
        StandardBoxes::PasswordRequest request{
            "Local", nullptr, nullptr, "ann", "Local", "h(1)", PromptCancellation::create()};
        std::thread canceller;
        // The second thread starts only once the prompt is up, so the cancel meets an open prompt.
        // It uses request by reference and is therefore joined before the function ends.
        whenShown([&](PromptForPasswordDialog*) { canceller = std::thread([&] { request.cancellation->cancel(); }); });
        // Called on the GUI thread, this blocks until the prompt ends, while the timer of
        // whenShown() still fires in the prompt's event loop. The canceller was started during the
        // call, so it can be joined afterwards.
        const StandardBoxes::PasswordAnswer answer = StandardBoxes::promptForPassword(request);
        canceller.join();
        GuiStandardBoxes::uninstall();
        QCOMPARE(answer.result, 0);
        QVERIFY(!openPrompt());
    }
};

TOLVEX_TEST_MAIN_GUI(PromptForPasswordDialogGuiTest)
#include "PromptForPasswordDialogGuiTest.moc"
