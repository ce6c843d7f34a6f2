#pragma once

#include "utils/handlers/copybook/CopybookEntry.h"
#include "utils/handlers/copybook/CopybookToken.h"

#include <memory>
#include <vector>

// Builds the tree of data description entries from the tokens of a copybook. Condition names (88),
// RENAMES (66) and constants (78) describe no storage and are passed over.
class CopybookParser {
public:
    explicit CopybookParser(std::vector<CopybookToken> tokens) : tokens_(std::move(tokens)) {}

    // The top-level entries in source order; fails with the line and the reason.
    std::vector<std::unique_ptr<CopybookEntry>> parse();

private:
    bool atEnd() const { return pos_ >= tokens_.size(); }
    const CopybookToken& peek() const { return tokens_[pos_]; }
    const CopybookToken& next();
    bool accept(const char* word);
    bool atEntryEnd() const { return atEnd() || peek().kind == CopybookToken::Kind::Period; }
    int lastLine() const;

    std::unique_ptr<CopybookEntry> parseEntry();
    void parseClause(CopybookEntry& entry);
    bool parseUsageWord(CopybookEntry& entry);
    void parseSign(CopybookEntry& entry, bool leading);
    void parseOccurs(CopybookEntry& entry);
    void skipValues();
    void skipNames();
    int parseCount(const CopybookToken& token) const;
    static bool isClauseWord(const CopybookToken& token);
    void place(std::unique_ptr<CopybookEntry> entry, std::vector<std::unique_ptr<CopybookEntry>>& roots,
               std::vector<CopybookEntry*>& open);

    std::vector<CopybookToken> tokens_;
    size_t pos_ = 0;
};
