/*
 * Checks the question that turns a wildcard filter into one concrete topic before a command may go
 * on. ask() gets the tab's attributes and a callback: for a concrete topic it calls back at once
 * and returns null, otherwise it returns a question whose box the test fills in and answers. The
 * callback appends to the list "went", so its size tells whether the command went on. Refused
 * answers are seen through the recorded message boxes.
 */
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include "dialogs/ConcreteTopicQuestion.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowInputDialog.h"

#include <QLabel>
#include <QLineEdit>

using namespace tolvex::test;

// The question has a single input line, found by the name that the box class gives it.
static QLineEdit* textField(OptionPaneDialog* box) {
    return namedChild<QLineEdit>(box, OptionPaneDialog::TEXT_NAME);
}

// The one question every command of a wildcard tab asks (paste, insert, import, restore ...).
class ConcreteTopicQuestionGuiTest : public QObject {
    Q_OBJECT

    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    // Returns the box once the question has created it, or null after five seconds. Callers check
    // for null first, so a box that never appears fails the test instead of crashing it.
    static OptionPaneDialog* shown(const std::shared_ptr<ShowInputDialog>& question) {
        OptionPaneDialog* box = nullptr;
        // The wait runs the event loop, which gives a box that is opened later the chance to
        // appear, and the lambda stores the pointer as soon as there is one.
        if (!QTest::qWaitFor([&] { return (box = question->getDialog()) != nullptr; }, 5000))
            return nullptr;
        return box;
    }

private slots:
    void concreteTabIsNotAsked() {
        QList<OpenTopicAttributes> went;
        const OpenTopicAttributes tab("plant/line1", "Broker", 3, 2, true);
        const auto question =
            ConcreteTopicQuestion::ask(nullptr, this, labels, tab, [&](const OpenTopicAttributes& t) { went << t; });
        QVERIFY(!question);
        // The callback has already run when ask() returns; no event loop turns between the call
        // and this check.
        QCOMPARE(went.size(), 1);
        QCOMPARE(went.first().toString(), QString("plant/line1"));
    }

    void prefixBeforeTheFirstWildcard_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("multi-level") << "plant/#"
                                     << "plant/";
        // The cut is made at the first wildcard, whichever kind it is: "a/+/c/#" gives "a/" and
        // not "a/+/c/". The slash before the wildcard stays, so the user can type the next level
        // right after it.
        QTest::newRow("single before multi") << "a/+/c/#"
                                             << "a/";
        QTest::newRow("only a wildcard") << "#"
                                         << "";
        // The bytes are Latin-1 and need fromLatin1(); read as UTF-8 they would be invalid. The
        // row shows that levels with such letters are kept whole.
        QTest::newRow("Latin-1 levels") << QString::fromLatin1("H\xe4lle/\xd6l/+")
                                        << QString::fromLatin1("H\xe4lle/\xd6l/");
    }
    void prefixBeforeTheFirstWildcard() {
        QFETCH(QString, filter);
        QFETCH(QString, prefix);
        QCOMPARE(ConcreteTopicQuestion::concretePrefix(filter), prefix);
    }

    void answers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("wentTo");
        QTest::addColumn<QString>("errorKey");
        QTest::newRow("concrete, trimmed") << " plant/a/x " << int(OptionPaneDialog::OK_OPTION) << "plant/a/x"
                                           << "";
        QTest::newRow("empty") << "  " << int(OptionPaneDialog::OK_OPTION) << ""
                               << "popup.publishnotopic";
        QTest::newRow("still a filter") << "plant/+/x" << int(OptionPaneDialog::OK_OPTION) << ""
                                        << "popup.publishtofilter";
        // The typed topic would be valid, so only the Cancel button can be the reason that nothing
        // goes on and no error appears.
        QTest::newRow("cancelled") << "plant/a" << int(OptionPaneDialog::CANCEL_OPTION) << ""
                                   << "";
    }
    void answers() {
        QFETCH(QString, typed);
        QFETCH(int, button);
        QFETCH(QString, wentTo);
        QFETCH(QString, errorKey);
        RecordingBoxes boxes;
        QWidget window;
        QList<OpenTopicAttributes> went;
        const OpenTopicAttributes tab("plant/#", "Broker", 3, 1, true);
        const auto question =
            ConcreteTopicQuestion::ask(&window, &window, labels, tab, [&](const OpenTopicAttributes& t) { went << t; });
        QVERIFY(question);
        OptionPaneDialog* box = shown(question);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), labels->getString("popup.publishtopictitle"));
        QCOMPARE(namedChild<QLabel>(box, OptionPaneDialog::MESSAGE_NAME)->text(),
                 labels->format("popup.publishtopicquestion", {"plant/#"}));
        // The field starts with the part of the filter before its wildcard, here "plant/" from
        // "plant/#".
        QCOMPARE(textField(box)->text(), QString("plant/"));
        textField(box)->setText(typed);
        box->answer(button);
        // Lets the work queued by the answer run, so that the empty lists checked below mean
        // "nothing happened" and not "not yet".
        QCoreApplication::processEvents();
        if (wentTo.isEmpty()) {
            QVERIFY(went.isEmpty());
        } else {
            QCOMPARE(went.size(), 1);
            QCOMPARE(went.first().getTopicString(), wentTo);
            QCOMPARE(went.first().getQoS(), 1); // the tab's own QoS and retained flag go along
            QVERIFY(went.first().isRetained());
        }
        if (errorKey.isEmpty()) {
            QVERIFY(boxes.texts().isEmpty());
        } else {
            // Only the text about a filter has a place for the topic, and it shows the trimmed
            // input; the text for an empty topic is used as it is.
            const QString expected = errorKey == "popup.publishtofilter" ? labels->format(errorKey, {typed.trimmed()})
                                                                         : labels->getString(errorKey);
            QCOMPARE(boxes.texts(), QStringList{expected});
            // The error belongs to the window that asked and not to the question box, which has
            // just been answered.
            QCOMPARE(boxes.messages().first().parent, static_cast<QObject*>(&window));
        }
    }

    void answerAfterTheCommandWentReachesNothing() {
        QList<OpenTopicAttributes> went;
        // The owner is separate from the box's parent, which is null here. Deleting the owner
        // therefore leaves the box open, and it can still be answered.
        auto* owner = new QObject;
        const auto question =
            ConcreteTopicQuestion::ask(nullptr, owner, labels, OpenTopicAttributes("a/#", "Broker", 1, 0, false),
                                       [&](const OpenTopicAttributes& t) { went << t; });
        OptionPaneDialog* box = shown(question);
        QVERIFY(box);
        delete owner;
        textField(box)->setText("a/b");
        // A valid topic and OK would normally call back. With the owner deleted the callback must
        // stay silent, since whatever it would work on may be gone as well.
        box->answer(OptionPaneDialog::OK_OPTION);
        QCoreApplication::processEvents();
        QVERIFY(went.isEmpty());
    }
};

TOLVEX_TEST_MAIN_GUI(ConcreteTopicQuestionGuiTest)
#include "ConcreteTopicQuestionGuiTest.moc"
