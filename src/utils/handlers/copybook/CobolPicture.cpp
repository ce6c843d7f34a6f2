/*
 * Reduces a PICTURE string to the class, digit counts and display length that the layout needs.
 * The text is upper-cased and its repeat counts are written out first, so that one character
 * stands for one symbol and the rest is a matter of counting characters. The symbol sets are then
 * tried in turn, numeric, text and edited, and a string that fits none of them fails with the
 * picture as it was written.
 */
#include "utils/handlers/copybook/CobolPicture.h"

#include "utils/handlers/copybook/CopybookError.h"

namespace {
// The sets overlap: 9 and V are in both the numeric and the edited set, so the order of the tests
// in classify decides the class.
constexpr auto NUMERIC_SYMBOLS = "9SVP";
constexpr auto EDITED_SYMBOLS = "9VPZ*+-CRDB.,$0/E";
constexpr auto ALPHA_SYMBOLS = "XA9B0/N";
} // namespace

// "9(5)V99" -> "99999V99".
QString CobolPicture::expandRepeats(const QString& picture, int line) {
    QString out;
    for (int i = 0; i < picture.size(); ++i) {
        const QChar c = picture[i];
        if (c != u'(') {
            out += c;
            continue;
        }
        const int close = picture.indexOf(u')', i);
        bool ok = false;
        // A missing closing parenthesis leaves ok false, so it fails below together with an empty
        // or non-numeric count.
        const int count = close > i ? picture.mid(i + 1, close - i - 1).toInt(&ok) : 0;
        if (!ok || count < 1 || count > 1000000 || out.isEmpty())
            throw CopybookError::make(line, "copybook.error.picture", {picture});
        // The repeated symbol is already in out, so count - 1 more are added: four for "9(5)".
        out += QString(count - 1, out.back());
        i = close;
    }
    return out;
}

// CR and DB are one symbol each and end the picture; C, R and D mean nothing alone. A number needs a
// digit position: a 9, Z or *, or a floating string of at least two signs or currency symbols.
bool CobolPicture::isEditedNumber(const QString& symbols) {
    QString rest = symbols;
    if (rest.endsWith(QLatin1String("CR")) || rest.endsWith(QLatin1String("DB")))
        rest.chop(2);
    if (rest.contains(u'C') || rest.contains(u'R') || rest.contains(u'D'))
        return false;
    const auto count = [&](QChar c) { return rest.count(c); };
    return count(u'9') + count(u'Z') + count(u'*') > 0 || count(u'+') + count(u'-') + count(u'$') >= 2;
}

CobolPicture CobolPicture::parse(const QString& picture, int line) {
    CobolPicture result;
    const QString symbols = expandRepeats(picture.toUpper(), line);
    result.classify(symbols, picture, line);
    return result;
}

void CobolPicture::classify(const QString& symbols, const QString& original, int line) {
    const auto onlyOf = [&](const char* set) {
        for (QChar c : symbols)
            if (!QLatin1String(set).contains(c))
                return false;
        return true;
    };
    if (symbols.isEmpty())
        throw CopybookError::make(line, "copybook.error.picture", {original});
    if (onlyOf(NUMERIC_SYMBOLS)) {
        numericClass = CobolItem::NumericClass::NUMERIC_IN_COBOL;
        isSigned = symbols.startsWith(u'S');
        // S may stand only at the start, V at most once, and at least one 9 is required.
        if (symbols.lastIndexOf(u'S') > 0 || symbols.count(u'V') > 1 || !symbols.contains(u'9'))
            throw CopybookError::make(line, "copybook.error.picture", {original});
        digits = int(symbols.count(u'9'));
        const int point = int(symbols.indexOf(u'V'));
        // "S9(5)V99" has 7 digits; the part from V on holds two 9s, so the scale is 2. S and V
        // take no position, which leaves a display length of 7.
        scale = point < 0 ? 0 : int(symbols.mid(point).count(u'9'));
        displayLength = digits;
        return;
    }
    const bool text = symbols.contains(u'X') || symbols.contains(u'A') || symbols.contains(u'N');
    if (text && onlyOf(ALPHA_SYMBOLS)) {
        national = symbols.contains(u'N');
        displayLength = int(symbols.size());
        return;
    }
    if (!text && onlyOf(EDITED_SYMBOLS)) {
        if (!isEditedNumber(symbols))
            throw CopybookError::make(line, "copybook.error.picture", {original});
        numericClass = CobolItem::NumericClass::NUMERIC_EDITED;
        QString positions = symbols;
        positions.remove(u'V').remove(u'P');
        // Insertion symbols take a position each but are no digits: "ZZ9.99CR" is 8 positions long
        // with 5 digits.
        displayLength = int(positions.size());
        digits = int(symbols.count(u'9') + symbols.count(u'Z') + symbols.count(u'*'));
        return;
    }
    throw CopybookError::make(line, "copybook.error.picture", {original});
}
