/*
 * Answers confirm and input boxes by clicking a button, pressing Enter or closing the window, then
 * checks the event sent and the response and text that are kept. The box object and the
 * OptionPaneDialog it shows are two things: tests work the widget through getDialog() and read the
 * result from the box. A response of -1 is both the starting value and the result of closing, so
 * the recorded event is what tells an answered box from a waiting one. Every test and data row
 * gets a new host window from init.
 */
#include "support/TestMain.h"

#include "support/DialogHost.h"
#include "support/NamedChild.h"
#include "support/RecordingListener.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowInputDialog.h"
#include "utils/handlers/StandardBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include <optional>
#include <thread>

using tolvex::test::DialogHost;
using tolvex::test::RecordingListener;

// The confirm and input boxes share one window; both are driven here.
class ShowInputDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;

    // Closing has no button, so CLOSED_OPTION goes to the window itself. Any other code must
    // belong to a button the dialog offers, since button() gives null for the rest. The click is
    // delivered before mouseClick returns, so callers can compare results straight away.
    static void answer(OptionPaneDialog* dialog, int how) {
        if (how == OptionPaneDialog::CLOSED_OPTION)
            dialog->close();
        else
            QTest::mouseClick(dialog->button(how), Qt::LeftButton);
    }

private slots:
    void init() {
        host_.emplace();
        QVERIFY(host_->isExposed());
    }
    void cleanup() { host_.reset(); }

    // The how column is used twice: it picks the button to press and is also the response expected
    // afterwards.
    void confirmAnswers_data() {
        QTest::addColumn<int>("optionType");
        QTest::addColumn<int>("how");
        QTest::newRow("yes") << OptionPaneDialog::YES_NO_OPTION << OptionPaneDialog::YES_OPTION;
        QTest::newRow("no") << OptionPaneDialog::YES_NO_OPTION << OptionPaneDialog::NO_OPTION;
        QTest::newRow("closed") << OptionPaneDialog::YES_NO_OPTION << OptionPaneDialog::CLOSED_OPTION;
        QTest::newRow("cancel of three") << OptionPaneDialog::YES_NO_CANCEL_OPTION << OptionPaneDialog::CANCEL_OPTION;
        QTest::newRow("ok of ok/cancel") << OptionPaneDialog::OK_CANCEL_OPTION << OptionPaneDialog::OK_OPTION;
    }
    void confirmAnswers() {
        QFETCH(int, optionType);
        QFETCH(int, how);
        RecordingListener recorder;
        // No row expects -99, so a callback that never runs fails the comparison. Starting from -1
        // would hide that in the closed row.
        int responseInCallback = -99;
        // Declared before it is filled because the callback has to refer to the box, while the box
        // needs the listener at construction.
        std::optional<ShowConfirmDialog> box;
        // Reads the response from inside the event, which proves that it is stored before the
        // listener is told.
        recorder.onEvent = [&](const ActionEvent&) { responseInCallback = box->getResponse(); };
        box.emplace(host_->window(), "Delete?", "Confirm", optionType, &recorder);
        QCOMPARE(box->getResponse(), -1);
        QCOMPARE(box->getDialog()->windowModality(), Qt::WindowModal);
        answer(box->getDialog(), how);
        QCOMPARE(recorder.commands, QStringList{"SHOWCONFIRMDIALOG"});
        QCOMPARE(responseInCallback, how);
        QCOMPARE(box->getResponse(), how);
    }

    void confirmButtonsFollowTheOptionSet() {
        ShowConfirmDialog yesNo(host_->window(), "q", "t", OptionPaneDialog::YES_NO_OPTION, nullptr);
        QVERIFY(yesNo.getDialog()->button(OptionPaneDialog::YES_OPTION));
        QVERIFY(yesNo.getDialog()->button(OptionPaneDialog::NO_OPTION));
        // A null button is how the dialog says that an option is not offered.
        QVERIFY(!yesNo.getDialog()->button(OptionPaneDialog::CANCEL_OPTION));
        QCOMPARE(yesNo.getDialog()->button(OptionPaneDialog::YES_OPTION)->text(), QString("Yes"));
        yesNo.getDialog()->close();
    }

    // The 99 in the last row is no button code but a marker for pressing Enter in the field. That
    // row types "xyz", presses Return and expects response 0 with "xyz", the same as OK.
    void inputAnswers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("response");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<QString>("text");
        // OK on an empty field gives a present but empty text, unlike cancel and close, which give
        // no text at all.
        QTest::newRow("ok with nothing typed") << "" << 0 << 0 << true << "";
        QTest::newRow("ok with text") << "abc" << 0 << 0 << true << "abc";
        QTest::newRow("markup stays text") << "<b>x</b>" << 0 << 0 << true << "<b>x</b>";
        // The typed "abc" must be dropped here: the response is 2 and there is no text.
        QTest::newRow("cancel") << "abc" << 2 << 2 << false << "";
        QTest::newRow("closed") << "abc" << -1 << -1 << false << "";
        QTest::newRow("enter in field") << "xyz" << 99 << 0 << true << "xyz";
    }
    void inputAnswers() {
        QFETCH(QString, typed);
        QFETCH(int, how);
        QFETCH(int, response);
        QFETCH(bool, hasText);
        QFETCH(QString, text);
        RecordingListener recorder;
        // With no values to choose from, the box offers a line edit.
        ShowInputDialog box(host_->window(), "Name?", "Input", StandardBoxes::QUESTION_MESSAGE, {}, {}, &recorder);
        QCOMPARE(box.getResponse(), -1);
        QVERIFY(!box.getText().has_value());
        OptionPaneDialog* dialog = box.getDialog();
        QTest::keyClicks(tolvex::test::namedChild<QLineEdit>(dialog, OptionPaneDialog::TEXT_NAME), typed);
        if (how == 99)
            QTest::keyClick(tolvex::test::namedChild<QLineEdit>(dialog, OptionPaneDialog::TEXT_NAME), Qt::Key_Return);
        else
            answer(dialog, how);
        QCOMPARE(recorder.commands, QStringList{"SHOWINPUTDIALOG"});
        QCOMPARE(box.getResponse(), response);
        QCOMPARE(box.getText().has_value(), hasText);
        // The text may be dereferenced only when present; the check above has already returned if
        // its presence is not as expected.
        if (hasText)
            QCOMPARE(*box.getText(), text);
    }

    // A list of values puts a combo box in place of the line edit, with the given initial value
    // selected.
    void inputChoiceAmongValues() {
        RecordingListener recorder;
        ShowInputDialog box(host_->window(), "Pick", "Input", StandardBoxes::QUESTION_MESSAGE, {"one", "two", "three"},
                            "two", &recorder);
        OptionPaneDialog* dialog = box.getDialog();
        QVERIFY(!dialog->findChild<QLineEdit*>(OptionPaneDialog::TEXT_NAME));
        auto* choice = tolvex::test::namedChild<QComboBox>(dialog, OptionPaneDialog::CHOICE_NAME);
        QCOMPARE(choice->currentText(), QString("two"));
        // Index 2 is "three", counted from zero. It differs from the preselected "two", so the
        // result has to come from the current choice and not from the initial value.
        choice->setCurrentIndex(2);
        answer(dialog, OptionPaneDialog::OK_OPTION);
        QCOMPARE(box.getResponse(), 0);
        // The fallback turns a missing text into an ordinary mismatch instead of reading an empty
        // optional.
        QCOMPARE(box.getText().value_or("none"), QString("three"));
    }

    void inputFromWorkerThread() {
        RecordingListener recorder;
        std::optional<ShowInputDialog> box;
        std::thread worker([&] {
            // The empty list and string are spelled out because emplace is a template and cannot
            // deduce a type from bare braces.
            box.emplace(host_->window(), "Name?", "Input", StandardBoxes::QUESTION_MESSAGE, QStringList{}, QString{},
                        &recorder);
        });
        // The GUI thread is blocked here, so the constructor must return without waiting for it;
        // otherwise both threads would hang.
        worker.join();
        // Waiting this way runs the event loop, which gives the GUI thread the chance to build the
        // dialog.
        QTRY_VERIFY(box->getDialog() != nullptr);
        QCOMPARE(box->getDialog()->thread(), qApp->thread());
        QTest::keyClicks(tolvex::test::namedChild<QLineEdit>(box->getDialog(), OptionPaneDialog::TEXT_NAME), "w");
        answer(box->getDialog(), OptionPaneDialog::OK_OPTION);
        QCOMPARE(recorder.commands, QStringList{"SHOWINPUTDIALOG"});
        QCOMPARE(box->getText().value_or("none"), QString("w"));
    }

    void twoQuestionsAtOnce() {
        RecordingListener first;
        RecordingListener second;
        ShowConfirmDialog a(host_->window(), "a", "t", OptionPaneDialog::YES_NO_OPTION, &first);
        ShowInputDialog b(host_->window(), "b", "t", StandardBoxes::QUESTION_MESSAGE, {}, {}, &second);
        // The newer box is answered first, and the older one must stay unanswered with its
        // listener silent.
        answer(b.getDialog(), OptionPaneDialog::CANCEL_OPTION);
        QCOMPARE(second.commands.size(), 1);
        QVERIFY(first.commands.isEmpty());
        QCOMPARE(a.getResponse(), -1);
        answer(a.getDialog(), OptionPaneDialog::NO_OPTION);
        QCOMPARE(first.commands.size(), 1);
        QCOMPARE(a.getResponse(), 1);
        // Answering the other box afterwards leaves this response as it was: 2 for cancel here, 1
        // for no above.
        QCOMPARE(b.getResponse(), 2);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void rightToLeftLocale() {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        ShowConfirmDialog c(host_->window(), "q", "t", OptionPaneDialog::YES_NO_OPTION, nullptr);
        ShowInputDialog i(host_->window(), "q", "t", StandardBoxes::QUESTION_MESSAGE, {}, {}, nullptr);
        // Put back before any comparison, since a failing one leaves the function and later tests
        // would then run with the Arabic default.
        QLocale::setDefault(saved);
        QCOMPARE(c.getDialog()->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(i.getDialog()->layoutDirection(), Qt::RightToLeft);
        c.getDialog()->close();
        i.getDialog()->close();
    }
};

TOLVEX_TEST_MAIN_GUI(ShowInputDialogGuiTest)
#include "ShowInputDialogGuiTest.moc"
