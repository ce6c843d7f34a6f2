#include "filetools/te/MyJPanelForTETA.h"

#include "filetools/te/TextEditorTextArea.h"
#include "utils/gui/components/LineNumberView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

QLabel* MyJPanelForTETA::makeStatusLine() {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

MyJPanelForTETA::MyJPanelForTETA(const QString& completeFileName, LanguageBundle::Ptr labels, QWidget* window) {
    std::unique_ptr<QLabel> status(makeStatusLine());
    myTETA = new TextEditorTextArea(completeFileName, status.get(), std::move(labels), window);
    statusLine = status.release();
    layOut();
}

MyJPanelForTETA::MyJPanelForTETA(LanguageBundle::Ptr labels, const QString& folder, QWidget* window)
    : statusLine(makeStatusLine()) {
    myTETA = TextEditorTextArea::newDocument(folder, statusLine, std::move(labels), window);
    layOut();
}

void MyJPanelForTETA::layOut() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    myTETA->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    myTETA->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* pane = new QHBoxLayout;
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    pane->addWidget(new LineNumberView(myTETA));
    pane->addWidget(myTETA, 1);
    layout->addLayout(pane, 1);
    layout->addWidget(statusLine);
    myTETA->caretUpdate();
    QTimer::singleShot(0, myTETA, [area = myTETA] { area->setFocus(); });
}
