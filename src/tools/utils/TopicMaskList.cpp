#include "tools/utils/TopicMaskList.h"

namespace {
// The selected entry and one more slot for every stored filter.
constexpr int SLOTS = TopicMaskList::MAX_STORED + 1;
} // namespace

QStringList TopicMaskList::load(const MQTTPreferences& prefs) {
    QStringList out{QLatin1String(MQTTPreferences::MASK_FIXED)};
    for (const QString& name : prefs.getLastAccessedTopicMasks().mid(1))
        if (!name.isEmpty() && name != QLatin1String(MQTTPreferences::FILTER_FIXED))
            out << name;
    return out;
}

QStringList TopicMaskList::ordered(const QString& selected, const QStringList& items) {
    QStringList picked{selected};
    for (const QString& item : items.mid(0, SLOTS)) {
        if (picked.size() >= SLOTS)
            break;
        if (item.isEmpty() || item == QLatin1String(MQTTPreferences::MASK_FIXED) || picked.contains(item))
            continue;
        picked << item;
    }
    return picked;
}

void TopicMaskList::save(const MQTTPreferences& prefs, const QString& selected, const QStringList& items) {
    // Only the first ten picked count; "#" and empty names are never stored.
    prefs.setLastAccessedTopicMasks(ordered(selected, items).mid(0, MAX_STORED));
}
