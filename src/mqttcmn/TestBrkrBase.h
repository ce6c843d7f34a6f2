#pragma once

#include "mqtt/MQTTHandler.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

// Tests a broker profile: connect, then disconnect without waiting, and say how it went in a box.
template <typename Handler> class TestBrkrBase : public Handler, public mqtt::callback {
public:
    using Handler::Handler;

    void testBroker() {
        try {
            if (this->doConnect(*this)) {
                this->getClient()->disconnect();
                this->showBox(this->labels->getString(QStringLiteral("popup.connectedtobrkr")),
                              QStringLiteral("popup.success"), StandardBoxes::INFORMATION_MESSAGE);
            }
        } catch (const std::exception& e) {
            this->reportError(QString::fromStdString(e.what()));
            this->showBox(this->labels->getString(QStringLiteral("popup.cannotconnecttobrkr")),
                          QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
        }
    }

    void connection_lost(const std::string&) override {
        Logger::log(QStringLiteral("MQTTTestBrkr connectionLost()  "));
    }
    void delivery_complete(mqtt::delivery_token_ptr) override {
        Logger::log(QStringLiteral("MQTTTestBrkr deliveryComplete()  "));
    }
    void message_arrived(mqtt::const_message_ptr) override {
        Logger::log(QStringLiteral("MQTTTestBrkr messageArrived()  "));
    }
};
