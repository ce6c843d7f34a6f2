#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The message tests of the ping tool: how many messages each sends, the suffix of its own topic and
// the command that reports its time; the payload every message of a run carries; the way a measured
// time is written. No state, any thread.
class PingTests {
public:
    struct Test {
        int count;
        const char* suffix;
        const char* command;
    };
    static constexpr int COUNT = 6;
    // Largest payload a run accepts: 100,000 messages of it stay within what a broker and the memory
    // of both clients can carry.
    static constexpr int MAX_MSG_SIZE = 1024 * 1024;

    static const std::array<Test, COUNT>& all();
    // The suffix of the test with count messages; "one" for a count not in the table.
    static QString suffixFor(int count);
    // The test topic: the chosen topic, "/" and the suffix.
    static QString topicFor(const QString& topic, int count);
    // The alphabet and digits repeated to exactly size bytes; empty for 0 or less.
    static QByteArray payload(int size);
    // Seconds with at most nine decimals, trailing zeros dropped, no leading zero before the separator
    // of a value below 1, the default locale's decimal separator, no grouping.
    static QString formatSeconds(double seconds);
};
