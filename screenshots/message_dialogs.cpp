// The panels of the message dialogs with sample data.
#include "dialogs/msgedit/InsertMessageDialog.h"
#include "dialogs/msgedit/MasterEdit_JD.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "dialogs/msgedit/MessagePropertyPanel.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "support/Screenshot.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
class SampleDialog : public MasterEdit_JD {
public:
    SampleDialog() : MasterEdit_JD(nullptr, QStringLiteral("sample"), false) {}
    void notifyDirty() override {}
};
// The insert dialog as the topic view opens it; with a file, loaded as through the file chooser.
int shootInsertDialog(const QString& name, const QByteArray& fileBytes, bool headerInFront = false) {
    auto profile = std::make_shared<BrokerProfileObject>();
    auto* dialog = new InsertMessageDialog(profile, LanguageBundle::load(LanguageBundle::MAIN), nullptr);
    dialog->setOTA(OpenTopicAttributes("plant/line1/sensor/temperature", "Local broker", 1, 0, false));
    dialog->showFrame();
    dialog->addDocksToCWArea();
    dialog->setMPData(MessageHeaderAndPropertyOnly(profile->timeZone));
    QTemporaryDir dir;
    if (!fileBytes.isEmpty()) {
        QFile file(dir.filePath("reading.json"));
        if (!file.open(QIODevice::WriteOnly) || file.write(fileBytes) != fileBytes.size()) return 1;
        file.close();
        dialog->getTextPanel()->getMyJPanelForJTA()->loadFile(file.fileName());
    }
    if (headerInFront) dialog->getHeaderDock()->toFront();
    const bool saved = tolvex::shot::save(dialog, name);
    delete dialog;
    return saved ? 0 : 1;
}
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

    failures += shootInsertDialog(QStringLiteral("insert_message_dialog"), {});
    failures += shootInsertDialog(QStringLiteral("insert_message_dialog_header"), {}, true);
    failures += shootInsertDialog(QStringLiteral("insert_message_dialog_loaded_file"),
                                  QByteArray("{\r\n  \"sensor\": \"t-17\",\r\n  \"celsius\": 21.50,\r\n"
                                             "  \"samples\": [21.4, 21.5, 21.6],\r\n  \"ok\": true\r\n}\r\n"));
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
