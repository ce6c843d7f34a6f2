/*
 * Switches between a logo page with a message and the chart of the current run. The constructor
 * adds the logo page first, so it stays at index 0, on which setLogo() and logoIsShown() rely.
 * setMessage() changes the text without changing the page.
 */
#include "tools/visual/ToolChartArea.h"

#include "images/Anchor.h"
#include "tools/visual/ToolTimeChart.h"

#include <QLabel>
#include <QVBoxLayout>

ToolChartArea::ToolChartArea(QWidget* parent) : QStackedWidget(parent) {
    auto* logoPane = new QWidget;
    logoPane->setAutoFillBackground(true);
    // Both colours are fixed, because a dark theme's light text would vanish on the white pane.
    QPalette white = logoPane->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    logoPane->setPalette(white);
    logoLabel = new QLabel;
    logoLabel->setPixmap(Anchor::getPixmap(QStringLiteral("images/dragonsheepish.gif")));
    logoLabel->setAlignment(Qt::AlignCenter);
    messageLabel_ = new QLabel;
    // Plain text keeps characters such as "<" in a message from being read as markup.
    messageLabel_->setTextFormat(Qt::PlainText);
    messageLabel_->setAlignment(Qt::AlignCenter);
    QFont bigger = messageLabel_->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.3);
    messageLabel_->setFont(bigger);
    auto* layout = new QVBoxLayout(logoPane);
    layout->addStretch(1);
    layout->addWidget(logoLabel);
    layout->addSpacing(12);
    layout->addWidget(messageLabel_);
    layout->addStretch(1);
    addWidget(logoPane);
}

void ToolChartArea::setLogo() {
    setCurrentIndex(0);
}

void ToolChartArea::setMessage(const QString& text) {
    messageLabel_->setText(text);
}

QString ToolChartArea::message() const {
    return messageLabel_->text();
}

void ToolChartArea::setChart(ToolTimeChart* chart) {
    if (chart_) {
        // removeWidget() only takes the chart out of the stack. Deletion waits for the event loop,
        // so events still running in the old chart can finish. A chart destroyed elsewhere has
        // already cleared the QPointer and skips this.
        removeWidget(chart_);
        chart_->deleteLater();
    }
    chart_ = chart;
    addWidget(chart);
    setCurrentWidget(chart);
}
