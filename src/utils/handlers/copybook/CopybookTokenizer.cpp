/*
 * Splits copybook lines into words, literals and periods, carrying state from one line to the
 * next. addLine walks a line and hands literals and words to scanLiteral and scanWord, which
 * append to tokens_ and return the index to go on from. An open literal lives on in inLiteral_,
 * quote_ and literalLine_, with its text so far in the last token, so lines must arrive in source
 * order. finish comes last and gives the tokens away.
 */
#include "utils/handlers/copybook/CopybookTokenizer.h"

#include "utils/handlers/copybook/CopybookError.h"

namespace {
bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}
bool isSpace(QChar c) {
    return c == u' ' || c == u'\t';
}
} // namespace

// A separator comma, semicolon or period is one followed by a space or the end of the line.
bool CopybookTokenizer::endsToken(const QString& text, int at) {
    // In "9.5" the period has a digit after it and stays in the word; in "9." it becomes a token
    // of its own.
    return at + 1 >= text.size() || isSpace(text[at + 1]);
}

void CopybookTokenizer::addLine(const QString& text, int line, bool continuation, int areaWidth) {
    int i = 0;
    if (continuation) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        // The first non-blank must repeat the quote that opened the literal; it is skipped, not
        // added to the text. A blank continuation line fails here too.
        if (inLiteral_) {
            if (i >= text.size() || text[i] != quote_)
                throw CopybookError::make(line, "copybook.error.continuation");
            i = continueLiteral(text, i + 1, line);
            if (inLiteral_)
                return;
        } else if (i < text.size() && !tokens_.empty() && tokens_.back().kind == CopybookToken::Kind::Word) {
            // Glued to the last word: "CUST" continued by "OMER" gives "CUSTOMER".
            i = scanWord(text, i, line, true);
        }
    } else if (inLiteral_) {
        // Reported at the line that opened the literal, not at the current one.
        throw CopybookError::make(literalLine_, "copybook.error.unterminated");
    }
    while (i < text.size()) {
        const QChar c = text[i];
        if (isSpace(c) || ((c == u',' || c == u';') && endsToken(text, i))) {
            ++i;
        } else if (c == u'.' && endsToken(text, i)) {
            tokens_.push_back({CopybookToken::Kind::Period, QStringLiteral("."), line});
            ++i;
        } else if (c == u'*' && i + 1 < text.size() && text[i + 1] == u'>') {
            return; // the rest of the line is a comment
        } else if (isQuote(c)) {
            i = scanLiteral(text, i, line, areaWidth);
            if (inLiteral_)
                return;
        } else {
            // No space, quote or separator gets here, so scanWord moves on by at least one
            // character and the loop ends.
            i = scanWord(text, i, line, false);
        }
    }
}

int CopybookTokenizer::scanLiteral(const QString& text, int from, int line, int areaWidth) {
    quote_ = text[from];
    literalLine_ = line;
    tokens_.push_back({CopybookToken::Kind::Literal, QString(), line});
    const int end = continueLiteral(text, from + 1, line);
    // A literal open at the end of a fixed-form line runs to the end of the program area.
    if (inLiteral_ && areaWidth > text.size())
        tokens_.back().text += QString(areaWidth - text.size(), u' ');
    return end;
}

int CopybookTokenizer::continueLiteral(const QString& text, int from, int /*line*/) {
    QString& value = tokens_.back().text;
    int i = from;
    while (i < text.size()) {
        if (text[i] == quote_) {
            // A doubled quote stands for one quote character: 'IT''S' gives IT'S.
            if (i + 1 < text.size() && text[i + 1] == quote_) {
                value += quote_;
                i += 2;
                continue;
            }
            inLiteral_ = false;
            return i + 1;
        }
        value += text[i++];
    }
    inLiteral_ = true;
    return i;
}

int CopybookTokenizer::scanWord(const QString& text, int from, int line, bool appendToLast) {
    int i = from;
    while (i < text.size() && !isSpace(text[i]) && !isQuote(text[i])) {
        const QChar c = text[i];
        if ((c == u'.' || c == u',' || c == u';') && endsToken(text, i))
            break;
        ++i;
    }
    const QString word = text.mid(from, i - from).toUpper();
    // X"41", N"..", Z"..": the prefix belongs to the literal that follows it.
    if (!appendToLast && i < text.size() && isQuote(text[i]) && word.size() == 1 &&
        QStringLiteral("XNZ").contains(word))
        return i;
    // May add nothing, when the continuation starts with a quote or a separator.
    if (appendToLast)
        tokens_.back().text += word;
    else if (!word.isEmpty())
        tokens_.push_back({CopybookToken::Kind::Word, word, line});
    return i;
}

std::vector<CopybookToken> CopybookTokenizer::finish() {
    if (inLiteral_)
        throw CopybookError::make(literalLine_, "copybook.error.unterminated");
    // Moves the member out instead of copying it, so the tokenizer is spent after this call.
    return std::move(tokens_);
}
