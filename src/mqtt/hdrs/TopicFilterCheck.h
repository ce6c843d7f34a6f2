#pragma once

#include <QString>

// The rules a subscription filter must keep before a broker is asked: not empty, at most 65535
// bytes in UTF-8, no NUL character, "+" filling a whole level and "#" a whole level that ends the
// filter. A broker answers a broken filter by closing the connection, so it is refused here first.
class TopicFilterCheck {
public:
    enum class Problem { None, Empty, TooLong, NulCharacter, MultiLevelWildcard, SingleLevelWildcard };
    static constexpr int MAX_BYTES = 65535;

    static Problem check(const QString& filter);
    static bool isValid(const QString& filter) { return check(filter) == Problem::None; }
    // True when the text holds a wildcard, so it can only be subscribed to, never published to.
    static bool hasWildcard(const QString& topic) {
        return topic.contains(QLatin1Char('+')) || topic.contains(QLatin1Char('#'));
    }
};
