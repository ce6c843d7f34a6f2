#pragma once

#include "objects/OpenTopicAttributes.h"

#include <QAction>

// The entry of one favourite topic in the favourites menu: "topic @ profile" with the topic icon.
class FavoriteMenuItem : public QAction {
    Q_OBJECT

public:
    static constexpr const char* ICON = "images/16/topic.png";

    FavoriteMenuItem(const OpenTopicAttributes& ota, const QString& brkrProfileName, QObject* parent = nullptr);

    const OpenTopicAttributes& getOTA() const { return ota; }
    const QString& getBrkrProfileName() const { return brkrProfileName; }
    QString toString() const;

private:
    OpenTopicAttributes ota;
    QString brkrProfileName;
};
