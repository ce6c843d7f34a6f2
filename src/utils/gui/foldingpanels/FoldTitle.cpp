/*
 * Draws the title bar and turns clicks into fold changes. The button and the bar both end in
 * FoldPanel::toggleFoldState(), and the panel calls updateFoldButton() back once its animation has
 * ended. The icon thus changes after the movement, not at the click. Colours and direction are
 * fixed in the constructor; later locale changes do not reach an existing title.
 */
#include "utils/gui/foldingpanels/FoldTitle.h"

#include "images/Anchor.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/foldingpanels/FoldContainer.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/handlers/Logger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

FoldTitle::FoldTitle(FoldPanel* foldpanel, int colorScheme) : QWidget(foldpanel), foldpanel_(foldpanel) {
    Logger::log(MY_NAME, "FoldTitle", "in");
    const int scheme = colorScheme == FoldPanel::GRAD_COLOR_GREEN ? 1 : 0;
    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    // The right-to-left tables hold the same two colours swapped, so the lighter end stays on the
    // side where the text begins.
    gradColorLeft_ = rtl ? GRAD_COLOR_LEFT_RTL[scheme] : GRAD_COLOR_LEFT[scheme];
    gradColorRight_ = rtl ? GRAD_COLOR_RIGHT_RTL[scheme] : GRAD_COLOR_RIGHT[scheme];
    openIcon_ = Anchor::getIcon("images/16/layer-lower.png");
    closedIcon_ = Anchor::getIcon("images/16/layer-raise.png");

    button_ = new QToolButton(this);
    button_->setObjectName(QLatin1String(BUTTON_NAME));
    button_->setIcon(openIcon_);
    button_->setIconSize(QSize(16, 16));
    button_->setAutoRaise(true);
    button_->setStyleSheet("QToolButton { border: none; padding: 0px; background: transparent; }");
    button_->setFocusPolicy(Qt::NoFocus);
    // The button consumes its own left clicks, so they do not also reach mouseReleaseEvent() and
    // toggle the panel back.
    connect(button_, &QToolButton::clicked, this, [this] {
        Logger::log(MY_NAME, "button", "button.addActionListener fired");
        foldpanel_->toggleFoldState();
    });

    label_ = new QLabel(this);
    label_->setObjectName(QLatin1String(LABEL_NAME));

    // Plain text keeps a title with angle brackets from being read as markup; it is shown as
    // getTitleString() returns it.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    label_->setText("Title");
    QFont bold = label_->font();
    bold.setBold(true);
    label_->setFont(bold);

    // Qt mirrors the row under a right-to-left direction, so the button lands west: set it once here.
    setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(4);
    // The stretch of 1 gives the label the spare width and pushes the button to the far end.
    layout->addWidget(label_, 1);
    layout->addWidget(button_);

    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

QString FoldTitle::getTitleString() const {
    return label_->text();
}

void FoldTitle::setTitleString(const QString& title) {
    label_->setText(title);
}

// The listener hears the button only: a click on the bar itself toggles the panel without passing
// through the button.
void FoldTitle::addButtonListenerToTitle(ActionListener* listener) {
    ActionCommand::connect(button_, listener);
}

void FoldTitle::updateFoldButton() {
    button_->setIcon(foldpanel_->isFolded() ? closedIcon_ : openIcon_);
}

void FoldTitle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // The gradient starts a quarter of the way in: at a width of 200 it runs from x = 50 to x =
    // 201, and the first 50 pixels are plain left colour.
    QLinearGradient gradient(QPointF(w / 4, 0), QPointF(w + 1, 0));
    gradient.setColorAt(0.0, gradColorLeft_);
    gradient.setColorAt(1.0, gradColorRight_);
    painter.fillRect(QRect(0, 0, w + 1, h), gradient);
    FoldContainer* container = nullptr;
    // Only a title inside a container gets rounded corners, since the container's background
    // colour is needed to paint them.
    for (QWidget* p = parentWidget(); p && !container; p = p->parentWidget())
        container = qobject_cast<FoldContainer*>(p);
    if (container) {
        painter.setPen(QPen(container->palette().color(container->backgroundRole()), 0));
        // Each pair of lines covers three pixels of a top corner, here (0,0), (0,1) and (1,0), so
        // that the corner seems cut off.
        painter.drawLine(0, 0, 0, 1);
        painter.drawLine(0, 0, 1, 0);
        painter.drawLine(w - 1, 0, w - 1, 1);
        painter.drawLine(w - 2, 0, w - 1, 0);
    }
}

void FoldTitle::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // The secondary button (or Meta) belongs to the popup menu.
    if (event->button() == Qt::RightButton || (event->modifiers() & Qt::MetaModifier))
        return;
    // The release may come after the mouse was dragged off the bar; the click is then dropped.
    if (rect().contains(event->position().toPoint()))
        foldpanel_->toggleFoldState();
}
