#pragma once

#include "utils/handlers/copybook/CopybookToken.h"

#include <vector>

// Cuts the program text of copybook lines into tokens. Fed one line at a time: a continuation line
// (indicator "-") carries on the literal or word that the previous line ended in.
class CopybookTokenizer {
public:
    // areaWidth: how far an open literal runs on its line (the program area of fixed form); 0 for none.
    void addLine(const QString& text, int line, bool continuation, int areaWidth);
    // The tokens read; fails when a literal is still open.
    std::vector<CopybookToken> finish();

private:
    int continueLiteral(const QString& text, int from, int line);
    int scanLiteral(const QString& text, int from, int line, int areaWidth);
    int scanWord(const QString& text, int from, int line, bool appendToLast);
    static bool endsToken(const QString& text, int at);

    std::vector<CopybookToken> tokens_;
    bool inLiteral_ = false;
    QChar quote_;
    int literalLine_ = 0;
};
