/*
 * Carries a topic name and seven numbers that are worked out elsewhere; nothing is calculated or
 * checked here. Objects sort by topic name alone.
 */
#pragma once

#include <QString>

// The moving averages of one topic's message count over the tool's seven windows.
class MovingAverageObject {
public:
    // Leaves all seven averages at 0 until their setters are called.
    explicit MovingAverageObject(QString topicName) : topicName(std::move(topicName)) {}
    // The seven numbers run from the shortest window to the longest. They share one type, so the
    // compiler does not notice two that are swapped.
    MovingAverageObject(QString topicName, int one, int five, int ten, int fifteen, int thirty, int fortyFive,
                        int sixty)
        : topicName(std::move(topicName)), oneMinute(one), fiveMinutes(five), tenMinutes(ten), fifteenMinutes(fifteen),
          thirtyMinutes(thirty), fortyFiveMinutes(fortyFive), sixtyMinutes(sixty) {}

    // Orders by topic name, code unit by code unit (case-sensitive).
    int compareTo(const MovingAverageObject& other) const { return topicName.compare(other.topicName); }
    // Two objects with the same topic count as equivalent even when their averages differ; a
    // std::set would keep just one of them.
    bool operator<(const MovingAverageObject& other) const { return compareTo(other) < 0; }

    const QString& getTopicName() const { return topicName; }
    // Changes the sort key, so a sorted list holding the object must be sorted again.
    void setTopicName(const QString& value) { topicName = value; }
    int getOneMinute() const { return oneMinute; }
    void setOneMinute(int value) { oneMinute = value; }
    int getFiveMinutes() const { return fiveMinutes; }
    void setFiveMinutes(int value) { fiveMinutes = value; }
    int getTenMinutes() const { return tenMinutes; }
    void setTenMinutes(int value) { tenMinutes = value; }
    int getFifteenMinutes() const { return fifteenMinutes; }
    void setFifteenMinutes(int value) { fifteenMinutes = value; }
    int getThirtyMinutes() const { return thirtyMinutes; }
    void setThirtyMinutes(int value) { thirtyMinutes = value; }
    int getFortyFiveMinutes() const { return fortyFiveMinutes; }
    void setFortyFiveMinutes(int value) { fortyFiveMinutes = value; }
    int getSixtyMinutes() const { return sixtyMinutes; }
    void setSixtyMinutes(int value) { sixtyMinutes = value; }

private:
    QString topicName;
    int oneMinute = 0;
    int fiveMinutes = 0;
    int tenMinutes = 0;
    int fifteenMinutes = 0;
    int thirtyMinutes = 0;
    int fortyFiveMinutes = 0;
    int sixtyMinutes = 0;
};
