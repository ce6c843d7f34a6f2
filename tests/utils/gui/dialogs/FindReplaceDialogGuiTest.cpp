/*
 * Drives FindReplaceDialog on a real text area and checks selection, text, message boxes and
 * result codes. Fixture builds window, area and dialog; options() enters the search, findNext() or
 * a button runs it, and takeBoxes() collects the messages. A search starts at the caret and a hit
 * moves it, so the caret carries the state from one step to the next. Many tests use TEXT, where
 * "cat" occurs, ignoring case, at 4, 9, 18 and 24. The last slot tests DialogLayout on a plain
 * form.
 */
#include "support/ButtonRows.h"
#include "support/TestMain.h"

#include "support/NamedChild.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/dialogs/DialogLayout.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {
// A part of one tab's page (0 find, 1 replace) by its object name.
template <class T> T* onTab(const FindReplaceDialog* dialog, int tab, const char* name) {
    // Both pages have parts of the same name, such as dialog.findwhat, so the page is found first
    // and the part is looked up inside it.
    const char* page = tab == 0 ? FindReplaceDialog::FIND_TAB_NAME : FindReplaceDialog::REPLACE_TAB_NAME;
    return tolvex::test::namedChild<T>(tolvex::test::namedChild<QWidget>(dialog, page), name);
}
} // namespace

class FindReplaceDialogGuiTest : public QObject {
    Q_OBJECT

    static constexpr const char* TEXT = "The cat scattered cats. Cat.";

    struct Fixture {
        QMainWindow owner;
        MyJTextArea* area = new MyJTextArea(nullptr, LanguageBundle::load(LanguageBundle::MAIN));
        FindReplaceDialog* dialog = nullptr;
        Fixture(const QString& text, int caret, bool replaceTab = false) {
            // From here on the window owns the area and deletes it.
            owner.setCentralWidget(area);
            owner.show();
            area->setText(text);
            // Set after the text, because the offset refers to the new text.
            area->setCaretPosition(caret);
            dialog = new FindReplaceDialog(area, &owner, replaceTab);
            dialog->show();
        }
        void options(const QString& key, bool up, bool matchCase, bool word, const QString& replacement = {}) {
            // The key and the options are entered on the Find page and reach the Replace page
            // because the tabs share them. The replacement is entered on the Replace page.
            onTab<QLineEdit>(dialog, 0, "dialog.findwhat")->setText(key);
            onTab<QLineEdit>(dialog, 1, "menu.replace")->setText(replacement);
            (up ? onTab<QRadioButton>(dialog, 0, "dialog.backward") : onTab<QRadioButton>(dialog, 0, "dialog.forward"))
                ->setChecked(true);
            onTab<QCheckBox>(dialog, 0, "dialog.findcasesensitive")->setChecked(matchCase);
            onTab<QCheckBox>(dialog, 0, "dialog.wholewordsonly")->setChecked(word);
        }
        // The texts of the boxes the dialog raised, answered so none stays open.
        QStringList takeBoxes() {
            QStringList texts;
            for (OptionPaneDialog* box : dialog->findChildren<OptionPaneDialog*>()) {
                // Boxes answered earlier are hidden and skipped, so a second call returns just the
                // messages raised since the first.
                if (!box->isVisible())
                    continue;
                texts << tolvex::test::namedChild<QLabel>(box, OptionPaneDialog::MESSAGE_NAME)->text();
                box->answer(0);
            }
            return texts;
        }
        // Equal values mean that nothing is selected; they then give the caret position.
        QPair<int, int> selection() const { return {area->getSelectionStart(), area->getSelectionEnd()}; }
    };

private slots:
    void find_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("word");
        // 1 is a hit, 0 means nothing was found in the search direction, and -1 is a refused key.
        // Without a hit, start and end both equal the caret, which has not moved.
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("box");
        const QString bottom = "Bottom of the file reached. Search string not found.";
        const QString top = "Top of the file reached. Search string not found.";
        QTest::newRow("down from the start") << 0 << "cat" << false << false << false << 1 << 4 << 7 << "";
        // From 7 the next hit is the "cat" within "scattered", at 9 to 12.
        QTest::newRow("down inside a word") << 7 << "cat" << false << false << false << 1 << 9 << 12 << "";
        // Caret 19 lies inside the hit at 18, so that one is already behind the search and the
        // next is at 24.
        QTest::newRow("down ignoring case") << 19 << "CAT" << false << false << false << 1 << 24 << 27 << "";
        QTest::newRow("down, case sensitive") << 0 << "Cat" << false << true << false << 1 << 24 << 27 << "";
        QTest::newRow("whole word skips parts of words") << 7 << "cat" << false << false << true << 1 << 24 << 27 << "";
        // Text before the caret still counts for word boundaries. The "at" at 5 ends at a blank,
        // but the "c" at 4 belongs to the same word, so it is refused; those at 10, 19 and 25 are
        // inside words as well.
        QTest::newRow("whole word, caret inside a word")
            << 5 << "at" << false << false << true << 0 << 5 << 5 << bottom;
        // The hits at 9 and 18 are parts of longer words and the one at 24 has a capital C, so
        // nothing is left.
        QTest::newRow("whole word and case: none below")
            << 7 << "cat" << false << true << true << 0 << 7 << 7 << bottom;
        QTest::newRow("up from the end") << 28 << "cat" << true << false << false << 1 << 24 << 27 << "";
        // Going up, 24 fails on case, 18 and 9 on the word boundary, and 4 is the first to pass.
        QTest::newRow("up, whole word and case") << 28 << "cat" << true << true << true << 1 << 4 << 7 << "";
        QTest::newRow("up at the start: top reached") << 0 << "cat" << true << false << false << 0 << 0 << 0 << top;
        QTest::newRow("no wrap-around at the end") << 25 << "cat" << false << false << false << 0 << 25 << 25 << bottom;
        // An empty key is refused like an illegal one, but without a message.
        QTest::newRow("empty key") << 0 << "" << false << false << false << -1 << 0 << 0 << "";
        QTest::newRow("whole word refuses a blank") << 0 << "ca t" << false << false << true << -1 << 0 << 0
                                                    << "The text target contains an illegal character: ' '";
        // "cats." does occur in the text, yet the full stop cannot be part of a whole word, so the
        // key is refused and the message quotes the character.
        QTest::newRow("whole word refuses a full stop") << 0 << "cats." << false << false << true << -1 << 0 << 0
                                                        << "The text target contains an illegal character: '.'";
    }

    void find() {
        QFETCH(int, caret);
        QFETCH(QString, key);
        QFETCH(bool, up);
        QFETCH(bool, matchCase);
        QFETCH(bool, word);
        QFETCH(int, result);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, box);
        Fixture f(TEXT, caret);
        f.options(key, up, matchCase, word);
        // The first argument is false to find and true to replace. With the second one true, a
        // search without a hit raises a box.
        QCOMPARE(f.dialog->findNext(false, true), result);
        QCOMPARE(f.selection(), qMakePair(start, end));
        QCOMPARE(f.takeBoxes(), box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(f.area->getText(), QString(TEXT));
        if (result == 0) { // still nothing on the next press: no wrap-around
            QCOMPARE(f.dialog->findNext(false, false), 0);
            QVERIFY(f.takeBoxes().isEmpty());
        }
    }

    void findWalksThroughEveryHit() {
        Fixture f(TEXT, 0);
        f.options("cat", false, false, false);
        QList<int> starts;
        // The loop ends because the search does not wrap around: a hit leaves the caret at its
        // end, and from 27 on no "cat" remains.
        while (f.dialog->findNext(false, false) == 1)
            starts << f.area->getSelectionStart();
        QCOMPARE(starts, (QList<int>{4, 9, 18, 24}));
        QCOMPARE(f.area->getCaretPosition(), 27); // a failed search leaves the caret at the end of the last hit
        QCOMPARE(f.area->getSelectedText(), QString());
    }

    void directionChangeFindsTheSameHitAgain() {
        Fixture f(TEXT, 0);
        f.options("cat", false, false, false);
        QCOMPARE(f.dialog->findNext(false, true), 1);
        QCOMPARE(f.selection(), qMakePair(4, 7));
        onTab<QRadioButton>(f.dialog, 0, "dialog.backward")->setChecked(true);
        // The downward hit left the caret at its end, 7. The upward search covers the text before
        // 7, and a hit ending exactly there counts, so 4 to 7 comes up again.
        QCOMPARE(f.dialog->findNext(false, true), 1);
        QCOMPARE(f.selection(), qMakePair(4, 7));
    }

    void caseChangeMidSearchTakesAFreshSnapshot() {
        Fixture f("Cat CAT cat", 0);
        f.options("cat", false, false, false);
        QCOMPARE(f.dialog->findNext(false, true), 1);
        QCOMPARE(f.selection(), qMakePair(0, 3));
        onTab<QCheckBox>(f.dialog, 1, "dialog.findcasesensitive")
            ->setChecked(true); // on the other tab: the options are shared
        // Ignoring case, this step would stop at "CAT", 4 to 7. With the option on, it goes on to
        // "cat" at 8.
        QCOMPARE(f.dialog->findNext(false, true), 1);
        QCOMPARE(f.selection(), qMakePair(8, 11));
    }

    // The caret moved by the program between two steps of one activation, out of the text the last step
    // searched: the next step still finds the first hit from the caret on.
    void caretMovedOutOfTheSearchedText_data() {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("firstCaret");
        QTest::addColumn<int>("secondCaret");
        QTest::addColumn<int>("start");
        // The two "dog" are at 4 and 12. Down from 10 finds 12; with the caret back at 0 the one
        // at 4 must turn up, although it lies before the text searched first.
        QTest::newRow("down, caret moved back") << false << 10 << 0 << 4;
        QTest::newRow("down, caret moved just before the search start") << false << 10 << 9 << 12;
        // Up from 10 finds 4; from 19 the nearest one above is at 12.
        QTest::newRow("up, caret moved forward") << true << 10 << 19 << 12;
    }
    void caretMovedOutOfTheSearchedText() {
        QFETCH(bool, up);
        QFETCH(int, firstCaret);
        QFETCH(int, secondCaret);
        QFETCH(int, start);
        Fixture f("cat dog cat dog cat", firstCaret);
        f.options("dog", up, false, false);
        QCOMPARE(f.dialog->findNext(false, false), 1);
        f.area->setCaretPosition(secondCaret);
        QCOMPARE(f.dialog->findNext(false, false), 1);
        QCOMPARE(f.selection(), qMakePair(start, start + 3));
    }

    void replace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("word");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count"); // replace all: reported count; one: the step's result
        QTest::newRow("one, without showing the hit first")
            << TEXT << 0 << "cat"
            << "dog" << false << false << false << false << "The dog scattered cats. Cat." << 1;
        // The hit inside "scattered" is replaced too, and "Cat" becomes "dog": the replacement
        // goes in as typed, without following the case of the hit.
        QTest::newRow("all ignoring case")
            << TEXT << 0 << "cat"
            << "dog" << false << false << false << true << "The dog sdogtered dogs. dog." << 4;
        // An empty replacement deletes the hit. The blanks on both sides stay, hence the double
        // blank.
        QTest::newRow("all whole words, case sensitive, empty replacement")
            << TEXT << 0 << "cat"
            << "" << false << true << true << true << "The  scattered cats. Cat." << 1;
        QTest::newRow("all from the caret on only")
            << TEXT << 8 << "cat"
            << "dog" << false << false << false << true << "The cat sdogtered dogs. dog." << 3;
        // The hit at 9 to 12 reaches past the caret at 10, so it is left alone and just the one at
        // 4 is replaced.
        QTest::newRow("all upwards, before the caret only")
            << TEXT << 10 << "cat"
            << "dog" << true << false << false << true << "The dog scattered cats. Cat." << 1;
        // Inserted letters must not be searched again, or the pass would never end. The three "a"
        // become "aa" once each, which gives b-aa-n-aa-n-aa.
        QTest::newRow("all doubling a letter ends after one pass")
            << "banana" << 0 << "a"
            << "aa" << false << true << false << true << "baanaanaa" << 3;
        // Without a hit the count of 0 is still reported, and no box about the end of the file
        // appears.
        QTest::newRow("all with no hit reports 0") << TEXT << 0 << "dog"
                                                   << "x" << false << false << false << true << TEXT << 0;
    }

    void replace() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, key);
        QFETCH(QString, replacement);
        QFETCH(bool, up);
        QFETCH(bool, matchCase);
        QFETCH(bool, word);
        QFETCH(bool, all);
        QFETCH(QString, expected);
        QFETCH(int, count);
        Fixture f(text, caret, true);
        f.options(key, up, matchCase, word, replacement);
        if (all) {
            // The click covers the way from the button to the replacement, and comparing the whole
            // list shows that the count is the one message raised.
            QTest::mouseClick(onTab<QPushButton>(f.dialog, 1, "ReplaceAll"), Qt::LeftButton);
            QCOMPARE(f.takeBoxes(), QStringList{QString("%1 replacements have been completed.").arg(count)});
        } else {
            QCOMPARE(f.dialog->findNext(true, true), count);
            QCOMPARE(f.area->getSelectedText(), replacement); // the inserted text stays selected
        }
        QCOMPARE(f.area->getText(), expected);
    }

    void replaceAllWithAnIllegalKeyReportsNothing() {
        Fixture f(TEXT, 0, true);
        f.options("a b", false, false, true, "x");
        // -1 keeps a refused key apart from a run with 0 replacements; the error box is not
        // followed by a count.
        QCOMPARE(f.dialog->handleReplaceAll(), -1);
        QCOMPARE(f.takeBoxes(), QStringList{"The text target contains an illegal character: ' '"});
        QCOMPARE(f.area->getText(), QString(TEXT));
    }

    // Each tab's buttons are on the one button row; Enter keeps acting on what has the focus (keys()).
    void buttonsOnTheDialogRow() {
        Fixture f(TEXT, 0);
        FindReplaceDialog& d = *f.dialog;
        QVERIFY(tolvex::test::onOneRow({{onTab<QPushButton>(&d, 0, "Find"), QDialogButtonBox::AcceptRole},
                                        {onTab<QPushButton>(&d, 0, "CloseCmd"), QDialogButtonBox::RejectRole}}));
        QVERIFY(tolvex::test::onOneRow({{onTab<QPushButton>(&d, 1, "Replace"), QDialogButtonBox::AcceptRole},
                                        {onTab<QPushButton>(&d, 1, "ReplaceAll"), QDialogButtonBox::ActionRole},
                                        {onTab<QPushButton>(&d, 1, "CloseCmd"), QDialogButtonBox::RejectRole}}));
    }

    void tabsShareTextAndOptions() {
        Fixture f(TEXT, 0);
        onTab<QLineEdit>(f.dialog, 0, "dialog.findwhat")->setText("abc");
        QCOMPARE(onTab<QLineEdit>(f.dialog, 1, "dialog.findwhat")->text(), QString("abc"));
        // The second change goes the other way, because each tab has its own field and either one
        // has to update the other.
        onTab<QLineEdit>(f.dialog, 1, "dialog.findwhat")->setText("xyz");
        QCOMPARE(onTab<QLineEdit>(f.dialog, 0, "dialog.findwhat")->text(), QString("xyz"));
        onTab<QCheckBox>(f.dialog, 1, "dialog.wholewordsonly")->setChecked(true);
        QVERIFY(onTab<QCheckBox>(f.dialog, 0, "dialog.wholewordsonly")->isChecked());
        onTab<QRadioButton>(f.dialog, 0, "dialog.backward")->setChecked(true);
        QVERIFY(onTab<QRadioButton>(f.dialog, 1, "dialog.backward")->isChecked());
        QVERIFY(!onTab<QRadioButton>(f.dialog, 1, "dialog.forward")->isChecked());
    }

    void keys() {
        Fixture f(TEXT, 0, true);
        f.options("cat", false, false, false, "dog");
        QTest::keyClick(onTab<QLineEdit>(f.dialog, 1, "dialog.findwhat"),
                        Qt::Key_Return); // Enter in the Replace tab's search field
        // Enter here starts neither a search nor a replacement, so the caret stays at 0.
        QCOMPARE(f.area->getText(), QString(TEXT));
        QCOMPARE(f.selection(), qMakePair(0, 0));
        QTest::keyClick(onTab<QLineEdit>(f.dialog, 1, "menu.replace"), Qt::Key_Return);
        QCOMPARE(f.area->getText(), QString("The dog scattered cats. Cat."));
        tolvex::test::namedChild<QTabWidget>(f.dialog, FindReplaceDialog::TABS_NAME)->setCurrentIndex(0);
        QTest::keyClick(onTab<QLineEdit>(f.dialog, 0, "dialog.findwhat"), Qt::Key_Return);
        // "dog" is as long as "cat", so the old offsets still hold: after the replacement at 4 to
        // 7, the next hit is at 9 to 12.
        QCOMPARE(f.selection(), qMakePair(9, 12));
        QTest::keyClick(onTab<QPushButton>(f.dialog, 0, "CloseCmd"), Qt::Key_Return);
        QVERIFY(!f.dialog->isVisible());
        // The hidden dialog is used again. The second argument picks the tab: true for Replace,
        // false for Find.
        f.dialog->resetFRDialog(f.area, true);
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(tolvex::test::namedChild<QTabWidget>(f.dialog, FindReplaceDialog::TABS_NAME)->currentIndex(), 1);
        QTest::keyClick(onTab<QLineEdit>(f.dialog, 1, "menu.replace"), Qt::Key_Escape);
        QVERIFY(!f.dialog->isVisible());
        f.dialog->resetFRDialog(f.area, false);
        QCOMPARE(tolvex::test::namedChild<QTabWidget>(f.dialog, FindReplaceDialog::TABS_NAME)->currentIndex(), 0);
        f.dialog->close(); // the close control only hides
        QVERIFY(!f.dialog->isVisible());
    }

    void dialogLayout() {
        QWidget form;
        auto* layout = new DialogLayout(20, 5);
        form.setLayout(layout);
        layout->setContentsMargins(5, 8, 0, 8);
        auto* shortLabel = new QLabel("A:");
        auto* longLabel = new QLabel("Much longer label:");
        auto* field1 = new QLineEdit;
        auto* field2 = new QLineEdit;
        layout->addWidget(shortLabel);
        layout->addWidget(field1);
        layout->addWidget(longLabel);
        layout->addWidget(field2);
        // With no divider set, the fields start after the widest label plus the horizontal gap of
        // 20.
        const int divider = longLabel->sizeHint().width() + 20;
        QCOMPARE(layout->getDivider(QRect()), divider);
        // The width adds the left margin of 5, as the right one is 0. The height is two fields,
        // one gap of 5 and the top and bottom margins, 8 + 8 = 16.
        QCOMPARE(layout->sizeHint(),
                 QSize(divider + field1->sizeHint().width() + 5, field1->sizeHint().height() * 2 + 5 + 16));
        form.resize(500, 200);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The field takes what is left of the 500 pixels: a divider of 140 would give x = 145 and
        // a width of 355.
        QCOMPARE(field1->geometry(), QRect(5 + divider, 8, 500 - 5 - divider, field1->sizeHint().height()));
        QCOMPARE(longLabel->geometry().topLeft(), QPoint(5, 8 + field1->sizeHint().height() + 5));
        layout->setDivider(0); // ignored
        // -1 means that no divider is set. Called with a rectangle, getDivider instead returns the
        // value in effect, whether computed or set.
        QCOMPARE(layout->getDivider(), -1);
        layout->setDivider(60);
        QCOMPARE(layout->getDivider(QRect()), 60);
        QCOMPARE(layout->toString(), QString("DialogLayout[hgap=20,vgap=5,divider=60]"));
    }
};

TOLVEX_TEST_MAIN_GUI(FindReplaceDialogGuiTest)
#include "FindReplaceDialogGuiTest.moc"
