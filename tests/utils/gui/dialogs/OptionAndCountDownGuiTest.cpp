/*
 * GUI tests for two dialogs: one that offers a set of answer buttons and reports the choice to a
 * listener, and a countdown that shows its numbers and then closes itself. Slots with a matching
 * _data slot run once per row of it. Each test builds real widgets, sends clicks, keys or close
 * calls, and compares response, events, texts and visibility. The countdown tests share the static
 * tickMs, so each of them sets the value it needs before it builds its dialog.
 */
#include "support/TestMain.h"

#include "support/NamedChild.h"
#include "support/RecordingListener.h"
#include "utils/gui/dialogs/CountDownTimerDialog.h"
#include "utils/gui/dialogs/ShowOptionDialog.h"
#include "utils/gui/handlers/FontUtils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

using tolvex::test::namedChild;
using tolvex::test::RecordingListener;

class OptionAndCountDownGuiTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data() {
        QTest::addColumn<int>("optionType");
        QTest::addColumn<int>("press"); // answer code of the button, or -1 to close the window
        QTest::addColumn<int>("response");
        QTest::newRow("OK of OK/cancel") << ShowOptionDialog::OK_CANCEL_OPTION << 0 << 0;
        QTest::newRow("cancel of OK/cancel") << ShowOptionDialog::OK_CANCEL_OPTION << 2 << 2;
        QTest::newRow("no of yes/no") << ShowOptionDialog::YES_NO_OPTION << 1 << 1;
        QTest::newRow("cancel of yes/no/cancel") << ShowOptionDialog::YES_NO_CANCEL_OPTION << 2 << 2;
        QTest::newRow("OK only") << ShowOptionDialog::DEFAULT_OPTION << 0 << 0;
        // A press of -1 makes answers() call close() instead of clicking; the response then stays
        // at the -1 it had before any answer.
        QTest::newRow("window closed") << ShowOptionDialog::OK_CANCEL_OPTION << -1 << -1;
    }

    void answers() {
        QFETCH(int, optionType);
        QFETCH(int, press);
        QFETCH(int, response);
        QMainWindow owner;
        owner.show();
        RecordingListener listener;
        auto* field = new QLineEdit;
        ShowOptionDialog dialog(&owner, field, "Specify a new value.", optionType, ShowOptionDialog::PLAIN_MESSAGE,
                                &listener);
        QVERIFY(dialog.isVisible()); // shown by its constructor
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QCOMPARE(dialog.windowTitle(), QString("Specify a new value."));
        QCOMPARE(dialog.getResponse(), -1);
        // Starts at -2, which no row expects, so a listener that is never called cannot pass as
        // the -1 of the closed window.
        int seen = -2;
        // Reading the response inside the event checks the order: it must already be set when the
        // listener runs, not only after the click returns.
        listener.onEvent = [&](const ActionEvent&) { seen = dialog.getResponse(); };
        if (press < 0)
            dialog.close();
        else
            QTest::mouseClick(dialog.getButton(press), Qt::LeftButton);
        QCOMPARE(listener.commands, QStringList{"SHOWOPTIONDIALOG"});
        QCOMPARE(listener.ids, QList<int>{1001});
        QCOMPARE(seen, response);
        QVERIFY(!dialog.isVisible());
        // a second answer is not one
        if (QAbstractButton* b = dialog.getButton(0))
            b->click();
        // Closing after the answer must stay silent too; the event count below is still 1 after
        // this call and the extra click.
        dialog.close();
        QCOMPARE(listener.commands.size(), 1);
    }

    void withoutCallbackStillCloses() {
        QMainWindow owner;
        ShowOptionDialog dialog(&owner, QString("text"), "t", ShowOptionDialog::YES_NO_OPTION,
                                ShowOptionDialog::QUESTION_MESSAGE, nullptr);
        // Escape is no answer: the dialog hides with the response still -1 rather than the code of
        // the No button, and the null listener must not be called.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.getResponse(), -1);
    }

    void countDownShowsEachNumberAndCloses_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("three") << 3 << QStringList{"3", "2", "1"};
        // A count of zero is still displayed until the first tick, so the list holds "0" and is
        // not empty.
        QTest::newRow("zero closes at the first tick") << 0 << QStringList{"0"};
    }

    void countDownShowsEachNumberAndCloses() {
        QFETCH(int, count);
        QFETCH(QStringList, shown);
        // The short tick lets a count of 3 finish in about 120 ms. The value is static and
        // outlives this dialog, hence the reset at the end.
        CountDownTimerDialog::tickMs = 40;
        QMainWindow owner;
        owner.show();
        // The QPointer turns null when the dialog is destroyed, which is how the checks below see
        // that it deletes itself.
        QPointer<CountDownTimerDialog> dialog = new CountDownTimerDialog(count, "Starting", QString(), &owner);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(!dialog->findChild<QLabel*>(CountDownTimerDialog::SECOND_NAME)); // only the first text under the number
        QCOMPARE(namedChild<QLabel>(dialog, CountDownTimerDialog::FIRST_NAME)->text(), QString("Starting"));
        QStringList seen;
        QLabel* number = namedChild<QLabel>(dialog, CountDownTimerDialog::COUNT_NAME);
        QElapsedTimer clock;
        clock.start();
        // The pointer is tested first because qWait() at the end of a pass may destroy the dialog,
        // and its label with it. The 3000 ms limit ends the loop if the countdown never closes.
        while (dialog && dialog->isVisible() && clock.elapsed() < 3000) {
            // A pass takes about 5 ms and a tick 40 ms, so the same number is met many times; only
            // a changed text is recorded, giving 3, 2, 1 for a count of 3.
            if (seen.isEmpty() || number->text() != seen.last())
                seen << number->text();
            dialog->close(); // the user cannot close it
            QTest::qWait(5);
        }
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(seen, shown);
        // For a count of 3 the bound is 3 * 40 - 10 = 110 ms. The 10 ms are slack, as the clock
        // starts only after the dialog was built. For zero the bound is -10 and always holds.
        QVERIFY(clock.elapsed() >= qint64(count) * CountDownTimerDialog::tickMs - 10);
        CountDownTimerDialog::tickMs = 1000;
    }

    void countDownTexts() {
        // With a tick of one second the count is still 5 while the texts and fonts are read.
        CountDownTimerDialog::tickMs = 1000;
        QPointer<CountDownTimerDialog> dialog = new CountDownTimerDialog(5, "Connecting", "Please wait.", nullptr);
        QCOMPARE(namedChild<QLabel>(dialog, CountDownTimerDialog::SECOND_NAME)->text(), QString("Please wait."));
        QCOMPARE(namedChild<QLabel>(dialog, CountDownTimerDialog::COUNT_NAME)->font().pointSize(), 48);
        QCOMPARE(namedChild<QLabel>(dialog, CountDownTimerDialog::FIRST_NAME)->font().bold(), true);
        QTRY_COMPARE(namedChild<QLabel>(dialog, CountDownTimerDialog::COUNT_NAME)->text(), QString("5"));
        // A family that is not installed is not left to the system's nearest match (a symbol font on some
        // systems): the count is drawn in the application's font, bold, and that font has the digits.
        if (!QFontDatabase::hasFamily("Impact")) {
            const QFont count = namedChild<QLabel>(dialog, CountDownTimerDialog::COUNT_NAME)->font();
            QCOMPARE(QFontInfo(count).family(), QFontInfo(QApplication::font()).family());
            QVERIFY(count.bold());
            for (QChar digit : QString("0123456789"))
                QVERIFY(QFontMetrics(count).inFont(digit));
        }
        const QFont missing = FontUtils::familyOrApplicationBold("No Such Family Tolvex", 48);
        QCOMPARE(missing.family(), QApplication::font().family());
        QCOMPARE(missing.pointSize(), 48);
        QVERIFY(missing.bold());
        // The counterpart of the missing family: one that is installed must be used under its own
        // name, and the first one listed will do.
        const QString installed = QFontDatabase::families().value(0);
        QCOMPARE(FontUtils::familyOrApplicationBold(installed, 20).family(), installed);
        // The dialog has no parent and its count has not run out, so the test deletes it.
        delete dialog;
    }
};

TOLVEX_TEST_MAIN_GUI(OptionAndCountDownGuiTest)
#include "OptionAndCountDownGuiTest.moc"
