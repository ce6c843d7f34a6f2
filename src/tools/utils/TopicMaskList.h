#pragma once

#include "preferences/MQTTPreferences.h"

#include <QString>
#include <QStringList>

// The recent topic filters the selection dialogs offer: "#" leads the list when it is loaded, the
// filter just used moves to the top when it is saved, and at most 10 are ever stored.
class TopicMaskList {
public:
    static constexpr int MAX_STORED = 10;

    // "#", then the stored filters in order, without empty places or "*".
    static QStringList load(const MQTTPreferences& prefs);
    // The selected filter first, then the offered items that are neither empty, "#" nor repeated.
    static QStringList ordered(const QString& selected, const QStringList& items);
    // Stores ordered(selected, items), "#" and empty names left out.
    static void save(const MQTTPreferences& prefs, const QString& selected, const QStringList& items);
};
