/*
 * Numbers topics in order of first appearance: the first 15 get 0 to 14, and the 16th shares 0
 * with the first.
 */
#include "models/TopicColorTable.h"

int TopicColorTable::getRowColor(const QString& topic) {
    if (topic.isEmpty())
        return 0;
    const auto found = colorTopicStringHT.constFind(topic);
    if (found != colorTopicStringHT.constEnd())
        return found.value();
    const int index = nextColorIndex;
    colorTopicStringHT.insert(topic, index);
    nextColorIndex = (nextColorIndex + 1) % COLOR_COUNT;
    return index;
}
