/*
 * Checks what the property panel shows for three kinds of input: no property set at all, a filled
 * set and an empty set. Each test builds a panel, hands it the set through setMPData and reads the
 * rows back as text by their label keys. The difference between null and empty matters, as does
 * the fallback text of a row whose property is absent. The panel must also stay read-only after
 * loading.
 */
#include "dialogs/msgedit/MessagePropertyPanel.h"
#include "support/TestMain.h"

namespace {
LanguageBundle::Ptr labels() {
    return LanguageBundle::load(LanguageBundle::MAIN);
}
} // namespace

class MessagePropertyPanelGuiTest : public QObject {
    Q_OBJECT

private slots:
    void mqtt3MessageKeepsTheInitialRows() {
        MessagePropertyPanel panel(labels());
        // A null pointer means that the message has no property set; the panel must accept it and
        // keep the rows it was built with.
        panel.setMPData(nullptr);
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.contenttype")), QString());
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.maximumqos")), QStringLiteral("(1) At Least once"));
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.retainavailable")), QStringLiteral("False"));
        QVERIFY(!panel.isEditable());
    }

    void showsThePublicationsProperties() {
        auto props = std::make_shared<MqttProperties>();
        props->addString(MqttProperties::ContentType, QStringLiteral("application/json"));
        props->addBinary(MqttProperties::CorrelationData, QByteArray("req-42"));
        props->addNumber(MqttProperties::MessageExpiryInterval, 3600);
        props->addNumber(MqttProperties::PayloadFormatIndicator, 1);
        // The same identifier is added twice with different values. Both must be kept, in the
        // order added, and appear together as "[7, 9]" instead of the second replacing the first.
        props->addNumber(MqttProperties::SubscriptionIdentifier, 7);
        props->addNumber(MqttProperties::SubscriptionIdentifier, 9);
        // Zero is a real value here: it must show as "(0) At most once", not fall back to the "(1)
        // At Least once" of an absent property.
        props->addNumber(MqttProperties::MaximumQoS, 0);
        props->addNumber(MqttProperties::RetainAvailable, 0);
        MessagePropertyPanel panel(labels());
        panel.setMPData(props);
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.contenttype")), QStringLiteral("application/json"));
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.correlationdata")), QStringLiteral("req-42"));
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.messageexpiryinterval")), QStringLiteral("3600"));
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.payloadformat")), QStringLiteral("True"));
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.subscriptionidentifiers")), QStringLiteral("[7, 9]"));
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.maximumqos")), QStringLiteral("(0) At most once"));
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.retainavailable")), QStringLiteral("False"));
        // This property was never added, so the row shows its default.
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.wildcardsubscriptionsavailable")), QStringLiteral("True"));
        QVERIFY(!panel.isEditable());
    }

    void emptyPropertySetShowsEmptyIdListAndDefaults() {
        MessagePropertyPanel panel(labels());
        panel.setMPData(std::make_shared<MqttProperties>());
        // An empty set still gives a list, shown as "[]", while the row for the single identifier
        // stays blank.
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.subscriptionidentifiers")), QStringLiteral("[]"));
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.subscriptionidentifier")), QString());
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.maximumqos")), QStringLiteral("(1) At Least once"));
        QCOMPARE(panel.shownValue(QStringLiteral("dialog.sharedsubscriptionavailable")), QStringLiteral("True"));
    }
};

TOLVEX_TEST_MAIN_GUI(MessagePropertyPanelGuiTest)
#include "MessagePropertyPanelGuiTest.moc"
