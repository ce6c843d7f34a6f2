#pragma once

#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "utils/objects/ActionListener.h"

#include <QMainWindow>

// A top-level window whose broker dock can open a topic: the main window, the Discover Topics window
// and the MQTT tool windows. The broker dock knows its window only through this base.
class MTFAbstract : public QMainWindow, public ActionListener {
    Q_OBJECT
public:
    explicit MTFAbstract(QWidget* parent = nullptr) : QMainWindow(parent) {}

    // Opens the topic of the profile in this window; remember stores it among the profile's recent
    // topics, bringToFront shows its tab in front. Windows that show no topics do nothing.
    virtual void openTopic(const BrokerProfileObject& profile, const OpenTopicAttributes& topic, bool remember,
                           bool bringToFront) = 0;
};
