/*
 * Tests a gutter that shows line numbers beside a plain text editor, and a synchronizer that makes
 * one scroll bar follow another. The gutter tests build a small window holding both widgets,
 * change the text, font or scroll position, and read back the width, font or numbers the gutter
 * reports. The scroll tests need no editor: they use two bare scroll bars with set ranges and
 * compare the follower's final value.
 */
#include "support/TestMain.h"

#include "utils/gui/components/LineNumberView.h"
#include "utils/gui/components/ScrollBarSynchronizer.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <stdexcept>

class LineNumberViewGuiTest : public QObject {
    Q_OBJECT

    static QString lines(int n, bool finalBreak = false) {
        QStringList all;
        for (int i = 1; i <= n; ++i)
            all << QString("line %1").arg(i);
        // join puts breaks only between lines, so lines(2) makes two text blocks, while lines(2,
        // true) ends in a break and makes a third, empty one.
        return all.join('\n') + (finalBreak ? "\n" : "");
    }

    // The layout reparents the editor and the gutter to the window, which deletes them, so the two
    // pointers own nothing. The editor is created first because the gutter's constructor needs it.
    struct Fixture {
        QWidget window;
        QPlainTextEdit* text = new QPlainTextEdit;
        LineNumberView* gutter = nullptr;
        Fixture(int width = 400, int height = 300) {
            auto* layout = new QHBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            gutter = new LineNumberView(text);
            layout->addWidget(gutter);
            layout->addWidget(text);
            window.resize(width, height);
            window.show();
        }
        QList<int> numbers() const {
            QList<int> out;
            // visibleNumbers() pairs a line number with its y position, and only the number is
            // kept here.
            for (const auto& [n, y] : gutter->visibleNumbers())
                out << n;
            return out;
        }
    };

private slots:
    void refusesAMissingArea() {
        try {
            LineNumberView view(nullptr);
            QFAIL("no error");
        } catch (const std::invalid_argument& e) {
            QCOMPARE(QString(e.what()), QString("Textarea cannot be null"));
        }
    }

    void widthFollowsTheLineCount_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("widest");
        QTest::newRow("1 line") << 1 << "1";
        QTest::newRow("9 lines") << 9 << "9";
        QTest::newRow("10 lines") << 10 << "10";
        QTest::newRow("1000 lines") << 1000 << "1000";
    }

    void widthFollowsTheLineCount() {
        QFETCH(int, count);
        QFETCH(QString, widest);
        Fixture f;
        f.text->setPlainText(lines(count));
        QApplication::processEvents();
        f.gutter->sizeHint();
        // The width is that of the widest number plus a fixed 10 pixels: 1000 lines need the
        // advance of "1000" plus 10.
        QCOMPARE(f.gutter->getComponentWidth(), f.gutter->fontMetrics().horizontalAdvance(widest) + 10);
    }

    void gutterGrowsWithADigit() {
        Fixture f;
        f.text->setPlainText(lines(9));
        const int nine = f.gutter->sizeHint().width();
        f.text->appendPlainText("line 10");
        // The fixed 10 pixels cancel out in the difference, leaving just the cost of the extra
        // digit.
        QCOMPARE(f.gutter->sizeHint().width() - nine,
                 f.gutter->fontMetrics().horizontalAdvance("10") - f.gutter->fontMetrics().horizontalAdvance("9"));
        QTRY_COMPARE(f.gutter->width(), f.gutter->sizeHint().width()); // the layout gave it the new width
    }

    void numbersTheLinesThatExist_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("final line break numbers the empty last line") << lines(2, true) << QList<int>{1, 2, 3};
        QTest::newRow("no final break, view taller than the text") << lines(2) << QList<int>{1, 2};
        QTest::newRow("empty text") << "" << QList<int>{1};
    }

    void numbersTheLinesThatExist() {
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.text->setPlainText(text);
        QCOMPARE(f.numbers(), expected);
    }

    void wrappedLineKeepsOneNumber() {
        Fixture f(300, 300);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // A run of x without spaces offers no word boundary, so it can only wrap when breaks are
        // allowed anywhere.
        f.text->setWordWrapMode(QTextOption::WrapAnywhere);
        const int perRow = f.text->viewport()->width() / f.text->fontMetrics().horizontalAdvance('x');
        // Two and a half rows wrap into three. With 40 characters per row that is 100 characters,
        // split 40, 40 and 20, and the half row absorbs small errors in perRow, such as the
        // document margin: at 39 per row there are still three.
        f.text->setPlainText(QString(perRow * 2 + perRow / 2, 'x') + "\nnext");
        QApplication::processEvents();
        const auto shown = f.gutter->visibleNumbers();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].first, 1);
        QCOMPARE(shown[1].first, 2);
        // line 2 starts three rows below line 1
        const int rows = (shown[1].second - shown[0].second + 1) / f.text->fontMetrics().lineSpacing();
        QCOMPARE(rows, 3);
    }

    void followsScrolling() {
        Fixture f(300, 150);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.text->setPlainText(lines(200));
        f.text->verticalScrollBar()->setValue(50);
        QApplication::processEvents();
        // value(0) yields a default on an empty list, so a gutter without numbers fails the
        // comparison instead of reading out of bounds.
        QCOMPARE(f.numbers().value(0), 51);
        // the first number sits on the first row of the viewport
        QVERIFY(f.gutter->visibleNumbers().value(0).second < f.text->fontMetrics().lineSpacing() * 2 + 4);
    }

    void fontNeverLargerThanTheText() {
        Fixture f;
        QFont text = f.text->font();
        text.setPointSize(12);
        f.text->setFont(text);
        QFont big = f.text->font();
        big.setPointSize(30);
        f.gutter->setFont(big);
        // The requested 30 points are cut to the editor's 12. Later changes can only lower the
        // size: raising the text to 40 leaves 12, and lowering it to 8 pulls the gutter down too.
        QCOMPARE(f.gutter->font().pointSize(), 12);
        text.setPointSize(40);
        f.text->setFont(text);
        QCOMPARE(f.gutter->font().pointSize(), 12); // the reduced font is its own now
        text.setPointSize(8);
        f.text->setFont(text);
        QCOMPARE(f.gutter->font().pointSize(), 8);
    }

    void scrollFollower_data() {
        QTest::addColumn<int>("leadMin");
        QTest::addColumn<int>("leadMax");
        QTest::addColumn<int>("leadPage");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        // ranges 0 to 1000 with a visible amount of 100
        QTest::newRow("before the visible amount") << 0 << 900 << 100 << 50 << 50;
        // Past the visible amount the follower runs ahead by that amount, 300 + 100 = 400, while
        // 50 is passed on unchanged.
        QTest::newRow("past the visible amount") << 0 << 900 << 100 << 300 << 400;
        QTest::newRow("at the start") << 0 << 900 << 100 << 0 << 0;
        // Running ahead would give 1000, but the follower's range ends at 900.
        QTest::newRow("at the end") << 0 << 900 << 100 << 900 << 900;
        // Minimum and maximum are equal and the page is 0, so there is no extent to scale by, and
        // the follower is expected at 0.
        QTest::newRow("leader without range") << 5 << 5 << 0 << 5 << 0;
    }

    void scrollFollower() {
        QFETCH(int, leadMin);
        QFETCH(int, leadMax);
        QFETCH(int, leadPage);
        QFETCH(int, value);
        QFETCH(int, expected);
        QScrollBar leader(Qt::Vertical), follower(Qt::Vertical);
        follower.setRange(0, 900);
        follower.setPageStep(100);
        // Starting away from the expected values proves that the follower was moved, above all in
        // the rows that expect 0.
        follower.setValue(700);
        ScrollBarSynchronizer sync(&follower);
        leader.setRange(leadMin, leadMax);
        leader.setPageStep(leadPage);
        sync.attach(&leader);
        leader.setValue(value);
        // setValue emits no signal when the value is unchanged, as for 0 or for the leader fixed
        // at 5, so the update is also called directly. In the other rows it may be a repeat, which
        // must give the same result.
        sync.stateChanged(&leader);
        QCOMPARE(follower.value(), expected);
    }
};

TOLVEX_TEST_MAIN_GUI(LineNumberViewGuiTest)
#include "LineNumberViewGuiTest.moc"
