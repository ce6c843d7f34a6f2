/*
 * Tests the green look of a button bar, from the properties it installs and those it leaves alone
 * to the colours it paints, and then the panel that swaps pages when a button is clicked. The
 * colour tests bring a button into a state through events and setters, grab the bar as an image
 * and read single pixels from it. Showing the widget and clearing a stray hover must come before
 * the state is set.
 */
#include "support/TestMain.h"

#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/gui/buttonbar/ButtonBarPanel.h"
#include "utils/gui/buttonbar/GreenishButtonBarUI.h"

#include <QButtonGroup>
#include <QEnterEvent>
#include <QLabel>

namespace {
enum State { Idle, Hovered, Pressed, Selected, SelectedHovered };

// The bar's pixels at the button's left outline, its inside and its right outline.
struct ButtonPixels {
    // outsideRight holds the button's bottom right corner pixel, which still belongs to the
    // button.
    QColor outlineLeft, inside, outlineRight, outsideRight;
};

// Geometry is relative to the parent, so the button has to be a direct child of the bar for these
// coordinates to fit the grabbed image, and the image must have a device pixel ratio of 1.
// QRect::right() is the last pixel inside: a button at x 0 with width 100 gives 99. The inside
// sample lies 2 pixels in, past the outline and before the contents, which start at 3.
ButtonPixels pixelsOf(ButtonBar& bar, ButtonBarButton* button) {
    const QImage image = bar.grab().toImage();
    const QRect g = button->geometry();
    const int y = g.center().y();
    return {image.pixelColor(g.left(), y), image.pixelColor(g.left() + 2, g.top() + 2), image.pixelColor(g.right(), y),
            image.pixelColor(g.right(), g.bottom())};
}

// The event goes straight to the button without moving the real pointer, and sendEvent returns
// after it is handled, so the hover is in place for the next grab.
void enter(ButtonBarButton* button) {
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &event);
}
} // namespace

class ButtonBarGuiTest : public QObject {
    Q_OBJECT

private slots:
    void greenLookInstallsOnBarAndButtons() {
        ButtonBar bar;
        auto* button = new ButtonBarButton("General", {});
        bar.add(button);
        bar.setUI(GreenishButtonBarUI::createUI(&bar));
        // fromLook tells a border set by the look from one set by the application, and the next
        // test shows that this decides whether a later look may replace it.
        QVERIFY(bar.getBorder() && bar.getBorder()->fromLook);
        QCOMPARE(bar.getBorder()->lineWidth, 1);
        QCOMPARE(bar.getBorder()->margin, 1);
        QCOMPARE(bar.getBackground(), QColor(Qt::white));
        QVERIFY(bar.isOpaque());
        // buttons added before and after the look get the bar's button look
        auto* later = new ButtonBarButton("Later", {});
        bar.add(later);
        for (ButtonBarButton* b : {button, later}) {
            QVERIFY(dynamic_cast<GreenishButtonBarUI::GreenishButtonBarButtonUI*>(b->getUI()));
            QVERIFY(b->isTextBelowIcon());
            QVERIFY(!b->isOpaque());
            QVERIFY(b->isRolloverEnabled());
            QCOMPARE(b->contentsMargins(), QMargins(3, 3, 3, 3));
        }
    }

    void applicationBorderAndBackgroundStay() {
        ButtonBar bar;
        bar.setBorder(ButtonBar::Border{Qt::red, 2, 0, false});
        bar.setBackground(Qt::yellow);
        bar.setUI(GreenishButtonBarUI::createUI());
        QCOMPARE(bar.getBorder()->line, QColor(Qt::red));
        QVERIFY(!bar.getBorder()->fromLook);
        QCOMPARE(bar.getBackground(), QColor(Qt::yellow));
        // a look's own border is replaced by the next look
        ButtonBar other;
        // The flag is true here, so the blue line gives way to the palette's shadow colour,
        // whereas the red border above, with false, survived.
        other.setBorder(ButtonBar::Border{Qt::blue, 1, 0, true});
        other.setUI(GreenishButtonBarUI::createUI());
        QCOMPARE(other.getBorder()->line, other.palette().color(QPalette::Shadow));
    }

    void fourStatesOnPixels_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("outline");
        QTest::addColumn<QColor>("inside");
        // An idle button is not opaque and draws no box, so both samples show the bar's white
        // background.
        QTest::newRow("idle: no box") << int(Idle) << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("hovered") << int(Hovered) << GreenishButtonUI::greenishBorderOver
                                 << GreenishButtonUI::greenishBackgroundOver;
        QTest::newRow("pressed") << int(Pressed) << GreenishButtonUI::greenishBorderOver
                                 << GreenishButtonUI::greenishBackgroundOver;
        QTest::newRow("selected") << int(Selected) << GreenishButtonUI::greenishBorderSelected
                                  << GreenishButtonUI::greenishBackgroundSelected;
        // Selection wins over hover: the expected colours are the same as in the row for selected
        // alone.
        QTest::newRow("selected and hovered stays selected")
            << int(SelectedHovered) << GreenishButtonUI::greenishBorderSelected
            << GreenishButtonUI::greenishBackgroundSelected;
    }

    void fourStatesOnPixels() {
        QFETCH(int, state);
        QFETCH(QColor, outline);
        QFETCH(QColor, inside);
        ButtonBar bar;
        bar.setUI(GreenishButtonBarUI::createUI());
        auto* button = new ButtonBarButton("Connection", {});
        bar.add(button);
        bar.resize(120, 200);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QEvent leave(QEvent::Leave); // the offscreen pointer may rest on the bar's first button
        // This has to precede enter(), or it would undo the hover the test is about to set.
        QApplication::sendEvent(button, &leave);
        if (state == Hovered || state == SelectedHovered)
            enter(button);
        // setDown shows the pressed look without a mouse release, which would complete a click and
        // could change the checked state.
        if (state == Pressed)
            button->setDown(true);
        if (state == Selected || state == SelectedHovered)
            button->setChecked(true);
        const ButtonPixels px = pixelsOf(bar, button);
        // rgb() reduces both colours to 8 bits per channel, so differences in how QColor stores
        // them do not matter.
        QCOMPARE(px.outlineLeft.rgb(), outline.rgb());
        QCOMPARE(px.inside.rgb(), inside.rgb());
        // the outline runs along the button's outermost pixels on the right and bottom too
        QCOMPARE(px.outlineRight.rgb(), outline.rgb());
        QCOMPARE(px.outsideRight.rgb(), outline.rgb());
        // Leaving must also repaint: the outline returns to the white of the idle row.
        if (state == Hovered) {
            QApplication::sendEvent(button, &leave);
            QCOMPARE(pixelsOf(bar, button).outlineLeft.rgb(), QColor(Qt::white).rgb());
        }
    }

    void panelShowsOnePageAtATime() {
        ButtonBar* bar = new ButtonBar;
        bar->setUI(GreenishButtonBarUI::createUI());
        ButtonBarPanel panel(bar);
        auto* general = new QLabel("general");
        auto* tls = new QLabel("tls");
        ButtonBarButton* first = panel.addButton("General", "images/16/mqtt.png", general);
        ButtonBarButton* second = panel.addButton("SSL/TLS", "", tls);
        panel.fitBarWidth();
        QVERIFY(bar->width() >= 90);
        // The first page added is current, and its button checked, before anything has been
        // clicked.
        QCOMPARE(panel.getCurrentComponent(), general);
        QVERIFY(first->isChecked() && !second->isChecked());
        // isVisible() is true only when the ancestors are shown too, so the panel has to be on
        // screen before the pages' visibility is checked below.
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(panel.getCurrentComponent(), tls);
        QVERIFY(tls->isVisible() && !general->isVisible());
        QVERIFY(!first->isChecked() && second->isChecked());
        QTest::mouseClick(second, Qt::LeftButton); // exclusive: clicking the selected one keeps it
        QVERIFY(second->isChecked());
    }
};

TOLVEX_TEST_MAIN_GUI(ButtonBarGuiTest)
#include "ButtonBarGuiTest.moc"
