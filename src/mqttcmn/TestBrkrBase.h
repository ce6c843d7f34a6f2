#pragma once

#include "mqtt/MQTTHandler.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

// Tests a broker profile: connect, then disconnect without waiting, and say how it went in a box.
// testBroker runs on the caller's thread, testBrokerAsync on the worker's own thread.
template <typename Handler> class TestBrkrBase : public Handler, public mqtt::callback {
public:
    using Handler::Handler;

    // False when the connect was given up (a cancelled password prompt, a stop).
    bool testBroker() {
        bool connected = false;
        try {
            if ((connected = this->doConnect(*this))) {
                this->getClient()->disconnect();
                this->showBox(this->labels->getString(QStringLiteral("popup.connectedtobrkr")),
                              QStringLiteral("popup.success"), StandardBoxes::INFORMATION_MESSAGE);
            }
        } catch (const std::exception& e) {
            // One box: the general text, then the reason.
            const QString reason = QString::fromStdString(e.what());
            this->noteError(reason);
            this->showBox(this->labels->getString(QStringLiteral("popup.cannotconnecttobrkr")) +
                              QStringLiteral("\n\n") + reason,
                          QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
            return true;
        }
        return connected;
    }

    // Returns at once; the outcome reaches done on the GUI thread while receiver lives, then the worker
    // deletes itself (made with new, used for this one call). False when it runs already.
    bool testBrokerAsync(QObject* receiver, MqttOutcome::Callback done) {
        return this->startAsync(
            receiver, [this] { return testBroker(); }, std::move(done));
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

protected:
    void run() override { this->runAsyncJob(); }
};
