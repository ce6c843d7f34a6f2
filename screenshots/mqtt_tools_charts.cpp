// The two chart tools receiving live sample data from a local broker: the message count of five
// topics (with the count-down box of its start) and the data chart of a JSON temperature, that chart
// zoomed to a few seconds, and the chart properties dialog.
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/Screenshot.h"
#include "support/ShownChild.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "support/NamedChild.h"
#include "support/ToolWindowParts.h"
#include "tools/utils/TopicDataToMonitorDialog.h"
#include "tools/utils/TopicToMonitorDialog.h"
#include "tools/visual/ToolChartPropertiesDialog.h"
#include "tools/visual/ToolTimeChart.h"
#include "tools/visual/VisualMessageCountFrame.h"
#include "tools/visual/VisualizeMessageDataFrame.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/dialogs/CountDownTimerDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <mqtt/async_client.h>

#include <cmath>
#include <cstdio>

namespace {

using namespace tolvex::test;

// Runs both chart tools against a local broker and saves pictures of them while a separate client
// publishes made-up data. Each tool is driven as a user would do it: click Start, pick the profile
// in the dialog that opens, fill in the topic and confirm. Both dialogs find the broker by this
// one name, which is also the name it is stored under. The message count window stays open while
// the data chart is recorded, since its chart is needed at the end for the properties dialog. A
// dialog that can't be filled in ends the run early, while a missing chart or picture only adds to
// the failure count.
const QString PROFILE = QStringLiteral("Line 2 broker");

// Publishes for ms milliseconds, every 50 ms what step(elapsed) gives as (topic, payload) pairs.
void publishFor(mqtt::async_client& client, int ms,
                const std::function<QList<QPair<QString, QByteArray>>(qint64)>& step) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        // Sent with QoS 0 and not retained, and the delivery token is dropped, so a message
        // reaches only those already subscribed and nothing waits for it.
        for (const auto& [topic, payload] : step(clock.elapsed()))
            client.publish(topic.toStdString(), payload.constData(), size_t(payload.size()), 0, false);
        // Waits with the event loop running, so the charts on this same thread can take in and
        // draw data between rounds. A plain sleep would freeze them.
        QTest::qWait(50);
    }
}

// A null dialog counts as not picked, so callers can pass on the result of onlyShownChild
// unchecked.
bool pick(ToolSelectionDialog* d) {
    return d && BrkrGroupPanel::listOf(d->chooser()->section(QStringLiteral("default")))->selectProfile(PROFILE);
}

} // namespace

static int shoot() {
    int failures = 0;
    // Static, so it holds for the count-down boxes of both tools. It is raised for one picture
    // below and then put back.
    CountDownTimerDialog::tickMs = 100;
    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        std::fprintf(stderr, "broker: %s\n", qPrintable(broker.error()));
        return 1;
    }
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    BrokerProfileObject profile = tolvex::test::BrokerStoreFixture::profile(PROFILE, QStringLiteral("127.0.0.1"));
    profile.portNumber = broker.plainPort();
    profile.mqttVersion = 5;
    // An MQTT broker drops the older connection when a second client comes with the same id, so
    // this id alone would not do for two windows.
    profile.clientId = QStringLiteral("shot");
    profile.appendNumToClientId = true; // both windows connect at once
    db->addBroker(profile, QStringLiteral("default"));

    mqtt::async_client client("tcp://127.0.0.1:" + std::to_string(broker.plainPort()), "shot-publisher");
    // Blocks until connected, because publishFor sends at once and can't do so without a
    // connection.
    client.connect()->wait();

    auto* count = new VisualMessageCountFrame(1);
    namedChild<QPushButton>(count, MQTTToolFrame::StartCmd)->click();
    TopicToMonitorDialog* ttmd = onlyShownChild<TopicToMonitorDialog>(count);
    if (!pick(ttmd))
        return failures + 1;
    maskBox(ttmd)->setEditText(QStringLiteral("plant/hamburg/#"));
    refreshRateField(ttmd)->setText(QStringLiteral("1"));
    // The count-down box while the first interval runs, held long enough to be drawn.
    CountDownTimerDialog::tickMs = 60000;
    goButton(ttmd)->click();
    QTest::qWait(300);
    auto* countDown = count->findChild<CountDownTimerDialog*>();
    // A box that was not found counts as one failure, and the short circuit keeps save from
    // getting a null pointer. The delete below is harmless on null.
    failures += !countDown || !tolvex::shot::save(countDown, QStringLiteral("tool_count_down"));
    delete countDown;
    CountDownTimerDialog::tickMs = 100;
    QTest::qWait(200);
    const QStringList topics{"plant/hamburg/line1/state", "plant/hamburg/line2/pressure",
                             "plant/hamburg/line2/temperature", "plant/hamburg/alarms", "plant/hamburg/energy"};
    publishFor(client, 14000, [&](qint64 ms) {
        QList<QPair<QString, QByteArray>> out;
        for (int t = 0; t < topics.size(); ++t) {
            // Messages of topic t in one 50 ms round, swinging by 2 + t around 3 + 2t: topic 0
            // goes from 1 to 5, topic 4 from 5 to 17. At ms = 0 topic 1 has 5 + 3 * sin(1) = 7.52,
            // which rounds to 8 messages. The added t shifts the waves so that the curves don't
            // rise and fall together.
            const double rate = 3 + 2 * t + (2 + t) * std::sin(double(ms) / 1500.0 + t);
            for (int i = 0; i < int(std::lround(std::max(0.0, rate))); ++i)
                out.append({topics[t], QByteArrayLiteral("1")});
        }
        return out;
    });
    failures += !tolvex::shot::save(count, QStringLiteral("tool_visual_message_count"));

    auto* data = new VisualizeMessageDataFrame(1);
    namedChild<QPushButton>(data, MQTTToolFrame::StartCmd)->click();
    TopicDataToMonitorDialog* tdtmd = onlyShownChild<TopicDataToMonitorDialog>(data);
    if (!pick(tdtmd))
        return failures + 1;
    topicBox(tdtmd)->setEditText(QStringLiteral("plant/hamburg/line2/temperature"));
    // The enum value serves as the index, so the order of the box's entries has to match the enum.
    dataTypeBox(tdtmd)->setCurrentIndex(TopicDataToMonitorDialog::JSON);
    // Must equal the key in the JSON payload published below.
    fieldTagField(tdtmd)->setText(QStringLiteral("temp"));
    goButton(tdtmd)->click();
    // Time for the tool to connect and subscribe, as earlier messages would be lost to it.
    QTest::qWait(500);
    publishFor(client, 20000, [](qint64 ms) {
        const double t = double(ms) / 1000.0;
        // A slow wave of about 19 seconds with a quick ripple of about 2.3 seconds on top. Values
        // stay between 18.1 and 23.9, starting at 21.00.
        const double temp = 21.0 + 2.5 * std::sin(t / 3.0) + 0.4 * std::sin(t * 2.7);
        return QList<QPair<QString, QByteArray>>{
            {QStringLiteral("plant/hamburg/line2/temperature"),
             QStringLiteral("{\"sensor\": \"T-204\", \"temp\": %1}").arg(temp, 0, 'f', 2).toUtf8()}};
    });
    failures += !tolvex::shot::save(data, QStringLiteral("tool_visualize_message_data"));

    // Zoomed to six seconds in the middle: every value of that range.
    if (ToolTimeChart* chart = data->chart()) {
        const qint64 newest = chart->timeAxis()->max().toMSecsSinceEpoch();
        // Counted back from the right edge of the axis. With 20 seconds of data behind it, the
        // range from 12 to 6 seconds before that edge lies inside what was published.
        chart->zoomTo(newest - 12000, newest - 6000);
        QTest::qWait(200);
        failures += !tolvex::shot::save(data, QStringLiteral("tool_visualize_message_data_zoomed"));
        chart->resetZoom();
    } else {
        ++failures;
    }

    if (ToolTimeChart* chart = count->chart()) {
        chart->showProperties();
        QTest::qWait(200);
        // Looked up as a child of the chart, so showProperties has to return while the dialog is
        // still open.
        auto* dialog = chart->findChild<ToolChartPropertiesDialog*>();
        failures += !dialog || !tolvex::shot::save(dialog, QStringLiteral("tool_chart_properties"));
        if (dialog)
            dialog->reject();
    } else {
        ++failures;
    }

    client.disconnect()->wait();
    count->close();
    data->close();
    // Lets the closed windows finish their work while the broker still runs. It was declared
    // before the store and the client, so it is destroyed after them.
    QTest::qWait(300);
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
