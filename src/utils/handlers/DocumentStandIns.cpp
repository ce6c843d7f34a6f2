/*
 * Swaps three break characters for private-use ones and back, through two strings paired by index.
 * hide fills the pairs, so it has to run first: without pairs, hideKnown and restore return the
 * text as it came. Each swap is one character for one, so offsets hold.
 */
#include "utils/handlers/DocumentStandIns.h"

namespace {
constexpr char16_t Breaks[] = {u'\u2029', u'\uFDD0', u'\uFDD1'};
constexpr char16_t PrivateUseFirst = 0xE000;
constexpr char16_t PrivateUseLast = 0xF8FF;
} // namespace

QString DocumentStandIns::hide(const QString& text) {
    originals_.clear();
    standIns_.clear();
    char16_t next = PrivateUseFirst;
    QString out = text;
    for (const char16_t original : Breaks) {
        if (!text.contains(QChar(original)))
            continue;
        while (next <= PrivateUseLast && text.contains(QChar(next)))
            ++next;
        if (next > PrivateUseLast)
            break; // a text that holds every private-use character keeps its breaks as line ends
        originals_ += QChar(original);
        standIns_ += QChar(next);
        out.replace(QChar(original), QChar(next));
        ++next;
    }
    return out;
}

QString DocumentStandIns::hideKnown(QString text) const {
    for (qsizetype i = 0; i < originals_.size(); ++i)
        text.replace(originals_.at(i), standIns_.at(i));
    return text;
}

QString DocumentStandIns::restore(QString text) const {
    for (qsizetype i = 0; i < originals_.size(); ++i)
        text.replace(standIns_.at(i), originals_.at(i));
    return text;
}
