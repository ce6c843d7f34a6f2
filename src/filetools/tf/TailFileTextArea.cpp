/*
 * Appends what a FileFollower delivers to a read-only text widget and keeps the widget within its
 * line limit. The constructor opens the file and takes the first step, doWork() starts the timer,
 * and closeFile() ends both. Each step polls one chunk, appends it, and queues another step at
 * once if more is waiting. The find dialog reports back through a listener object, and the
 * position of the last match is kept between searches so that the next one can go on from there.
 */
#include "filetools/tf/TailFileTextArea.h"

#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/StringUtils.h"

#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>

// Passes the find dialog's answers on to the area. One object serves as both listeners of the
// dialog, so the command tells them apart, and whatever is not the OK command counts as cancel.
class TailFileTextArea::FindAnswer : public ActionListener {
public:
    explicit FindAnswer(TailFileTextArea& area) : area_(area) {}
    void actionPerformed(const ActionEvent& event) override {
        if (event.getActionCommand() == QLatin1String(FindDialog::FIND_OK_DIALOG))
            area_.onFindOk();
        else
            area_.onFindCancel();
    }

private:
    TailFileTextArea& area_;
};

TailFileTextArea::TailFileTextArea(const QString& completeFileName, QLabel* statusLine, LanguageBundle::Ptr labels,
                                   QWidget* parent)
    : parent_(parent), statusLine(statusLine), labels(std::move(labels)), follower_(completeFileName),
      findAnswer_(new FindAnswer(*this)) {
    setCompleteFileName(completeFileName);
    setReadOnly(true);
    setLineWrapMode(NoWrap);
    // Without this the document would record an undo step for appended and trimmed text, and
    // memory would grow despite the line limit.
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFont(MyJTextArea::fixedWidthFont());
    // The order matters: skipping needs the open file's size, and the first pollOnce() must start
    // at the position the skip has chosen.
    follower_.open();
    follower_.skipToLastBytes(INITIAL_TAIL_BYTES);
    activityMonitor.setInterval(POLL_MS);
    connect(&activityMonitor, &QTimer::timeout, this, &TailFileTextArea::pollOnce);
    // The present content arrives in bounded steps too, so a large file opens without a pause.
    pollOnce();
}

TailFileTextArea::~TailFileTextArea() {
    if (fd)
        fd->deleteLater();
    delete findAnswer_;
}

// Changes only the shown path and name; the follower keeps the path it was constructed with.
// "/var/log/a.log" gives the name "a.log", and a path without a separator is its own name.
void TailFileTextArea::setCompleteFileName(const QString& path) {
    _completeFileName = path;
    const qsizetype slash = path.lastIndexOf(QDir::separator());
    _name = slash < 0 ? path : path.mid(slash + 1);
}

void TailFileTextArea::doWork() {
    if (_followFile && !document()->isEmpty()) {
        // characterCount() includes the final paragraph end, so the last cursor position is one
        // less. A text of 5 characters counts 6, and positions 4 to 5, its last character, are
        // selected.
        const int length = document()->characterCount() - 1;
        QTextCursor cursor = textCursor();
        cursor.setPosition(length - 1);
        cursor.setPosition(length, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        setFocus();
    }
    _stopPlease = false;
    activityMonitor.start();
}

void TailFileTextArea::closeFile() {
    // A queued catch-up step can still run after the timer has stopped; this flag makes it return
    // without reading.
    _stopPlease = true;
    activityMonitor.stop();
    follower_.close();
}

void TailFileTextArea::pollOnce() {
    catchUpQueued_ = false;
    if (_stopPlease) {
        activityMonitor.stop();
        return;
    }
    FileFollower::Chunk chunk;
    try {
        chunk = follower_.poll(READ_BUDGET);
    } catch (const IOException& e) {
        Logger::log(MY_NAME, "pollOnce", QString::fromUtf8(e.what()));
        // The timer is still running here; its next tick sees the flag and stops it. A later
        // doWork() clears the flag and tries again.
        _stopPlease = true;
        return;
    }
    if (chunk.truncated || chunk.rotated)
        Logger::log(MY_NAME, "pollOnce",
                    (chunk.rotated ? "Following the new file " : "Truncated, reading again ") + _completeFileName);
    if (!chunk.text.isEmpty())
        append(chunk.text, chunk.more);
    // A backlog of 1 MB takes eight steps of 128 KB. The zero delay lets waiting window events run
    // between them, and a step still queued when the area is deleted is not run.
    if (chunk.more && !catchUpQueued_) {
        catchUpQueued_ = true;
        QTimer::singleShot(0, this, &TailFileTextArea::pollOnce);
    }
    if (nowShowing)
        caretUpdate();
}

void TailFileTextArea::append(const QString& text, bool moreWaiting) {
    linesReceived_ += text.count(u'\n');
    // The caret and scroll position are saved first, because a cursor standing at the end moves
    // along with text inserted there.
    QTextCursor current = textCursor();
    const int anchor = current.anchor();
    const int position = current.position();
    const int scroll = verticalScrollBar()->value();

    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    // One removal of many lines costs little; the document's own limit removes line by line.
    const int over = document()->blockCount() - MAX_LINES;
    // At 53,000 lines, over is 3,000: that is kept while more is waiting and removed by the
    // burst's last step. At 55,001 lines the 5,001 surplus lines go at once, burst or not.
    const int dropped = over > TRIM_SLACK || (over > 0 && !moreWaiting) ? dropFirstLines(over) : 0;

    const int lengthAfter = document()->characterCount() - 1;
    QTextCursor cursor(document());
    if (_followFile) {
        // In follow mode the new text becomes the selection: 10 characters ending at 500 select
        // 490 to 500. The lower bound matters when trimming has left less than was inserted.
        cursor.setPosition(qMax(0, lengthAfter - int(text.size())));
        cursor.setPosition(lengthAfter, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    // Positions move back by what was removed at the front. After 1,000 characters are dropped,
    // 1,200 becomes 200, and a position inside the removed part becomes 0.
    cursor.setPosition(qBound(0, anchor - dropped, lengthAfter));
    cursor.setPosition(qBound(0, position - dropped, lengthAfter), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    // After a removal the saved scroll value would point at other lines, so it is restored only
    // when nothing was dropped.
    if (dropped == 0)
        verticalScrollBar()->setValue(scroll);
}

int TailFileTextArea::dropFirstLines(int lines) {
    // Blocks are numbered from 0, so block number "lines" is the first one to keep, and its
    // position equals the count of characters before it.
    const QTextBlock keep = document()->findBlockByNumber(lines);
    if (!keep.isValid())
        return 0;
    QTextCursor cursor(document());
    cursor.setPosition(keep.position(), QTextCursor::KeepAnchor);
    const int characters = keep.position();
    cursor.removeSelectedText();
    return characters;
}

void TailFileTextArea::caretUpdate() {
    const auto onOff = [this](bool on) { return on ? text("jframe.on") : text("jframe.off"); };
    statusText_ = u' ' + text("sl.totalrows") + u'=' +
                  StringUtils::padRight(QString::number(qMax(1, document()->blockCount())), QStringLiteral(" "), 8) +
                  u' ' + text("menu.wraptext") + u'=' + onOff(getLineWrap()) + QStringLiteral("      ") +
                  text("menu.followfile") + u'=' + onOff(_followFile);
    // The label can be destroyed before the area, and the QPointer is null then. The text stays
    // available through getStatusText().
    if (statusLine)
        statusLine->setText(statusText_);
}

void TailFileTextArea::setLineWrap(bool wrap) {
    setLineWrapMode(wrap ? WidgetWidth : NoWrap);
    // Allows a break inside a word, so long unbroken text also fits the width; it has no effect
    // while wrapping is off.
    setWordWrapMode(QTextOption::WrapAnywhere);
}

void TailFileTextArea::selectAllText() {
    selectAll();
    setFocus();
}

void TailFileTextArea::unSelectText() {
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionStart());
    setTextCursor(cursor);
    setFocus();
}

void TailFileTextArea::findText(bool isNew) {
    if (fd)
        fd->deleteLater();
    fd = FindDialog::open(parent_, searchString, findAnswer_, findAnswer_);
    // A new search starts at the caret, a repeated one just behind the start of the last match. A
    // failed search leaves -1, so the next repeat starts at 0. The dialog carries this offset in
    // the width of a QSize.
    const int start = isNew ? textCursor().position() : currentFindPosition + 1;
    fd->setCurrentPtrLocation(QSize(start, 0));
}

void TailFileTextArea::onFindOk() {
    if (!fd)
        return;
    const int start = fd->getCurrentPtrLocation().width();
    searchString = fd->getSearchString();
    const Qt::CaseSensitivity cs = fd->isCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString all = document()->toRawText();
    // One character replaces one character, so an index in this string is also a cursor position
    // in the document.
    all.replace(QChar::ParagraphSeparator, u'\n');
    currentFindPosition = int(all.indexOf(searchString, qMax(0, start), cs));
    if (currentFindPosition >= 0) {
        QTextCursor cursor(document());
        cursor.setPosition(currentFindPosition);
        cursor.setPosition(currentFindPosition + int(searchString.size()), QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        setFocus();
        // Going on one character after the match's start also finds overlapping matches: "aa" in
        // "aaa" is found at 0 and then at 1.
        fd->setCurrentPtrLocation(QSize(currentFindPosition + 1, 0));
        fd->showDialog();
        return;
    }
    fd->deleteLater();
    fd = nullptr;
    ShowMessageDialog(parent_, text("popup.bottomreachnotfound"), text("popup.findnofoundtitle"),
                      StandardBoxes::INFORMATION_MESSAGE, nullptr);
}

void TailFileTextArea::onFindCancel() {
    if (fd)
        fd->deleteLater();
    fd = nullptr;
}
