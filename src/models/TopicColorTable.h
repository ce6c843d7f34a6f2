#pragma once

#include <QHash>
#include <QString>

// The colour index of each topic seen in one wildcard tab: a new topic takes the next of the
// palette's indexes, wrapping after the last, and keeps it for the life of the tab.
class TopicColorTable {
public:
    static constexpr int COLOR_COUNT = 15;

    // A message without a topic gets 0 and takes no index.
    int getRowColor(const QString& topic);
    int size() const { return int(colorTopicStringHT.size()); }

private:
    QHash<QString, int> colorTopicStringHT;
    int nextColorIndex = 0;
};
