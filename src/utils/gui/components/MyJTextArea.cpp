/*
 * Runs a plain-text editor with its own undo history on top of QPlainTextEdit. The document's
 * contentsChange signal leads to contentsChanged, which compares the document with shadow_, the
 * raw text from before the change, and records the difference. myUndo and myRedo move such records
 * between two stacks and replay them through apply, whose applying_ flag keeps the replay out of
 * the history. loadText holds recording back with loading_ and rebuilds shadow_ afterwards.
 * Records, shadow_ and the caret share the same offsets, so shadow_ must follow the document
 * through each change.
 */
#include "utils/gui/components/MyJTextArea.h"

#include "utils/gui/components/FancyCaret.h"
#include "utils/handlers/StringUtils.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace {
constexpr int DEFAULT_FONT_SIZE = 12;
} // namespace

QFont MyJTextArea::fixedWidthFont() {
    const QString family = SystemProperties::getProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_NAME);
    int size = DEFAULT_FONT_SIZE;
    bool ok = false;
    // A stored size that is not a number, or is zero or negative, leaves the default of 12.
    const int stored = SystemProperties::getProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_SIZE).toInt(&ok);
    if (ok && stored > 0)
        size = stored;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // "Monospaced" is the logical name of the platform's fixed-width face
    if (!family.isEmpty() && family != "Monospaced")
        font.setFamily(family);
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(size);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

MyJTextArea::MyJTextArea(QLabel* statusLine, LanguageBundle::Ptr labels, QWidget* parent)
    : QPlainTextEdit(parent), statusLine_(statusLine), labels_(std::move(labels)) {
    setFont(fixedWidthFont());
    setLineWrapMode(QPlainTextEdit::NoWrap);
    document()->setUndoRedoEnabled(false); // our own history keeps the 2,500-edit limit
    caret_ = new FancyCaret;
    caret_->install(this);
    connect(document(), &QTextDocument::contentsChange, this, &MyJTextArea::contentsChanged);
    caretUpdate();
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MyJTextArea::caretUpdate);
    setLayoutDirection(QLocale().textDirection());
}

void MyJTextArea::caretUpdate() {
    const int total = qMax(1, document()->blockCount());
    const QTextCursor cursor = textCursor();
    int row = 0;
    int column = 0;
    const QTextBlock block = cursor.block();
    if (block.isValid()) {
        // Both values count from 0 and are shown plus one: a block starting at 10 with the caret
        // at 14 gives column 4, displayed as 5. Rows are blocks, so wrapped lines do not add to
        // them.
        row = block.blockNumber();
        column = cursor.position() - block.position();
    }
    const auto pad = [](int n) { return StringUtils::padRight(QString::number(n), " ", 8); };
    const auto t = [this](const char* key) { return labels_ ? labels_->getString(key) : QString(key); };
    statusText_ = " " + t("sl.row") + "=" + pad(row + 1) + " " + t("sl.column") + "=" + pad(column + 1) + " " +
                  t("sl.totalrows") + "=" + pad(total) + " " + t("menu.wraptext") + "=" +
                  (getLineWrap() ? t("jframe.on") : t("jframe.off")) + "      " + t("sl.insert") + "=" +
                  (isOvertypeMode_ ? t("jframe.off") : t("jframe.on"));
    if (statusLine_)
        statusLine_->setText(statusText_);
}

void MyJTextArea::setOvertypeMode(bool overtype) {
    isOvertypeMode_ = overtype;
    caretUpdate();
}

void MyJTextArea::replaceSelection(const QString& text) {
    QTextCursor cursor = textCursor();
    // characterCount includes the closing separator, so minus one is the last caret position,
    // where overtyping just appends. Elsewhere one character is selected and replaced, however
    // long the text: XY put into abcd at 1 gives aXYcd.
    if (isOvertypeMode_ && !cursor.hasSelection() && cursor.position() < document()->characterCount() - 1)
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    if (text.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void MyJTextArea::setLineWrap(bool wrap) {
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WrapAnywhere);
    caretUpdate();
}

bool MyJTextArea::getLineWrap() const {
    return lineWrapMode() != QPlainTextEdit::NoWrap;
}

QString MyJTextArea::toPlain(QString raw) {
    raw.replace(QChar::ParagraphSeparator, '\n');
    raw.replace(QChar::LineSeparator, '\n');
    return raw;
}

QString MyJTextArea::rawRange(int from, int length) const {
    if (length <= 0)
        return {};
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(from + length, QTextCursor::KeepAnchor);
    // selectedText gives block breaks as U+2029, the same form shadow_ holds, so the two can be
    // compared.
    return cursor.selectedText();
}

void MyJTextArea::contentsChanged(int position, int charsRemoved, int charsAdded) {
    Q_UNUSED(charsAdded);
    if (loading_)
        return;
    // The counts may include the document's closing separator when the whole text is replaced, so the
    // lengths decide what was really removed and added.
    const int oldLength = int(shadow_.size());
    const int newLength = document()->characterCount() - 1;
    if (position < 0 || position > oldLength) {
        shadow_ = document()->toRawText().chopped(1);
        return;
    }
    // Replacing abc by hello may report 4 removed characters: the minimum cuts that to 3, and the
    // added count becomes 5 - 3 + 3 = 5.
    const int removedCount = qMin(charsRemoved, oldLength - position);
    const int addedCount = newLength - oldLength + removedCount;
    if (addedCount < 0) {
        shadow_ = document()->toRawText().chopped(1);
        return;
    }
    // The removed text must be taken before shadow_ is updated below, as the document no longer
    // holds it.
    Edit edit{position, shadow_.mid(position, removedCount), rawRange(position, addedCount)};
    if (edit.removed == edit.inserted)
        return; // a change of layout or format only
    shadow_.replace(position, removedCount, edit.inserted);
    _dirty = true;
    // During a replay myUndo or myRedo moves the record itself; recording it here would duplicate
    // it and clear the redo stack.
    if (!applying_) {
        undo_.push_back(std::move(edit));
        redo_.clear();
        while (int(undo_.size()) > UNDO_LIMIT)
            undo_.pop_front();
    }
    caretUpdate();
}

void MyJTextArea::apply(const Edit& edit, bool forward) {
    const QString& drop = forward ? edit.removed : edit.inserted;
    const QString& put = forward ? edit.inserted : edit.removed;
    // The document signals the change while the cursor call runs, so the flag must stay set until
    // that call returns. To undo an edit that put XY for b at 1, the range 1 to 3 is selected and
    // b is put back.
    applying_ = true;
    QTextCursor cursor(document());
    cursor.setPosition(edit.position);
    cursor.setPosition(edit.position + int(drop.size()), QTextCursor::KeepAnchor);
    if (put.isEmpty())
        cursor.removeSelectedText();
    else // block breaks become breaks again; a line separator inside a line stays one
        cursor.insertText(QString(put).replace(QChar::ParagraphSeparator, u'\n'));
    applying_ = false;
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool MyJTextArea::myUndo() {
    if (undo_.empty()) {
        QApplication::beep();
        return false;
    }
    // The position in a record fits the text as it stood right after that edit, so records must be
    // undone newest first.
    Edit edit = std::move(undo_.back());
    undo_.pop_back();
    apply(edit, false);
    redo_.push_back(std::move(edit));
    return true;
}

bool MyJTextArea::myRedo() {
    if (redo_.empty()) {
        QApplication::beep();
        return false;
    }
    Edit edit = std::move(redo_.back());
    redo_.pop_back();
    apply(edit, true);
    undo_.push_back(std::move(edit));
    return true;
}

void MyJTextArea::myDiscardAllEdits() {
    undo_.clear();
    redo_.clear();
}

void MyJTextArea::selectAllText() {
    selectAll();
    setFocus();
}

void MyJTextArea::unSelectText() {
    setCaretPosition(getSelectionStart());
    setFocus();
}

QString MyJTextArea::getDocumentText() const {
    return toPlain(shadow_);
}

QStringList MyJTextArea::getLines() const {
    return shadow_.split(QChar::ParagraphSeparator);
}

QString MyJTextArea::getText() const {
    QString text = toPlain(shadow_);
    if (lineSeparator_ != "\n")
        text.replace('\n', lineSeparator_);
    return text;
}

QString MyJTextArea::lineSeparatorOf(const QString& text) {
    const qsizetype crlf = text.count(QStringLiteral("\r\n"));
    // Mixed line ends fall to the plain form: one \r\n beside one lone \n counts 1 against 2.
    if (crlf > 0 && crlf == text.count('\n') && crlf == text.count('\r'))
        return QStringLiteral("\r\n");
    return QStringLiteral("\n");
}

void MyJTextArea::setText(const QString& text) {
    lineSeparator_ = lineSeparatorOf(text);
    QString plain = text;
    // Pairs go first; otherwise the next step would turn each \r\n into two breaks.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace('\r', '\n');
    // Unlike loadText, this goes through contentsChanged, so a replacement that alters the text
    // can be undone and marks it dirty.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    if (plain.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(plain);
    cursor.setPosition(0);
    setTextCursor(cursor);
}

void MyJTextArea::loadText(const QString& text) {
    // Holds contentsChanged back, so the load makes no undo record; shadow_ is then rebuilt in
    // full to match the document.
    loading_ = true;
    setPlainText(standIns_.hide(text));
    loading_ = false;
    shadow_ = document()->toRawText();
    if (shadow_.size() > document()->characterCount() - 1)
        shadow_.chop(1); // the document's closing separator
    myDiscardAllEdits();
    _dirty = false;
    caretUpdate();
}

QString MyJTextArea::getFileText() const {
    QString text = shadow_;
    text.replace(QChar::ParagraphSeparator, u'\n'); // only block breaks: the file's own are stood in for
    // Restoring comes last, since separators brought back earlier would be turned into line breaks
    // too.
    return standIns_.restore(std::move(text));
}

void MyJTextArea::setCaretPosition(int position) {
    QTextCursor cursor = textCursor();
    // QTextCursor rejects a position outside the document, so the value is clamped first.
    cursor.setPosition(qBound(0, position, document()->characterCount() - 1));
    setTextCursor(cursor);
}

void MyJTextArea::select(int start, int end) {
    const int last = document()->characterCount() - 1;
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, start, last));
    cursor.setPosition(qBound(0, end, last), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString MyJTextArea::getSelectedText() const {
    return toPlain(textCursor().selectedText());
}

void MyJTextArea::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        if (!isReadOnly())
            myUndo();
        // Returns even when read-only or out of history, so the base class does not handle the key
        // itself.
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        if (!isReadOnly())
            myRedo();
        return;
    }
    if (!isReadOnly()) {
        const Qt::KeyboardModifiers mods =
            event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
        // The text of these keys is not printable, so the test further down would miss them. Shift
        // is not in mods, so Shift+Enter breaks the line as well.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !mods) {
            replaceSelection("\n");
            return;
        }
        const QString text = event->text();
        const bool typed = !text.isEmpty() && !mods && std::all_of(text.begin(), text.end(), [](QChar c) {
            // Characters beyond U+FFFF arrive as surrogate pairs, which isPrint alone would
            // refuse.
            return c == '\t' || c.isPrint() || c.isSurrogate();
        });
        if (typed && !(event->key() == Qt::Key_Tab && tabChangesFocus())) {
            replaceSelection(text);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Key repeat can send releases while the key is held; skipping them switches the mode once per
// press.
void MyJTextArea::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    // Shift+Insert and Ctrl+Insert are paste and copy; only the bare key switches the mode
    if (event->key() == Qt::Key_Insert && !event->isAutoRepeat() &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        setOvertypeMode(!isOvertypeMode());
}

// Edits through a cursor ignore the widget's read-only state, so it is checked here.
void MyJTextArea::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !isReadOnly())
        replaceSelection(standIns_.hideKnown(source->text()));
}

QMimeData* MyJTextArea::createMimeDataFromSelection() const {
    QMimeData* data = QPlainTextEdit::createMimeDataFromSelection();
    if (data && data->hasText() && !standIns_.isEmpty())
        data->setText(standIns_.restore(data->text()));
    return data;
}

void MyJTextArea::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    // Drawn after the base class, so the caret lies over the text.
    caret_->paint(&painter);
}

void MyJTextArea::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void MyJTextArea::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}
