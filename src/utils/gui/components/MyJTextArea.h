#pragma once

#include "utils/handlers/DocumentStandIns.h"
#include "utils/lang/LanguageBundle.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <deque>

class FancyCaret;
class QLabel;

// The plain-text area of the message text views: a fixed-width font, a block caret, an overtype mode
// switched with the Insert key, an undo history of at most 2,500 edits, a dirty flag and an optional status
// line with row, column, total rows, wrap and insert state.
//
// Typed characters, pasted and dropped text and programmatic insertions all go through replaceSelection,
// where the overtype rule applies. The history records every change of the document, whoever made it.
class MyJTextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "MyJTextArea";
    static constexpr int UNDO_LIMIT = 2500;

    MyJTextArea(QLabel* statusLine, LanguageBundle::Ptr labels, QWidget* parent = nullptr);

    // The process-wide fixed-width font (the "Brantwick.Font.Fixed.Width.*" system properties).
    static QFont fixedWidthFont();

    void caretUpdate();
    QString getStatusText() const { return statusText_; }

    bool isDirty() const { return _dirty; }
    void setDirty(bool dirty) { _dirty = dirty; }
    bool isOvertypeMode() const { return isOvertypeMode_; }
    void setOvertypeMode(bool overtype);

    void replaceSelection(const QString& text);
    void setLineWrap(bool wrap);
    bool getLineWrap() const;

    // Undo or redo one edit; nothing left gives the desktop's beep and false.
    bool myUndo();
    bool myRedo();
    void myDiscardAllEdits();
    int getUndoCount() const { return int(undo_.size()); }
    int getRedoCount() const { return int(redo_.size()); }

    void selectAllText();
    void unSelectText();

    // The text as the document holds it, line ends as "\n"; offsets match the caret's.
    QString getDocumentText() const;
    // The lines as the document holds them; a line separator (U+2028) stays a character of its line.
    QStringList getLines() const;
    // The text with the area's line separator: what was set comes back unchanged when its line ends
    // were all "\r\n" or all "\n" (the document itself keeps only line breaks).
    QString getText() const;
    void setText(const QString& text);
    // Replaces the whole text in one step, as a file just read: line ends must already be "\n"; no undo
    // entry, not dirty, the caret at the start. Paragraph separators and frame marks of the text stay
    // characters (DocumentStandIns), not line breaks.
    void loadText(const QString& text);
    // The text as a file holds it: only the document's line breaks become "\n"; a line or paragraph
    // separator character typed or read stays one.
    QString getFileText() const;
    // "\r\n" for text that used it throughout, else "\n".
    static QString lineSeparatorOf(const QString& text);
    const QString& getLineSeparator() const { return lineSeparator_; }
    void setLineSeparator(const QString& separator) { lineSeparator_ = separator; }
    int getCaretPosition() const { return textCursor().position(); }
    void setCaretPosition(int position);
    // Selects from start to end; the caret ends at end.
    void select(int start, int end);
    int getSelectionStart() const { return textCursor().selectionStart(); }
    int getSelectionEnd() const { return textCursor().selectionEnd(); }
    QString getSelectedText() const;

    FancyCaret* getCaret() const { return caret_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Edit {
        int position;
        QString removed;
        QString inserted;
    };

    void contentsChanged(int position, int charsRemoved, int charsAdded);
    void apply(const Edit& edit, bool forward);
    QString rawRange(int from, int length) const;
    static QString toPlain(QString raw);

    bool _dirty = false;
    std::deque<Edit> undo_;
    std::deque<Edit> redo_;
    QPointer<QLabel> statusLine_;
    bool isOvertypeMode_ = false;
    LanguageBundle::Ptr labels_;
    FancyCaret* caret_ = nullptr;
    QString shadow_;            // the document's raw text, to know what an edit removed
    DocumentStandIns standIns_; // for the characters of a loaded file the document would take for breaks
    bool applying_ = false;
    bool loading_ = false;
    QString statusText_;
    QString lineSeparator_ = "\n";
};
