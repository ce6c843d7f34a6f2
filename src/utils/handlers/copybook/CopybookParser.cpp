/*
 * Builds the tree of entries from a flat token list by recursive descent, with pos_ as the one
 * cursor that all methods share. Each turn of the main loop reads a level number, an optional name
 * and then clauses up to the end of the entry, and hangs the result under its parent. Helpers move
 * the cursor only past what they recognise, and the period that ends an entry is left for the main
 * loop to skip. Clauses are recorded as written: picture checks, REDEFINES targets and sizes wait
 * for CopybookLayout.
 */
#include "utils/handlers/copybook/CopybookParser.h"

#include "utils/handlers/copybook/CopybookError.h"

#include <QHash>
#include <QSet>

namespace {
using Usage = CobolItem::Usage;

// Also serves isClauseWord as a list of words that cannot be item names. The lookup is exact, so a
// spelling that is not listed is not taken as a usage.
const QHash<QString, Usage>& usageWords() {
    static const QHash<QString, Usage> words = {
        {QStringLiteral("DISPLAY"), Usage::DISPLAY},
        {QStringLiteral("COMP"), Usage::BINARY},
        {QStringLiteral("COMPUTATIONAL"), Usage::BINARY},
        {QStringLiteral("COMP-4"), Usage::BINARY},
        {QStringLiteral("COMPUTATIONAL-4"), Usage::BINARY},
        {QStringLiteral("BINARY"), Usage::BINARY},
        {QStringLiteral("COMP-5"), Usage::NATIVE_BINARY},
        {QStringLiteral("COMPUTATIONAL-5"), Usage::NATIVE_BINARY},
        {QStringLiteral("COMP-3"), Usage::PACKED_DECIMAL},
        {QStringLiteral("COMPUTATIONAL-3"), Usage::PACKED_DECIMAL},
        {QStringLiteral("PACKED-DECIMAL"), Usage::PACKED_DECIMAL},
        {QStringLiteral("COMP-6"), Usage::UNSIGNED_PACKED},
        {QStringLiteral("COMPUTATIONAL-6"), Usage::UNSIGNED_PACKED},
        {QStringLiteral("COMP-1"), Usage::FLOAT_SHORT},
        {QStringLiteral("COMPUTATIONAL-1"), Usage::FLOAT_SHORT},
        {QStringLiteral("FLOAT-SHORT"), Usage::FLOAT_SHORT},
        {QStringLiteral("COMP-2"), Usage::FLOAT_LONG},
        {QStringLiteral("COMPUTATIONAL-2"), Usage::FLOAT_LONG},
        {QStringLiteral("FLOAT-LONG"), Usage::FLOAT_LONG},
        {QStringLiteral("INDEX"), Usage::INDEX},
        {QStringLiteral("POINTER"), Usage::POINTER},
        {QStringLiteral("NATIONAL"), Usage::NATIONAL},
    };
    return words;
}

// The fixed-size binary usages and their byte counts; they need no picture.
const QHash<QString, int>& sizedBinaryWords() {
    // The byte counts index the digit table in parseUsageWord, so a new size needs a digit count
    // there too.
    static const QHash<QString, int> words = {{QStringLiteral("BINARY-CHAR"), 1},
                                              {QStringLiteral("BINARY-SHORT"), 2},
                                              {QStringLiteral("BINARY-LONG"), 4},
                                              {QStringLiteral("BINARY-DOUBLE"), 8}};
    return words;
}

// These words, with the usage words, end an optional name, a list of names or a VALUE list. A
// clause word left out here would be swallowed as a name or a value instead of starting its
// clause.
const QSet<QString>& clauseWords() {
    static const QSet<QString> words = {
        QStringLiteral("REDEFINES"),  QStringLiteral("PIC"),       QStringLiteral("PICTURE"),
        QStringLiteral("USAGE"),      QStringLiteral("SIGN"),      QStringLiteral("LEADING"),
        QStringLiteral("TRAILING"),   QStringLiteral("OCCURS"),    QStringLiteral("VALUE"),
        QStringLiteral("VALUES"),     QStringLiteral("JUST"),      QStringLiteral("JUSTIFIED"),
        QStringLiteral("BLANK"),      QStringLiteral("SYNC"),      QStringLiteral("SYNCHRONIZED"),
        QStringLiteral("GLOBAL"),     QStringLiteral("EXTERNAL"),  QStringLiteral("BASED"),
        QStringLiteral("IS"),         QStringLiteral("INDEXED"),   QStringLiteral("ASCENDING"),
        QStringLiteral("DESCENDING"), QStringLiteral("DEPENDING"), QStringLiteral("TIMES"),
        QStringLiteral("TO")};
    return words;
}
} // namespace

// Does not check for the end: callers test atEnd or atEntryEnd first. The reference points into
// tokens_ and stays usable while the cursor moves on.
const CopybookToken& CopybookParser::next() {
    return tokens_[pos_++];
}

// Leaves the cursor alone when the word does not match, so optional words can be tried one after
// another.
bool CopybookParser::accept(const char* word) {
    if (!atEnd() && peek().isWord(word)) {
        ++pos_;
        return true;
    }
    return false;
}

// The cursor may stand one past the last token, so it is clamped to report that token's line. The
// empty case is tested first because size() - 1 would wrap around.
int CopybookParser::lastLine() const {
    return tokens_.empty() ? 0 : tokens_[std::min(pos_, tokens_.size() - 1)].line;
}

// A quoted literal never counts, even when its text is that of a clause word.
bool CopybookParser::isClauseWord(const CopybookToken& token) {
    return token.kind == CopybookToken::Kind::Word &&
           (clauseWords().contains(token.text) || usageWords().contains(token.text) ||
            sizedBinaryWords().contains(token.text));
}

// Zero passes here because it is a valid lower bound, as in OCCURS 0 TO 5; parseOccurs refuses it
// as the final count.
int CopybookParser::parseCount(const CopybookToken& token) const {
    bool ok = false;
    const int count = token.kind == CopybookToken::Kind::Word ? token.text.toInt(&ok) : 0;
    if (!ok || count < 0 || count > 1000000)
        throw CopybookError::make(token.line, "copybook.error.occurs", {token.text});
    return count;
}

std::vector<std::unique_ptr<CopybookEntry>> CopybookParser::parse() {
    std::vector<std::unique_ptr<CopybookEntry>> roots;
    // The path from the current record down to the latest entry. The pointers do not own; they
    // stay valid while the vectors grow because each entry is held by a unique_ptr, in roots or in
    // its parent's children.
    std::vector<CopybookEntry*> open;
    while (!atEnd()) {
        if (peek().kind == CopybookToken::Kind::Period) {
            ++pos_;
            continue;
        }
        // A null result is an entry or directive that adds no item, so there is nothing to place.
        if (auto entry = parseEntry())
            place(std::move(entry), roots, open);
    }
    if (roots.empty())
        throw CopybookError::make(0, "copybook.error.empty");
    return roots;
}

// Hangs the entry under the nearest open entry of a lower level number; 01 and 77 always start a record.
void CopybookParser::place(std::unique_ptr<CopybookEntry> entry, std::vector<std::unique_ptr<CopybookEntry>>& roots,
                           std::vector<CopybookEntry*>& open) {
    const bool record = entry->level == 1 || entry->level == 77;
    // After 01, 05 A and 10 B, a new 05 pops B and A and becomes the second child of the 01. An
    // open 77 is popped whatever follows, since it cannot have children.
    while (!open.empty() && (record || open.back()->level >= entry->level || open.back()->level == 77))
        open.pop_back();
    // Taken before the move, which leaves entry empty.
    CopybookEntry* raw = entry.get();
    if (open.empty())
        roots.push_back(std::move(entry));
    else
        open.back()->children.push_back(std::move(entry));
    open.push_back(raw);
}

std::unique_ptr<CopybookEntry> CopybookParser::parseEntry() {
    const CopybookToken& first = next();
    // Listing directives stand alone without a period, so just this one token is consumed.
    if (first.isWord("EJECT") || first.isWord("SKIP1") || first.isWord("SKIP2") || first.isWord("SKIP3"))
        return nullptr;
    if (first.isWord("COPY") || first.isWord("REPLACE"))
        throw CopybookError::make(first.line, "copybook.error.copy");
    bool ok = false;
    const int level = first.kind == CopybookToken::Kind::Word ? first.text.toInt(&ok) : 0;
    if (!ok || !((level >= 1 && level <= 49) || level == 66 || level == 77 || level == 78 || level == 88))
        throw CopybookError::make(first.line, "copybook.error.level", {first.text});
    if (level == 66 || level == 78 || level == 88) {
        // These levels (RENAMES, constants and condition names) take no storage of their own, so
        // the whole entry is skipped.
        while (!atEntryEnd())
            ++pos_;
        return nullptr;
    }
    auto entry = std::make_unique<CopybookEntry>();
    entry->level = level;
    entry->line = first.line;
    entry->name = QStringLiteral("FILLER");
    // The name is optional: in "05 PIC X(3)." the next word starts a clause, and the item stays
    // FILLER.
    if (!atEntryEnd() && peek().kind == CopybookToken::Kind::Word && !isClauseWord(peek()))
        entry->name = next().text;
    while (!atEntryEnd())
        parseClause(*entry);
    // An entry closed by a period leaves the cursor on that period, so running out of tokens here
    // means the last entry was cut off.
    if (atEnd() && !tokens_.empty() && tokens_.back().kind != CopybookToken::Kind::Period)
        throw CopybookError::make(lastLine(), "copybook.error.period");
    return entry;
}

void CopybookParser::parseClause(CopybookEntry& entry) {
    const CopybookToken& token = peek();
    // Tried first because the word USAGE may be omitted, as in "05 A PIC 9(5) COMP-3". On a match
    // it has moved the cursor itself; otherwise the cursor steps over the clause word below, while
    // token still refers to it for the tests and messages.
    if (parseUsageWord(entry))
        return;
    ++pos_;
    if (token.isWord("IS") || token.isWord("GLOBAL") || token.isWord("EXTERNAL") || token.isWord("BASED")) {
        return;
    } else if (token.isWord("REDEFINES")) {
        if (atEntryEnd())
            throw CopybookError::make(token.line, "copybook.error.clause", {token.text});
        // Kept as a name only; CopybookLayout looks for it among the earlier entries of the same
        // group.
        entry.redefines = next().text;
    } else if (token.isWord("PIC") || token.isWord("PICTURE")) {
        accept("IS");
        if (atEntryEnd())
            throw CopybookError::make(token.line, "copybook.error.picture", {QString()});
        // Not checked here: the layout parses the picture when it sizes the item and reports a bad
        // one on the entry's line.
        entry.picture = tokens_[pos_].text;
        ++pos_;
    } else if (token.isWord("USAGE")) {
        accept("IS");
        if (atEntryEnd() || !parseUsageWord(entry))
            throw CopybookError::make(token.line, "copybook.error.clause", {atEntryEnd() ? token.text : peek().text});
    } else if (token.isWord("SIGN")) {
        accept("IS");
        const bool leading = accept("LEADING");
        if (!leading && !accept("TRAILING"))
            throw CopybookError::make(token.line, "copybook.error.clause", {token.text});
        parseSign(entry, leading);
    } else if (token.isWord("LEADING") || token.isWord("TRAILING")) {
        parseSign(entry, token.isWord("LEADING"));
    } else if (token.isWord("OCCURS")) {
        parseOccurs(entry);
    } else if (token.isWord("VALUE") || token.isWord("VALUES")) {
        skipValues();
    } else if (token.isWord("JUST") || token.isWord("JUSTIFIED")) {
        accept("RIGHT");
    } else if (token.isWord("BLANK")) {
        accept("WHEN");
        if (!accept("ZERO") && !accept("ZEROS") && !accept("ZEROES"))
            throw CopybookError::make(token.line, "copybook.error.clause", {token.text});
    } else if (token.isWord("SYNC") || token.isWord("SYNCHRONIZED")) {
        entry.synchronized = true;
        // LEFT and RIGHT are accepted but not recorded, as the layout aligns both alike.
        if (!accept("LEFT"))
            accept("RIGHT");
    } else {
        // An unknown word stops the parse, since a clause passed over unread could change the size
        // of the item and the offsets after it.
        throw CopybookError::make(token.line, "copybook.error.clause", {token.text});
    }
}

bool CopybookParser::parseUsageWord(CopybookEntry& entry) {
    const CopybookToken& token = peek();
    if (token.kind != CopybookToken::Kind::Word)
        return false;
    if (const auto usage = usageWords().constFind(token.text); usage != usageWords().constEnd()) {
        entry.usage = usage.value();
        ++pos_;
        return true;
    }
    if (const auto sized = sizedBinaryWords().constFind(token.text); sized != sizedBinaryWords().constEnd()) {
        // Stored as a native binary item of that many bytes, signed unless said otherwise.
        entry.usage = CobolItem::Usage::NATIVE_BINARY;
        const int bytes = sized.value();
        ++pos_;
        const bool isUnsigned = accept("UNSIGNED");
        if (!isUnsigned)
            accept("SIGNED");
        // Indexed by byte count: BINARY-LONG has 4 bytes and gets "S9(10)", or "9(10)" when
        // unsigned. Zeros fill the sizes that no word uses.
        static const int digitsOfBytes[] = {0, 3, 5, 0, 10, 0, 0, 0, 19};
        entry.picture = QString::fromLatin1(isUnsigned ? "9(" : "S9(") + QString::number(digitsOfBytes[bytes]) +
                        QStringLiteral(")");
        // Makes the layout take this size and ignore the digits; without it the 19 digits of
        // BINARY-DOUBLE would exceed the 18 it allows for binary items.
        entry.fixedSize = bytes;
        return true;
    }
    return false;
}

void CopybookParser::parseSign(CopybookEntry& entry, bool leading) {
    // Set for TRAILING too, as false: a value that is present, even false, keeps the layout from
    // applying the group's sign clause to this item.
    entry.signLeading = leading;
    if (accept("SEPARATE")) {
        entry.signSeparate = true;
        accept("CHARACTER");
    }
}

void CopybookParser::parseOccurs(CopybookEntry& entry) {
    if (atEntryEnd())
        throw CopybookError::make(lastLine(), "copybook.error.occurs", {QString()});
    entry.occurs = parseCount(next());
    if (accept("TO")) {
        if (atEntryEnd())
            throw CopybookError::make(lastLine(), "copybook.error.occurs", {QString()});
        entry.occurs = parseCount(next()); // the largest count fixes the layout
    }
    accept("TIMES");
    if (accept("DEPENDING")) {
        accept("ON");
        skipNames();
    }
    // Key and index phrases may come in any order and number. They have no effect on storage, so
    // their names are dropped.
    while (!atEntryEnd()) {
        if (accept("ASCENDING") || accept("DESCENDING")) {
            accept("KEY");
            accept("IS");
            skipNames();
        } else if (accept("INDEXED")) {
            accept("BY");
            skipNames();
        } else {
            break;
        }
    }
    // Plain OCCURS 0 fails here, while OCCURS 0 TO 5 arrives with 5. A stored 0 would mean that
    // the item does not repeat.
    if (entry.occurs < 1)
        throw CopybookError::make(lastLine(), "copybook.error.occurs", {QString::number(entry.occurs)});
}

void CopybookParser::skipNames() {
    while (!atEntryEnd() && peek().kind == CopybookToken::Kind::Word && !isClauseWord(peek()))
        ++pos_;
}

// VALUE literals, figurative constants and THRU ranges: they set no storage.
void CopybookParser::skipValues() {
    accept("IS");
    accept("ARE");
    // "VALUE SPACES PIC X(3)" skips SPACES and stops at PIC, so VALUE need not be the last clause.
    while (!atEntryEnd() && (peek().kind == CopybookToken::Kind::Literal || !isClauseWord(peek())))
        ++pos_;
}
