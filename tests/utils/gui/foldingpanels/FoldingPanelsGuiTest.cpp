/*
 * Checks how fold panels animate, how their container sorts and stacks them, and how a title takes
 * clicks and paints itself. A change through setFolded() starts a timed run that reports its steps
 * through animationChanged, so most checks wait until isAnimating() is false before they compare
 * final sizes, icons or pixels. Checks on a single step connect to the signal before the run
 * starts. Helper widgets with known preferred heights let the expected geometry be written as
 * plain numbers.
 */
#include "support/TestMain.h"

#include "support/NamedChild.h"
#include "utils/gui/foldingpanels/FoldContainer.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/gui/foldingpanels/FoldTitle.h"
#include "utils/gui/foldingpanels/WrapPanel.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

namespace {
// Content of a given preferred height.
class Block : public QWidget {
public:
    explicit Block(int height) : height_(height) {}
    QSize sizeHint() const override { return {120, height_}; }

private:
    int height_;
};

// A panel of a fixed preferred height, for the container's own arithmetic.
class SizedPanel : public FoldPanel {
public:
    explicit SizedPanel(int height) : FoldPanel(GRAD_COLOR_GREEN), height_(height) {}
    // Replaces FoldPanel's own hint, so title and content play no part in the sums the container
    // makes.
    QSize sizeHint() const override { return {100, height_}; }

private:
    int height_;
};

// The panel has no parent yet; the caller hands it to a container.
FoldPanel* titled(const QString& title) {
    auto* panel = new FoldPanel(FoldPanel::GRAD_COLOR_GREEN);
    panel->getFoldTitle()->setTitleString(title);
    return panel;
}

// Read from the title's hint because it depends on font and style. It is also the whole preferred
// height of a folded panel.
int titleHeight(FoldPanel* panel) {
    return panel->getFoldTitle()->sizeHint().height();
}

// QIcon has no comparison operator, but copies of one icon share a cache key.
bool showsIcon(QToolButton* button, const QIcon& icon) {
    return button->icon().cacheKey() == icon.cacheKey();
}
} // namespace

class FoldingPanelsGuiTest : public QObject {
    Q_OBJECT

private slots:
    void unfoldingANewPanelDoesNothing() {
        FoldPanel panel(FoldPanel::GRAD_COLOR_BLUE);
        QVERIFY(!panel.isFolded());
        QCOMPARE(panel.getAnimation(), 1.0);
        // A new panel already counts as unfolded with the animation at 1.0, so this request
        // matches the current state and must not start a run.
        panel.setFolded(false);
        QVERIFY(!panel.isAnimating());
        QVERIFY(showsIcon(tolvex::test::namedChild<QToolButton>(panel.getFoldTitle(), FoldTitle::BUTTON_NAME),
                          panel.getFoldTitle()->getOpenIcon()));
        QCOMPARE(panel.getContent(), nullptr);
        auto* content = new Block(40);
        panel.setContent(content);
        panel.setContent(content); // the same content changes nothing
        QCOMPARE(panel.getContent(), content);
        // The content becomes a child of the wrap, not of the panel itself.
        QCOMPARE(content->parentWidget(), panel.getWrap());
    }

    void foldingCollapsesAtOnceAndSwapsIconAtTheEnd() {
        FoldContainer container;
        FoldPanel* panel = titled("Group");
        panel->setContent(new Block(60));
        container.addFoldPanel(panel);
        // Attached before the fold starts, so that the first step is counted too.
        QSignalSpy steps(panel, &FoldPanel::animationChanged);
        panel->setFolded(true);
        // The preferred height drops to the title alone in the same call, while the animation
        // value still has its whole way to go. Only the icon waits for the end.
        QCOMPARE(panel->sizeHint().height(), titleHeight(panel));
        QVERIFY(panel->isAnimating());
        QVERIFY(showsIcon(tolvex::test::namedChild<QToolButton>(panel->getFoldTitle(), FoldTitle::BUTTON_NAME),
                          panel->getFoldTitle()->getOpenIcon()));
        panel->setFolded(true); // the current state starts nothing new
        QTRY_VERIFY(!panel->isAnimating());
        QCOMPARE(panel->getAnimation(), 0.0);
        QCOMPARE(steps.size(), 6); // 0.8 ... 0.0, then the stopping tick
        QVERIFY(showsIcon(tolvex::test::namedChild<QToolButton>(panel->getFoldTitle(), FoldTitle::BUTTON_NAME),
                          panel->getFoldTitle()->getClosedIcon()));
        // The container was never shown, so this also requires it to lay out its panels while
        // hidden.
        QCOMPARE(panel->height(), titleHeight(panel));
    }

    void unfoldingGrowsInFifths() {
        FoldContainer container;
        FoldPanel* panel = titled("Group");
        panel->setContent(new Block(102)); // with the border's bottom line the holder prefers 103
        QCOMPARE(panel->getWrap()->sizeHint().height(), 103);
        container.addFoldPanel(panel);
        // Folded and waited out first, so that the run measured below starts from 0.0 and none of
        // the folding steps land in the list.
        panel->setFolded(true);
        QTRY_VERIFY(!panel->isAnimating());
        QList<int> heights;
        // Measured inside the signal, since each intermediate height lasts for one step only.
        // Subtracting the title leaves the visible part of the holder.
        connect(panel, &FoldPanel::animationChanged, this,
                [&] { heights.append(panel->sizeHint().height() - titleHeight(panel)); });
        QElapsedTimer clock;
        clock.start();
        panel->setFolded(false);
        QTRY_VERIFY(!panel->isAnimating());
        // Fifths of 103 with the fraction cut off: 20.6 gives 20, 41.2 gives 41, 61.8 gives 61 and
        // 82.4 gives 82. The second 103 comes from the tick that stops the run.
        QCOMPARE(heights, (QList<int>{20, 41, 61, 82, 103, 103}));
        QVERIFY(clock.elapsed() >= 5 * FoldPanel::ANIMATION_STEP_MS - 10); // visible steps, not a burst
        QVERIFY(showsIcon(tolvex::test::namedChild<QToolButton>(panel->getFoldTitle(), FoldTitle::BUTTON_NAME),
                          panel->getFoldTitle()->getOpenIcon()));
    }

    void sortedInsertOrder() {
        FoldContainer container;
        for (const char* title : {"beta", "Alpha", "alpha", "Beta"})
            container.addFoldPanelToBeSorted(titled(title));
        FoldPanel* second = titled("Beta");
        container.addFoldPanelToBeSorted(second); // equal titles: after the existing one
        QStringList order;
        for (FoldPanel* p : container.getFoldPanels())
            order << p->getFoldTitle()->getTitleString();
        // The order is case-sensitive, with capitals ahead of small letters, so "Beta" comes
        // before "alpha".
        QCOMPARE(order, (QStringList{"Alpha", "Beta", "Beta", "alpha", "beta"}));
        // The two "Beta" panels hold places 1 and 2, and the later arrival must be the one at 2.
        QCOMPARE(container.getFoldPanels().at(2), second);
        QList<FoldPanel*> copy = container.getFoldPanels();
        copy.clear();
        QCOMPARE(container.getCount(), 5);
        container.removeFoldPanel(second);
        QCOMPARE(container.getCount(), 4);
        // Removal hands the panel back without a parent, so no other widget will delete it and the
        // test has to.
        QCOMPARE(second->parentWidget(), nullptr);
        delete second;
    }

    void containerArithmetic() {
        FoldContainer empty;
        // With no panels only the fixed borders remain: 16 across and 32 down.
        QCOMPARE(empty.sizeHint(), QSize(16, 32));
        FoldContainer container;
        auto* first = new SizedPanel(30);
        auto* second = new SizedPanel(50);
        container.addFoldPanel(first);
        container.addFoldPanel(second);
        // The gap of 4 counts only between panels, so two panels have one. The last 32 is the
        // height of the empty container.
        QCOMPARE(container.sizeHint().height(), 30 + 4 + 50 + 32);
        container.resize(200, 300);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        // Both panels are 200 - 2 * 8 = 184 wide and keep their preferred heights although the
        // container has room to spare. The second starts at 8 + 30 + 4 = 42.
        QCOMPARE(first->geometry(), QRect(8, 8, 184, 30));
        QCOMPARE(second->geometry(), QRect(8, 42, 184, 50));
    }

    void clicksOnTheTitle() {
        FoldContainer container;
        FoldPanel* panel = titled("Group");
        panel->setContent(new Block(40));
        container.addFoldPanel(panel);
        container.resize(240, 200);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        FoldTitle* title = panel->getFoldTitle();
        QTest::mouseClick(title, Qt::RightButton, {}, QPoint(20, 5));
        QVERIFY(!panel->isFolded());
        // The click lands on the label, a child of the title, and must still toggle the panel.
        QTest::mouseClick(tolvex::test::namedChild<QLabel>(title, FoldTitle::LABEL_NAME), Qt::LeftButton, {},
                          QPoint(5, 5));
        QVERIFY(panel->isFolded());
        // Sent without waiting for the first run to end: isFolded() gives the state aimed at, not
        // the animation's progress, so a panel still folding can be turned round.
        QTest::mouseClick(tolvex::test::namedChild<QToolButton>(title, FoldTitle::BUTTON_NAME), Qt::LeftButton);
        QVERIFY(!panel->isFolded());
        QTRY_VERIFY(!panel->isAnimating());
    }

    // The two rows swap their colours: what one direction shows a quarter of the way from the
    // left, the other shows at the right edge.
    void gradientAndCornersOnPixels_data() {
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QColor>("quarter");
        QTest::addColumn<QColor>("edge");
        QTest::newRow("left to right") << false << QColor(210, 246, 250) << QColor(155, 183, 211);
        QTest::newRow("right to left") << true << QColor(155, 183, 211) << QColor(210, 246, 250);
    }

    void gradientAndCornersOnPixels() {
        QFETCH(bool, rtl);
        QFETCH(QColor, quarter);
        QFETCH(QColor, edge);
        // A default-built QLocale copies the current default. The default holds for the whole
        // process, so it is put back at the end.
        const QLocale saved;
        QLocale::setDefault(rtl ? QLocale(QLocale::Arabic, QLocale::Egypt) : QLocale(QLocale::English));
        FoldContainer container;
        auto* panel = new FoldPanel(FoldPanel::GRAD_COLOR_BLUE);
        panel->getFoldTitle()->setTitleString("Group");
        panel->setContent(new Block(40));
        container.addFoldPanel(panel);
        container.resize(248, 200);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        FoldTitle* title = panel->getFoldTitle();
        const QImage image = title->grab().toImage();
        // Widget coordinates are used as image coordinates, which match at a device pixel ratio of
        // 1.
        const int w = title->width();
        // The bottom row is painted right out to the edge, whereas both top corners are cut and
        // show the container's background.
        const int y = title->height() - 1;
        QCOMPARE(image.pixelColor(w / 4, y).rgb(), quarter.rgb());
        const QColor right = image.pixelColor(w - 1, y);
        // The last pixel of a gradient may miss the end colour by a rounding step, so a difference
        // of 1 is accepted.
        QVERIFY(std::abs(right.red() - edge.red()) <= 1 && std::abs(right.blue() - edge.blue()) <= 1);
        const QColor background = container.palette().color(container.backgroundRole());
        QCOMPARE(image.pixelColor(0, 0).rgb(), background.rgb());
        QCOMPARE(image.pixelColor(w - 1, 0).rgb(), background.rgb());
        // the fold button sits at the trailing end: east left to right, west right to left, once
        const bool buttonWest = tolvex::test::namedChild<QToolButton>(title, FoldTitle::BUTTON_NAME)->x() <
                                tolvex::test::namedChild<QLabel>(title, FoldTitle::LABEL_NAME)->x();
        QCOMPARE(buttonWest, rtl);
        // and the panel folds the same either way
        panel->setFolded(true);
        QCOMPARE(panel->sizeHint().height(), titleHeight(panel));
        QTRY_VERIFY(!panel->isAnimating());
        QLocale::setDefault(saved);
    }

    void fadeWhileUnfolding() {
        FoldContainer container;
        QPalette pal = container.palette();
        // A black background behind white content makes the strength of the fade readable from one
        // colour channel.
        pal.setColor(container.backgroundRole(), Qt::black);
        container.setPalette(pal);
        FoldPanel* panel = titled("Group");
        auto* content = new QLabel;
        content->setAutoFillBackground(true);
        QPalette white = content->palette();
        white.setColor(QPalette::Window, Qt::white);
        content->setPalette(white);
        content->setMinimumHeight(60);
        panel->setContent(content);
        container.addFoldPanel(panel);
        container.resize(240, 200);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        panel->setFolded(true);
        QTRY_VERIFY(!panel->isAnimating());
        // Stays at -1 if the step at 0.6 never comes, which then fails the range check.
        int grey = -1;
        connect(panel, &FoldPanel::animationChanged, this, [&](double a) {
            // The image has to be taken inside the signal, because the next step changes the fade.
            // The fuzzy comparison allows for rounding in a value reached by repeated steps.
            if (qFuzzyCompare(a, 0.6))
                grey = panel->getWrap()->grab().toImage().pixelColor(10, 5).red();
        });
        panel->setFolded(false);
        QTRY_VERIFY(!panel->isAnimating());
        // white content under black at 40 %: about 60 % white
        QVERIFY2(grey > 130 && grey < 175, qPrintable(QString::number(grey)));
        // Once the run has ended nothing of the fade may be left over the content.
        QCOMPARE(panel->getWrap()->grab().toImage().pixelColor(10, 5), QColor(Qt::white));
    }
};

TOLVEX_TEST_MAIN_GUI(FoldingPanelsGuiTest)
#include "FoldingPanelsGuiTest.moc"
