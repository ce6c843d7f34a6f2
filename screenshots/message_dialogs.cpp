// The panels of the message dialogs with sample data.
#include "dialogs/msgedit/MasterEdit_JD.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "dialogs/msgedit/MessagePropertyPanel.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "support/Screenshot.h"

namespace {
class SampleDialog : public MasterEdit_JD {
public:
    SampleDialog() : MasterEdit_JD(nullptr, QStringLiteral("sample"), false) {}
    void notifyDirty() override {}
};
} // namespace

static int shoot() {
    int failures = 0;
    const auto labels = LanguageBundle::load(LanguageBundle::MAIN);
    SampleDialog dialog;

    MessageHeaderAndPropertyOnly header{QString()};
    header.setTopicString(QStringLiteral("plant/line1/sensor/temperature"));
    header.setQoS(1);
    header.setId(4711);
    header.setReceivedDate(QStringLiteral("2026-12-24"));
    header.setReceivedTime(QStringLiteral("10:11:12.345"));
    MessageHeaderPanel full(true, QString(), labels, &dialog);
    full.setParent(nullptr); // shown as a window of its own, not as a child of the hidden dialog
    full.setMHData(header);
    failures += !tolvex::shot::save(&full, QStringLiteral("message_header_panel"));
    MessageHeaderPanel compose(false, QString(), labels, &dialog);
    compose.setParent(nullptr);
    compose.setMHData(MessageHeaderAndPropertyOnly(QString()));
    failures += !tolvex::shot::save(&compose, QStringLiteral("message_header_panel_compose"));

    auto props = std::make_shared<MqttProperties>();
    props->addString(MqttProperties::ContentType, QStringLiteral("application/json"));
    props->addBinary(MqttProperties::CorrelationData, QByteArray("req-42"));
    props->addNumber(MqttProperties::MessageExpiryInterval, 3600);
    props->addNumber(MqttProperties::PayloadFormatIndicator, 1);
    props->addNumber(MqttProperties::SubscriptionIdentifier, 7);
    MessagePropertyPanel properties(LanguageBundle::load(LanguageBundle::MAIN));
    properties.setMPData(props);
    failures += !tolvex::shot::save(&properties, QStringLiteral("message_property_panel"));

    PlainTextPanel text(nullptr, LanguageBundle::load(LanguageBundle::MAIN));
    text.setMessageData(QByteArray("{\n  \"sensor\": \"t-17\",\n  \"celsius\": 21.50,\n  \"ok\": true\n}\n"));
    failures += !tolvex::shot::save(&text, QStringLiteral("message_text_panel"));
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
