// The publish server during a run: four threads publishing a template with tokens to a real broker.
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/Screenshot.h"

#include "mqtt/MQTTHandler.h"
#include "mqtt/PahoGlobalState.h"
#include "support/NamedChild.h"
#include "tools/servers/PublishServerFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>

using tolvex::test::namedChild;

// Starts a publish server window against a local broker, lets it run for some seconds and saves
// one picture of it. All settings are typed into the window's fields before Start is clicked, and
// the picture is taken before Stop, so that it shows a run in progress. The result is 0 when the
// picture was saved and 1 otherwise, or 1 when there is no broker.
static int shoot() {
    const PahoGlobalState paho;
    tolvex::test::MosquittoFixture broker;
    if (!broker.start()) {
        std::fprintf(stderr, "mosquitto: %s\n", qPrintable(broker.error()));
        return 1;
    }
    BrokerProfileObject profile =
        tolvex::test::BrokerStoreFixture::profile(QStringLiteral("Line 2 broker"), QStringLiteral("127.0.0.1"));
    profile.portNumber = broker.plainPort();
    profile.mqttVersion = 4;
    const OpenTopicAttributes topic(QStringLiteral("plant/hamburg/line2/load"), profile.brkrProfileName, 0, 1, false);
    auto* frame = new PublishServerFrame(1, profile, topic);
    namedChild<QLineEdit>(frame, "lbl.numberofthreads")->setText(QStringLiteral("4"));
    // Emptied on purpose, so no limit is entered here and the run is ended by the Stop click
    // below.
    namedChild<QLineEdit>(frame, "lbl.maxnumbermessagestopublished")->setText(QString());
    namedChild<QLineEdit>(frame, "lbl.delaybetweenputs")->setText(QStringLiteral("2"));
    // Found by name and type together. The ${...} tokens mean nothing to C++ or Qt and reach the
    // field as typed, to be filled in by the server.
    namedChild<QPlainTextEdit>(frame, "radio.loadfromscreen")
        ->setPlainText(QStringLiteral("{\"thread\": ${Thread}, \"n\": ${LoopCounter},\n \"at\": \"${DateTime}\",\n"
                                      " \"broker\": \"${BrokerName}\"}"));
    namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
    // Keeps the event loop running so that the window can update its display while it publishes.
    QTest::qWait(3500);
    const int failures = !tolvex::shot::save(frame, QStringLiteral("tool_publish_server_running"));
    namedChild<QPushButton>(frame, MQTTToolFrame::StopCmd)->click();
    frame->close();
    // Waits at most 5 seconds for the connections to end, before paho and the broker are
    // destroyed.
    MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000));
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
