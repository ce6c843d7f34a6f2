#pragma once

#include "utils/handlers/PayloadText.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <type_traits>
#include <vector>

// Fully expanded length of every internal entity of one kind, worked out from the declarations alone
// so that a bomb is recognised before anything is expanded. Lengths are capped at `cap`; a cycle counts
// as 0 (the stream reader refuses self-reference itself). A name declared twice counts as the larger of
// its values with the references of all of them. References are followed with a stack of our own: a
// chain of declarations may be very long.
class EntitySizes {
public:
    // `marker` starts a reference ('&' or '%'); `padding` is what the reader adds around each expansion.
    EntitySizes(char marker, qint64 padding, qint64 cap) : marker_(marker), padding_(padding), cap_(cap) {}

    void declare(const QString& name, const QString& value);
    bool isEmpty() const { return nodes_.isEmpty(); }
    bool contains(const QString& name) const { return nodes_.contains(name); }
    qint64 sizeOf(const QString& name);
    // What one reference to the entity becomes in the text.
    qint64 expansionOf(const QString& name) { return contains(name) ? sizeOf(name) + padding_ : 0; }

    // Calls f(name, length of the reference) for every reference "<marker>name;" in the text, whatever
    // the name's length, in one pass. "&#...;" is a character, not an entity.
    template <typename Text, typename F> static void forEachReference(const Text& text, char marker, F&& f);

private:
    struct Ref {
        QString name;
        qsizetype length;
    };
    struct Node {
        qint64 ownLength = 0;
        QList<Ref> refs;
    };
    struct Frame {
        QString name;
        const Node* node;
        qsizetype next;
        qint64 size;
        qsizetype pendingLength; // of the reference being followed
    };

    void enter(std::vector<Frame>& stack, const QString& name);
    void grow(Frame& frame, qint64 child, qsizetype refLength) const;

    template <typename Char> static bool endsName(Char c) {
        return c == ';' || c == '&' || c == '%' || c == '<' || c == '>' || c == '"' || c == '\'' || c == ' ' ||
               c == '\t' || c == '\n' || c == '\r';
    }

    char marker_;
    qint64 padding_;
    qint64 cap_;
    QHash<QString, Node> nodes_;
    QHash<QString, qint64> sizes_;
    QSet<QString> visiting_;
};

template <typename Text, typename F> void EntitySizes::forEachReference(const Text& text, char marker, F&& f) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != marker || (marker == '&' && i + 1 < n && text[i + 1] == '#'))
            continue;
        qsizetype end = i + 1;
        while (end < n && !endsName(text[end]))
            ++end;
        if (end < n && text[end] == ';' && end > i + 1) {
            if constexpr (std::is_same_v<Text, QByteArray>)
                f(PayloadText::toText(QByteArrayView(text).sliced(i + 1, end - i - 1), true), end - i + 1);
            else
                f(text.mid(i + 1, end - i - 1), end - i + 1);
        }
        i = end - 1; // nothing before `end` starts another reference
    }
}
