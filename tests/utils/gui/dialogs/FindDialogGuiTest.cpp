/*
 * Checks how FindDialog answers the user: a search with text reaches one listener as
 * FIND_OK_DIALOG, while Cancel, Escape and the close control reach another as FIND_CANCEL_DIALOG,
 * and the dialog closes after either. A row of answers_data pairs one user action with the text in
 * the field; answers() prepares the dialog, lets perform() carry out the action and compares what
 * both listeners recorded. The other slots cover what a listener can read during the call, closing
 * without a listener, and the Hebrew, mirrored dialog.
 */
#include "support/NamedChild.h"
#include "support/TestMain.h"
#include "utils/lang/LanguageBundle.h"

#include "support/RecordingListener.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/FindDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

using tolvex::test::namedChild;
using tolvex::test::RecordingListener;

class FindDialogGuiTest : public QObject {
    Q_OBJECT

    enum class Act {
        ClickFind,
        ClickCancel,
        EnterInField,
        EnterOnFind,
        EnterOnCancel,
        EscapeInField,
        EscapeOnDialog,
        CloseWindow
    };

    // Parts are looked up by object name, so the actions do not depend on the language of the
    // captions. Keys go straight to the named widget, whichever one has the focus.
    void perform(FindDialog& dialog, Act act) {
        switch (act) {
        case Act::ClickFind:
            QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(&dialog, "Find"), Qt::LeftButton);
            break;
        case Act::ClickCancel:
            QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(&dialog, "Cancel"), Qt::LeftButton);
            break;
        case Act::EnterInField:
            QTest::keyClick(namedChild<QLineEdit>(&dialog, "dialog.findwhat"), Qt::Key_Return);
            break;
        case Act::EnterOnFind:
            QTest::keyClick(tolvex::test::namedChild<MyJButtonWithImage>(&dialog, "Find"), Qt::Key_Return);
            break;
        case Act::EnterOnCancel:
            QTest::keyClick(tolvex::test::namedChild<MyJButtonWithImage>(&dialog, "Cancel"), Qt::Key_Return);
            break;
        case Act::EscapeInField:
            QTest::keyClick(namedChild<QLineEdit>(&dialog, "dialog.findwhat"), Qt::Key_Escape);
            break;
        case Act::EscapeOnDialog:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case Act::CloseWindow:
            dialog.close();
            break;
        }
    }

private slots:
    void answers_data() {
        // The table holds the action as an int and answers() casts it back, so the private enum
        // needs no registration as a column type.
        QTest::addColumn<int>("act");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // "" = no event
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("find with text") << int(Act::ClickFind) << "abc"
                                        << "FIND_OK_DIALOG" << false;
        // An empty text blocks the search: no event is sent and the dialog stays open. It does not
        // block leaving, as the row "escape on dialog" shows, which has an empty text too.
        QTest::newRow("find with empty text") << int(Act::ClickFind) << ""
                                              << "" << true;
        QTest::newRow("enter in field") << int(Act::EnterInField) << "abc"
                                        << "FIND_OK_DIALOG" << false;
        QTest::newRow("enter in empty field") << int(Act::EnterInField) << ""
                                              << "" << true;
        QTest::newRow("enter on find") << int(Act::EnterOnFind) << "x"
                                       << "FIND_OK_DIALOG" << false;
        QTest::newRow("cancel") << int(Act::ClickCancel) << "abc"
                                << "FIND_CANCEL_DIALOG" << false;
        QTest::newRow("enter on cancel") << int(Act::EnterOnCancel) << "abc"
                                         << "FIND_CANCEL_DIALOG" << false;
        QTest::newRow("escape in field") << int(Act::EscapeInField) << "abc"
                                         << "FIND_CANCEL_DIALOG" << false;
        QTest::newRow("escape on dialog") << int(Act::EscapeOnDialog) << ""
                                          << "FIND_CANCEL_DIALOG" << false;
        QTest::newRow("close control") << int(Act::CloseWindow) << "abc"
                                       << "FIND_CANCEL_DIALOG" << false;
    }

    void answers() {
        QFETCH(int, act);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, staysOpen);

        QMainWindow owner;
        owner.show();
        FindDialog dialog(&owner);
        RecordingListener ok, cancel;
        dialog.setSearchString(text);
        dialog.setCurrentPtrLocation(QSize(4, 2));
        dialog.setCallBackListener(&ok);
        dialog.setCallBackListenerForCancel(&cancel);
        dialog.showDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);

        perform(dialog, Act(act));

        // The lists are joined so that one event too many on either side fails here; which
        // listener got the event is checked below.
        QStringList all = ok.commands + cancel.commands;
        QCOMPARE(all, expected.isEmpty() ? QStringList() : QStringList{expected});
        QCOMPARE(dialog.isVisible(), staysOpen);
        if (!expected.isEmpty()) {
            RecordingListener& got = expected == "FIND_OK_DIALOG" ? ok : cancel;
            // value(0) gives a default on an empty list, so a missing entry fails the comparison
            // instead of reading past the end.
            QCOMPARE(got.ids.value(0), 1001);
            QCOMPARE(got.sources.value(0).data(), &dialog);
        }
        // Text and location can still be read after the answer, also after a cancel.
        QCOMPARE(dialog.getSearchString(), text);
        QCOMPARE(dialog.getCurrentPtrLocation(), QSize(4, 2));
    }

    void answerReadsFieldAndCase() {
        QMainWindow owner;
        FindDialog dialog(&owner);
        RecordingListener ok;
        // These checks run inside the callback, so the dialog must have its state ready before it
        // notifies the listener. They would be skipped silently if no event came; the command list
        // compared at the end proves that one did.
        ok.onEvent = [&](const ActionEvent&) {
            QCOMPARE(dialog.getSearchString(), QString("Needle"));
            QVERIFY(dialog.isCaseSensitive());
        };
        dialog.setCallBackListener(&ok);
        dialog.setSearchString("old");
        // setSearchString also selects the text, so typing replaces the earlier search.
        QCOMPARE(namedChild<QLineEdit>(&dialog, "dialog.findwhat")->selectedText(), QString("old"));
        dialog.showDialog();
        QVERIFY(!dialog.isCaseSensitive());
        // Changed after showDialog, so the callback can tell the current content of the field from
        // the preset "old".
        namedChild<QLineEdit>(&dialog, "dialog.findwhat")->setText("Needle");
        namedChild<QCheckBox>(&dialog, "dialog.findcasesensitive")->setChecked(true);
        QTest::keyClick(namedChild<QLineEdit>(&dialog, "dialog.findwhat"), Qt::Key_Enter);
        QCOMPARE(ok.commands, QStringList{"FIND_OK_DIALOG"});
    }

    void cancelWithoutCallbackCloses() {
        FindDialog dialog(nullptr, "Search topics");
        QCOMPARE(dialog.windowTitle(), QString("Search topics"));
        dialog.showDialog();
        // No listener is set here, so closing must not depend on a callback.
        QTest::mouseClick(tolvex::test::namedChild<MyJButtonWithImage>(&dialog, "Cancel"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        dialog.showDialog(); // may be shown again after an answer
        QVERIFY(dialog.isVisible());
    }

    void defaultTitleAndRightToLeft() {
        // The Hebrew default has to be in place while the dialog is built. It is reset before the
        // comparisons, which therefore also show that the dialog keeps the language it started
        // with.
        QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
        FindDialog dialog(nullptr);
        dialog.showDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Loaded for an explicit locale, since the default is English again by now.
        const auto hebrew = LanguageBundle::load(LanguageBundle::UTILS, QLocale(QLocale::Hebrew, QLocale::Israel));
        QCOMPARE(dialog.windowTitle(), hebrew->getString("dialog.findtitle"));
        // Rules out a fallback to the English title, which the comparison with the bundle would
        // not notice.
        QVERIFY(dialog.windowTitle() != QString("Find"));
        QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
        // mirrored: the label stands right of the field, the check box at the right edge of its row
        QVERIFY(namedChild<QLineEdit>(&dialog, "dialog.findwhat")->geometry().right() <
                dialog.findChild<QLabel*>()->geometry().left());
        // Two pixels of tolerance: if the field ends at x = 300, the check box has to reach at
        // least 298.
        QVERIFY(namedChild<QCheckBox>(&dialog, "dialog.findcasesensitive")->geometry().right() >=
                namedChild<QLineEdit>(&dialog, "dialog.findwhat")->geometry().right() - 2);
    }
};

TOLVEX_TEST_MAIN_GUI(FindDialogGuiTest)
#include "FindDialogGuiTest.moc"
