/*
 * Drives the static entry points of StandardBoxes and checks what comes back with and without
 * installed handlers. A message goes to the message handler; a password request goes to the
 * password handler, whose answer is then checked before the caller gets it. The handlers are
 * shared by the whole process, so the tests depend on being reset between runs.
 */
#include "support/TestMain.h"

#include "utils/handlers/StandardBoxes.h"

class StandardBoxesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row. Some handlers capture locals of
    // their test by reference, so one left installed would refer to variables that no longer
    // exist.
    void cleanup() {
        StandardBoxes::setMessageHandler({});
        StandardBoxes::setPasswordHandler({});
    }

    void withoutPromptThePasswordIsRefused() {
        const auto answer =
            StandardBoxes::promptForPassword({"Local", nullptr, nullptr, "ann", "Local", "h(1)", nullptr});
        QCOMPARE(answer.result, 0);
        QVERIFY(answer.userID.isEmpty());
        QVERIFY(answer.password.isEmpty());
        // Without a message handler the box is only logged; nothing to answer, nothing blocks.
        StandardBoxes::showMessage({nullptr, "text", "title", StandardBoxes::ERROR_MESSAGE, nullptr, 7});
    }

    void handlersReceiveTheRequest() {
        StandardBoxes::Message seen;
        StandardBoxes::setMessageHandler([&](const StandardBoxes::Message& m) { seen = m; });
        StandardBoxes::showMessage({nullptr, "lost", "Error", StandardBoxes::ERROR_MESSAGE, nullptr, 7});
        QCOMPARE(seen.text, QString("lost"));
        QCOMPARE(seen.timerSeconds, 7);

        // The handler returns the user from the request, so "ann" in the answer proves that the
        // request's fields reached it.
        StandardBoxes::setPasswordHandler([](const StandardBoxes::PasswordRequest& r) {
            return StandardBoxes::PasswordAnswer{1, r.userID, "pw"};
        });
        const auto answer =
            StandardBoxes::promptForPassword({"Local", nullptr, nullptr, "ann", "Local", "h(1)", nullptr});
        QCOMPARE(answer.result, 1);
        QCOMPARE(answer.userID, QString("ann"));
        QCOMPARE(answer.password, QString("pw"));
    }

    // A request cancelled before the prompt never reaches it; one cancelled while the prompt was open
    // gives 0 whatever the prompt answered.
    void cancelledRequestGivesNothing() {
        int asked = 0;
        // The request is used twice with the same cancellation object. The first call reaches the
        // prompt, which cancels and still answers 1; the second finds it cancelled, so asked stays
        // 1.
        StandardBoxes::PasswordRequest request{
            "Local", nullptr, nullptr, "ann", "Local", "h(1)", PromptCancellation::create()};
        StandardBoxes::setPasswordHandler([&](const StandardBoxes::PasswordRequest& r) {
            ++asked;
            r.cancellation->cancel();
            return StandardBoxes::PasswordAnswer{1, r.userID, "pw"};
        });
        QCOMPARE(StandardBoxes::promptForPassword(request).result, 0);
        QCOMPARE(asked, 1);
        QCOMPARE(StandardBoxes::promptForPassword(request).result, 0);
        QCOMPARE(asked, 1);
    }

    void okWithAnEmptyValueCountsAsCancel_data() {
        QTest::addColumn<QString>("userID");
        QTest::addColumn<QString>("password");
        QTest::newRow("empty user") << ""
                                    << "pw";
        QTest::newRow("blank password") << "ann"
                                        << "  ";
    }
    // The handler answers 1 both times, yet the result is 0 and the password is cleared, even "pw"
    // when only the user is empty. Two blanks count as no password.
    void okWithAnEmptyValueCountsAsCancel() {
        QFETCH(QString, userID);
        QFETCH(QString, password);
        StandardBoxes::setPasswordHandler([&](const StandardBoxes::PasswordRequest&) {
            return StandardBoxes::PasswordAnswer{1, userID, password};
        });
        const auto answer = StandardBoxes::promptForPassword({});
        QCOMPARE(answer.result, 0);
        QVERIFY(answer.password.isEmpty());
    }
};

TOLVEX_TEST_MAIN_CORE(StandardBoxesTest)
#include "StandardBoxesTest.moc"
