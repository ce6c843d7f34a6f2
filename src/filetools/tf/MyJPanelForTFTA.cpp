#include "filetools/tf/MyJPanelForTFTA.h"

#include "filetools/tf/TailFileTextArea.h"
#include "utils/gui/components/LineNumberView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

MyJPanelForTFTA::MyJPanelForTFTA(const QString& completeFileName, LanguageBundle::Ptr labels, QWidget* window) {
    auto status = std::make_unique<QLabel>();
    status->setTextFormat(Qt::PlainText);
    status->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    status->setFrameShape(QFrame::StyledPanel);
    status->setFrameShadow(QFrame::Sunken);
    QPalette palette = status->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 70, 213));
    status->setPalette(palette);
    myTFTA = new TailFileTextArea(completeFileName, status.get(), std::move(labels), window);
    statusLine = status.release();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    myTFTA->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    myTFTA->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* pane = new QHBoxLayout;
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    pane->addWidget(new LineNumberView(myTFTA));
    pane->addWidget(myTFTA, 1);
    layout->addLayout(pane, 1);
    layout->addWidget(statusLine);
    QTimer::singleShot(0, myTFTA, [area = myTFTA] { area->setFocus(); });
}
