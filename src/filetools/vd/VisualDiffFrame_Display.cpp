/*
 * Turns a finished comparison into the side-by-side view and makes it the window's central widget.
 * showData wraps the lines and kinds of either side in a model, createSide puts that model into a
 * list under a header, and a synchronizer ties the two scroll bars together. createSide sets the
 * list and label members through its reference parameters, so both calls must come before the
 * scroll bars are used; the header getters return an empty string until then.
 */
#include "filetools/vd/VisualDiffFrame.h"

#include "filetools/vd/DiffLinesModel.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/ScrollBarSynchronizer.h"
#include "utils/gui/renderers/ComplexCellRenderer.h"

#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

QWidget* VisualDiffFrame::createSide(const QString& header, DiffLinesModel* model, QListView*& list, QLabel*& label,
                                     const char* listName) {
    auto* side = new QWidget;
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(2);
    label = new QLabel(header, side);
    label->setTextFormat(Qt::PlainText);
    // Only WindowText is changed, in a copy of the label's own palette, so the header is black
    // under any theme and its other colours stay.
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    list = new QListView(side);
    list->setObjectName(QLatin1String(listName));
    // 100,000 rows: one row height for all, laid out in batches between events.
    list->setUniformItemSizes(true);
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(5000);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setItemDelegate(new ComplexCellRenderer(list));
    list->setFont(MyJTextArea::fixedWidthFont());
    // A view does not own the model set on it; with the list as parent, the model is deleted
    // together with the list.
    model->setParent(list);
    list->setModel(model);
    column->addWidget(label);
    column->addWidget(list, 1);
    return side;
}

void VisualDiffFrame::showData(const VisualDiffJob::Result& result) {
    const QFont font = MyJTextArea::fixedWidthFont();
    auto* leftModel = new DiffLinesModel(result.lines1, result.kinds1, font);
    auto* rightModel = new DiffLinesModel(result.lines2, result.kinds2, font);
    QString leftTitle = file1ToCompare;
    // Without a first path the left side is headed as message data, and its title tells a binary
    // payload from a text one. The messageData test guards the dereference.
    if (leftTitle.isEmpty())
        leftTitle = messageData && VisualDiffJob::isBinary(*messageData) ? text("popup.messagedatabinary")
                                                                         : text("popup.messagedata");
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(createSide(leftTitle, leftModel, leftSide, leftLabel_, LEFT_SIDE_NAME));
    split->addWidget(createSide(file2ToCompare, rightModel, rightSide, rightLabel_, RIGHT_SIDE_NAME));
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setSizes({400, 400});
    // The right list leads: scrolling it moves the left one to the same relative place.
    auto* sync = new ScrollBarSynchronizer(leftSide->verticalScrollBar(), split);
    sync->attach(rightSide->verticalScrollBar());
    // takeCentralWidget passes ownership of the old content to the caller, so it has to be deleted
    // here; it returns null when there is none, and deleting null does nothing.
    delete takeCentralWidget();
    jspltp = split;
    setCentralWidget(jspltp);
    jspltp->setLayoutDirection(QLocale().textDirection());
    show();
    // With the splitter as context object, the delayed call is dropped if the splitter is deleted
    // before the event loop gets to it.
    QTimer::singleShot(0, jspltp, [split = jspltp] { split->setFocus(); });
}

QString VisualDiffFrame::leftHeader() const {
    return leftLabel_ ? leftLabel_->text() : QString();
}

QString VisualDiffFrame::rightHeader() const {
    return rightLabel_ ? rightLabel_->text() : QString();
}
