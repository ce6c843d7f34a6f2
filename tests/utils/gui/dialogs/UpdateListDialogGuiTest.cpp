/*
 * Drives an UpdateListDialog through its buttons, its list and the boxes it opens, and checks the
 * values it holds and the joined string it reports. Tests start from a Fixture built on a
 * semicolon-separated string, press buttons by command name, answer the box that comes up, and
 * then compare the values, the selected index and the enabled states. The result is read after
 * SaveFile or Cancel: SaveFile leaves a string and sends one command to the listener, Cancel
 * leaves no value and sends nothing.
 */
#include "support/TestMain.h"
#include "support/WindowBoxes.h"

#include "support/NamedChild.h"
#include "support/RecordingListener.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowOptionDialog.h"
#include "utils/gui/dialogs/UpdateListDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>

using tolvex::test::RecordingListener;

class UpdateListDialogGuiTest : public QObject {
    Q_OBJECT

    struct Fixture {
        QMainWindow owner;
        UpdateListDialog* dialog;
        RecordingListener done;
        explicit Fixture(const QString& values) {
            owner.show();
            dialog = new UpdateListDialog(&owner, values, "Objects", "Object names", nullptr);
            dialog->addCallBackListener(&done);
            dialog->show();
        }
        // The destructor body runs before the members are destroyed, so the dialog goes while its
        // owner window and its listener still exist.
        ~Fixture() { delete dialog; }
        // A disabled Qt button ignores click(), so a press that the current state does not allow
        // changes nothing and raises no error here.
        void press(const char* command) { dialog->getButton(command)->click(); }
        // The box now open over the list: the value box of Add and Edit, or the delete question.
        OptionPaneDialog* openBox() const { return tolvex::test::openBoxesOf(dialog).value(0, nullptr); }
        ShowOptionDialog* valueBox() const { return qobject_cast<ShowOptionDialog*>(openBox()); }
        // The value box must already be open, so press AddRow or EditRow first. A failed check
        // leaves only this helper, not the test that called it.
        void answerValue(const QString& text, bool ok = true) {
            ShowOptionDialog* box = valueBox();
            QVERIFY(box);
            tolvex::test::namedChild<QLineEdit>(dialog, UpdateListDialog::VALUE_NAME)->setText(text);
            // Button 0 accepts the text; button 2 closes the box and leaves the list as it was.
            box->getButton(ok ? 0 : 2)->click();
        }
        void answerDelete(bool yes) {
            OptionPaneDialog* box = openBox();
            // The value box is an OptionPaneDialog too, so the cast has to fail for this to be the
            // delete question.
            QVERIFY(box && !qobject_cast<ShowOptionDialog*>(box));
            box->answer(yes ? 0 : 1);
        }
        // Gives the enabled states in the order Edit, Delete, Move Up, Move Down. When a button
        // and its popup item disagree the result is an empty list, which matches none of the
        // four-value lists the tests expect.
        QList<bool> states() const {
            QList<bool> out;
            for (const char* c : {"EditRow", "DeleteRow", "MoveUp", "MoveDown"}) {
                const bool on = dialog->getButton(c)->isEnabled();
                if (dialog->getPopupItem(c)->isEnabled() != on)
                    return {};
                out << on;
            }
            return out;
        }
    };

private slots:
    void splitAndJoin_data() {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("saved");
        // Empty parts are dropped: the text splits into a, empty, b, empty, and the two values
        // left join to "a;b".
        QTest::newRow("doubled and trailing separators") << "a;;b;" << QStringList{"a", "b"} << "a;b";
        QTest::newRow("leading separator, blanks kept") << ";x y ; z" << QStringList{"x y ", " z"} << "x y ; z";
        QTest::newRow("empty") << "" << QStringList{} << "";
    }

    void splitAndJoin() {
        QFETCH(QString, initial);
        QFETCH(QStringList, values);
        QFETCH(QString, saved);
        Fixture f(initial);
        QCOMPARE(f.dialog->values(), values);
        // The first value is selected on opening; with no values the index is -1.
        QCOMPARE(f.dialog->selectedIndex(), values.isEmpty() ? -1 : 0);
        QCOMPARE(f.dialog->windowModality(), Qt::WindowModal);
        f.press("SaveFile");
        // Comparing with a filled optional means that the empty row must report an empty string,
        // not the missing value that Cancel leaves.
        QCOMPARE(f.dialog->getListValues(), std::optional<QString>(saved));
        QCOMPARE(f.done.commands, QStringList{"UpdateListDialog-Done"});
        QVERIFY(!f.dialog->isVisible());
    }

    void addEditDeleteMove() {
        Fixture f("a;b");
        f.press("AddRow");
        f.answerValue("a"); // equal to an earlier value: appended, the earlier one selected
        QCOMPARE(f.dialog->values(), (QStringList{"a", "b", "a"}));
        QCOMPARE(f.dialog->selectedIndex(), 0);
        f.press("AddRow");
        f.answerValue(""); // an empty value changes nothing
        f.press("AddRow");
        f.answerValue("ignored", false);
        QCOMPARE(f.dialog->values(), (QStringList{"a", "b", "a"}));

        // Selecting by hand is needed, because the added duplicate left row 0 selected.
        f.dialog->select(1);
        f.press("EditRow");
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(f.dialog, UpdateListDialog::VALUE_NAME)->text(),
                 QString("b")); // preset with the value
        // The typed text is not split at the semicolon: the list stays at three values and row 1
        // holds "B;C" as one.
        f.answerValue("B;C");
        QCOMPARE(f.dialog->values(), (QStringList{"a", "B;C", "a"}));

        // Row 1 trades places with row 2 and the selection travels with the value, so the next
        // presses act on "B;C" again.
        f.press("MoveDown");
        QCOMPARE(f.dialog->values(), (QStringList{"a", "a", "B;C"}));
        QCOMPARE(f.dialog->selectedIndex(), 2);
        QCOMPARE(f.states(), (QList<bool>{true, true, true, false})); // last: no Move Down
        f.press("MoveUp");
        f.press("MoveUp");
        QCOMPARE(f.dialog->values(), (QStringList{"B;C", "a", "a"}));
        QCOMPARE(f.states(), (QList<bool>{true, true, false, true}));

        f.press("DeleteRow");
        f.answerDelete(false);
        QCOMPARE(f.dialog->values().size(), 3);
        f.press("DeleteRow"); // the first value: the new first one is selected
        f.answerDelete(true);
        QCOMPARE(f.dialog->values(), (QStringList{"a", "a"}));
        QCOMPARE(f.dialog->selectedIndex(), 0);

        f.press("SaveFile");
        QCOMPARE(*f.dialog->getListValues(), QString("a;a"));
    }

    void deletingTheOnlyValueDisablesTheControls() {
        Fixture f("only");
        // A single row is both first and last, so it can be edited and deleted but not moved.
        QCOMPARE(f.states(), (QList<bool>{true, true, false, false}));
        f.press("DeleteRow");
        f.answerDelete(true);
        QCOMPARE(f.dialog->values(), QStringList{});
        QCOMPARE(f.states(), (QList<bool>{false, false, false, false}));
        f.press("SaveFile"); // an emptied list still reports
        QCOMPARE(*f.dialog->getListValues(), QString());
        QCOMPARE(f.done.commands.size(), 1);
    }

    void keyboardSelectionUpdatesTheControls() {
        Fixture f("a;b;c");
        tolvex::test::namedChild<QListView>(f.dialog, UpdateListDialog::LIST_NAME)->setFocus();
        // End moves the current row inside the view without a call to select(), so the buttons are
        // right only if the dialog follows the view's own selection.
        QTest::keyClick(tolvex::test::namedChild<QListView>(f.dialog, UpdateListDialog::LIST_NAME), Qt::Key_End);
        QCOMPARE(f.dialog->selectedIndex(), 2);
        QCOMPARE(f.states(), (QList<bool>{true, true, true, false}));
    }

    void cancelReturnsNothing() {
        Fixture f("a;b");
        f.dialog->select(0);
        f.press("DeleteRow");
        f.answerDelete(true);
        // Cancel after a real deletion shows that the changed list is not handed out.
        f.press("Cancel");
        QVERIFY(!f.dialog->getListValues().has_value());
        QVERIFY(f.done.commands.isEmpty());
        QVERIFY(!f.dialog->isVisible());
    }

    void doubleClickEdits() {
        Fixture f("a;b");
        // The row's rectangle and the mouse positions count only once the window is laid out on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
        auto* list = tolvex::test::namedChild<QListView>(f.dialog, UpdateListDialog::LIST_NAME);
        const QRect second = list->visualRect(list->model()->index(1, 0));
        // A plain click makes row 1 current first, so the double click has "b" to edit.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTRY_VERIFY(f.valueBox());
        QCOMPARE(tolvex::test::namedChild<QLineEdit>(f.dialog, UpdateListDialog::VALUE_NAME)->text(), QString("b"));
    }
};

TOLVEX_TEST_MAIN_GUI(UpdateListDialogGuiTest)
#include "UpdateListDialogGuiTest.moc"
