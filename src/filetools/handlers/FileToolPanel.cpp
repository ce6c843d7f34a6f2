/*
 * Builds the status line and arranges a tab's widgets: gutter and text area side by side, with the
 * status line below. Both stretch factors of 1 go to the text side, so extra room goes to the area
 * while the gutter and status line keep their own size.
 */
#include "filetools/handlers/FileToolPanel.h"

#include "utils/gui/components/LineNumberView.h"
#include "utils/gui/components/WrappingLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

QLabel* FileToolPanel::statusLine(const QColor& textColor) {
    // Where the window is narrower than the line (a long language), it goes on in a second line.
    auto* label = new WrappingLabel;
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColor);
    label->setPalette(palette);
    return label;
}

void FileToolPanel::layOut(QWidget* panel, QPlainTextEdit* area, QLabel* statusLine) {
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* pane = new QHBoxLayout;
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    pane->addWidget(new LineNumberView(area));
    pane->addWidget(area, 1);
    layout->addLayout(pane, 1);
    layout->addWidget(statusLine);
    // Focus is requested from the event loop, after the caller has finished building the tab. With
    // the area as context, the call is dropped if the area is destroyed first.
    QTimer::singleShot(0, area, [area] { area->setFocus(); });
}
