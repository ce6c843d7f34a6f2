/*
 * Drives a real forward dialog through its named child widgets and checks what reaches a recording
 * listener, which question or error boxes open, and whether the dialog stays on screen. A fresh
 * host window is built before each test and dropped after it. The boxes do not block the test: the
 * click returns, the test polls for the box, and answering it carries the flow on. A destination
 * passes two gates, first the check of the text and then the question, before the listener hears
 * of it.
 */
#include "support/TestMain.h"

#include "dialogs/ForwardMessageToTopicDialog.h"
#include "support/DialogHost.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingListener.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

#include <optional>

using tolvex::test::DialogHost;
using tolvex::test::namedChild;
using tolvex::test::OpenBoxes;
using tolvex::test::RecordingListener;

class ForwardMessageToTopicDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;

    // The returned QPointer turns null when the dialog is deleted, so a test can still look at it
    // after the dialog has ended. An empty topic skips setTopicString and leaves the field as the
    // dialog starts it.
    QPointer<ForwardMessageToTopicDialog> open(RecordingListener& recorder, const QString& topic) {
        auto* dialog = new ForwardMessageToTopicDialog(host_->window());
        dialog->setBrokerProfileParameters(std::make_shared<BrokerProfileObject>());
        if (!topic.isEmpty())
            dialog->setTopicString(topic);
        dialog->setCallBackListener(&recorder);
        dialog->showDialog();
        return dialog;
    }

private slots:
    // A failed check here makes Qt Test skip the test function, so no test sends keys to a window
    // that is not on screen.
    void init() {
        host_.emplace();
        QVERIFY(host_->isExposed());
    }
    void cleanup() { host_.reset(); }

    void yesSendsTheTypedDestination() {
        RecordingListener recorder;
        QPointer<ForwardMessageToTopicDialog> dialog = open(recorder, {});
        QCOMPARE(dialog->windowTitle(), QString("Forward Message"));
        QVERIFY(namedChild<QLineEdit>(dialog, "dialog.topicname")->text().isEmpty());
        QString seen;
        // The topic is read inside the event, while the dialog surely exists; afterwards it may
        // already be deleted.
        recorder.onEvent = [&](const ActionEvent&) { seen = dialog->getTopicString(); };
        namedChild<QLineEdit>(dialog, "dialog.topicname")->setText("  sensors/out  ");
        namedChild<MyJButtonWithImage>(dialog, "Ok")->click();
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        QCOMPARE(OpenBoxes::text(OpenBoxes::all().first()),
                 QString("Are you sure you want to forward (copy) the selected item to another topic?"));
        QCOMPARE(OpenBoxes::all().first()->windowTitle(), QString("Forward"));
        // The click alone must send nothing; the event has to wait for the answer.
        QVERIFY(recorder.commands.isEmpty());
        OpenBoxes::all().first()->answer(OptionPaneDialog::YES_OPTION);
        // Comparing the whole list also proves that the event came exactly once.
        QTRY_COMPARE(recorder.commands, QStringList{"FORWARDMESSAGEDIALOG"});
        QCOMPARE(recorder.ids, QList<int>{1001});
        QCOMPARE(seen, QString("  sensors/out  ")); // as typed; the caller trims
        // Both a deleted and a hidden dialog are accepted, and the null test has to come first
        // because the pointer is used after it.
        QVERIFY(dialog.isNull() || !dialog->isVisible());
        QVERIFY(host_->window()->isEnabled());
    }

    // An explicit No and a box closed without a choice must both count as a refusal, so they share
    // the same checks.
    void noOrClosedKeepsTheDialog_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(OptionPaneDialog::NO_OPTION);
        QTest::newRow("closed") << int(OptionPaneDialog::CLOSED_OPTION);
    }
    void noOrClosedKeepsTheDialog() {
        QFETCH(int, answer);
        RecordingListener recorder;
        QPointer<ForwardMessageToTopicDialog> dialog = open(recorder, "last/used");
        QCOMPARE(namedChild<QLineEdit>(dialog, "dialog.topicname")->text(), QString("last/used"));
        QTest::keyClick(namedChild<QLineEdit>(dialog, "dialog.topicname"), Qt::Key_Return); // Enter in the field is OK
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        OpenBoxes::all().first()->answer(answer);
        QVERIFY(recorder.commands.isEmpty());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->getTopicString(), QString("last/used"));
        namedChild<MyJButtonWithImage>(dialog, "Cancel")->click();
        QVERIFY(recorder.commands.isEmpty());
    }

    void refusedDestinations_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Please enter the destination topic.";
        QTest::newRow("blanks") << "   "
                                << "Please enter the destination topic.";
        QTest::newRow("multi-level filter") << "a/#"
                                            << "The destination a/# is a topic filter (\"+\" or \"#\"); messages can "
                                               "only be forwarded to a concrete topic.";
        // The typed text is " a/+/b " but the message names a/+/b, so the text is trimmed for the
        // check, although an accepted topic is reported as typed.
        QTest::newRow("single-level filter") << " a/+/b "
                                             << "The destination a/+/b is a topic filter (\"+\" or \"#\"); messages "
                                                "can only be forwarded to a concrete topic.";
    }
    void refusedDestinations() {
        QFETCH(QString, topic);
        QFETCH(QString, message);
        RecordingListener recorder;
        QPointer<ForwardMessageToTopicDialog> dialog = open(recorder, {});
        namedChild<QLineEdit>(dialog, "dialog.topicname")->setText(topic);
        namedChild<MyJButtonWithImage>(dialog, "Ok")->click();
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        QCOMPARE(OpenBoxes::text(OpenBoxes::all().first()), message);
        QCOMPARE(OpenBoxes::all().first()->windowTitle(), QString("Error"));
        OpenBoxes::all().first()->answer(0);
        // This check does not wait, so answering must have closed the error box by the time
        // answer() returns.
        QVERIFY(OpenBoxes::all().isEmpty()); // no confirmation follows a refusal
        QVERIFY(dialog->isVisible());
        QVERIFY(recorder.commands.isEmpty());
        namedChild<MyJButtonWithImage>(dialog, "Cancel")->click();
    }

    void endsWithoutEvent() {
        RecordingListener recorder;
        QPointer<ForwardMessageToTopicDialog> a = open(recorder, "x");
        QTest::keyClick(namedChild<QLineEdit>(a, "dialog.topicname"), Qt::Key_Escape);
        QPointer<ForwardMessageToTopicDialog> b = open(recorder, "x");
        b->close();
        QPointer<ForwardMessageToTopicDialog> c = open(recorder, "x");
        // Return on the focused Cancel button must cancel. If it pressed OK instead, the topic "x"
        // would bring up the question box.
        QTest::keyClick(namedChild<MyJButtonWithImage>(c, "Cancel"), Qt::Key_Return);
        QVERIFY(!a->isVisible() && !b->isVisible() && !c->isVisible());
        QVERIFY(recorder.commands.isEmpty());
        QVERIFY(OpenBoxes::all().isEmpty());
    }
};

TOLVEX_TEST_MAIN_GUI(ForwardMessageToTopicDialogGuiTest)
#include "ForwardMessageToTopicDialogGuiTest.moc"
