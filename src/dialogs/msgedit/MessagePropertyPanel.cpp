/*
 * Shows the MQTT 5 properties of a message as rows of a label and a read-only text field or combo
 * box. The constructor creates the rows through addText and addChoice, which file each control in
 * a hash under its label key. setMPData later finds the controls by the same keys through setText
 * and select, so a key must be spelled alike in both places. shownValue and isEditable read the
 * state back from those hashes.
 */
#include "dialogs/msgedit/MessagePropertyPanel.h"

#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/handlers/PayloadText.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace {
// Positions in the trueFalse list of the constructor, which puts the word for true first.
// Reordering that list means changing these two as well.
constexpr int trueIndex = 0;
constexpr int falseIndex = 1;
} // namespace

MessagePropertyPanel::MessagePropertyPanel(LanguageBundle::Ptr labels, QWidget* parent)
    : QGroupBox(parent), labels_(std::move(labels)) {
    const Qt::LayoutDirection direction = QLocale().textDirection();
    setLayoutDirection(direction);
    setTitle(QStringLiteral(" ") + labels_->getString(QStringLiteral("lbl.messagepropertyvalues")) +
             QStringLiteral(" "));
    new QGridLayout(this);
    const QStringList trueFalse{labels_->getString(QStringLiteral("dialog.true")),
                                labels_->getString(QStringLiteral("dialog.false"))};
    QStringList qos;
    for (int i = 0; i < 3; ++i)
        qos << MessageHeaderPanel::qosText(i, *labels_, direction);
    const QSize small(60, 25);
    // The order of these calls is the order on screen, because each one takes the next row_. A row
    // moves by moving its call; setMPData does not depend on positions.
    addText("dialog.assignedclientidentifier", false);
    addText("dialog.contenttype", false);
    addText("dialog.correlationdata", false);
    addText("dialog.maximumpacketsize", true);
    addChoice("dialog.maximumqos", qos, 1, QSize(110, 25));
    addText("dialog.messageexpiryinterval", true);
    addChoice("dialog.payloadformat", trueFalse, falseIndex, small);
    addText("dialog.receivemaximum", true);
    addText("dialog.serverkeepalive", true);
    addText("dialog.serverreference", true);
    addText("dialog.sessionexpiryinterval", true);
    addText("dialog.subscriptionidentifier", true);
    addText("dialog.subscriptionidentifiers", true);
    addText("dialog.topicalias", false);
    addText("dialog.topicaliasmaximum", true);
    addText("dialog.willdelayinterval", true);
    addChoice("dialog.retainavailable", trueFalse, falseIndex, small);
    addChoice("dialog.sharedsubscriptionavailable", trueFalse, falseIndex, small);
    addChoice("dialog.subscriptionidentifiersavailable", trueFalse, falseIndex, small);
    addChoice("dialog.wildcardsubscriptionsavailable", trueFalse, falseIndex, small);
}

// The key serves twice: it picks the label text from the bundle and it is the name under which the
// field is found again.
void MessagePropertyPanel::addText(const char* key, bool trailing) {
    auto* field = new QLineEdit(this);
    field->setReadOnly(true);
    field->setAlignment((trailing ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    field->setMinimumWidth(QFontMetrics(field->font()).horizontalAdvance(u'0') * 7 + 12);
    auto* grid = static_cast<QGridLayout*>(layout());
    const QString name = QString::fromLatin1(key);
    grid->addWidget(new QLabel(labels_->getLabel(name), this), row_, 0, Qt::AlignTrailing);
    grid->addWidget(field, row_++, 1);
    fields_.insert(name, field);
}

void MessagePropertyPanel::addChoice(const char* key, const QStringList& entries, int selected, QSize size) {
    auto* box = new MyJComboBox(entries, this, selected, size, this);
    // Read-only alone is not enough here; isEditable counts a box as locked only when it also
    // refuses the focus.
    box->setReadOnly();
    box->setFocusPolicy(Qt::NoFocus); // keys would otherwise still step through the entries
    // The given size is only a starting point: a long translated entry makes the box wider than
    // its 60 or 110 pixels.
    MessageHeaderPanel::widenToEntries(box);
    auto* grid = static_cast<QGridLayout*>(layout());
    const QString name = QString::fromLatin1(key);
    grid->addWidget(new QLabel(labels_->getLabel(name), this), row_, 0, Qt::AlignTrailing);
    grid->addWidget(box, row_++, 1, Qt::AlignLeading);
    choices_.insert(name, box);
}

// An absent value leaves the field as it is, so an empty field differs from one showing "0". The
// key must have been registered by addText, since an unknown one yields a null field that would be
// dereferenced here.
void MessagePropertyPanel::setText(const char* key, const std::optional<quint32>& number) {
    if (number)
        fields_.value(QString::fromLatin1(key))->setText(QString::number(*number));
}

void MessagePropertyPanel::setText(const char* key, const std::optional<QString>& text) {
    if (text)
        fields_.value(QString::fromLatin1(key))->setText(*text);
}

// The key must belong to a row made by addChoice, for the same reason as in setText.
void MessagePropertyPanel::select(const char* key, int index) {
    choices_.value(QString::fromLatin1(key))->setCurrentIndex(index);
}

// Shares ownership of the properties through mpo_. A null pointer drops the ones held before and
// returns at once, leaving the rows as they stand.
void MessagePropertyPanel::setMPData(std::shared_ptr<const MqttProperties> properties) {
    mpo_ = std::move(properties);
    if (!mpo_)
        return;
    const MqttProperties& p = *mpo_;
    setText("dialog.assignedclientidentifier", p.getAssignedClientIdentifier());
    setText("dialog.contenttype", p.getContentType());
    // Correlation data is binary, so it is turned into text by the payload text helper before it
    // can fill a field.
    if (const auto data = p.getCorrelationData())
        setText("dialog.correlationdata", std::optional<QString>(PayloadText::toText(*data)));
    setText("dialog.maximumpacketsize", p.getMaximumPacketSize());
    setText("dialog.messageexpiryinterval", p.getMessageExpiryInterval());
    setText("dialog.receivemaximum", p.getReceiveMaximum());
    setText("dialog.serverkeepalive", p.getServerKeepAlive());
    setText("dialog.serverreference", p.getServerReference());
    setText("dialog.sessionexpiryinterval", p.getSessionExpiryInterval());
    setText("dialog.topicalias", p.getTopicAlias());
    setText("dialog.topicaliasmaximum", p.getTopicAliasMaximum());
    setText("dialog.willdelayinterval", p.getWillDelayInterval());
    // A publication carries its identifiers as a list; the single form belongs to a subscribe.
    QStringList ids;
    // The identifiers 3 and 7 are shown as "[3, 7]". An empty list gives "[]", so this row is
    // written on each load with properties.
    for (const quint32 id : p.getSubscriptionIdentifiers())
        ids << QString::number(id);
    setText("dialog.subscriptionidentifiers",
            std::optional<QString>(QStringLiteral("[%1]").arg(ids.join(QStringLiteral(", ")))));
    // The level doubles as the entry position, and there are entries for 0 to 2 only. A missing or
    // larger value leaves the selection alone.
    if (const auto qos = p.getMaximumQoS(); qos && *qos <= 2)
        select("dialog.maximumqos", int(*qos));
    select("dialog.payloadformat", p.getPayloadFormat() ? trueIndex : falseIndex);
    select("dialog.retainavailable", p.isRetainAvailable() ? trueIndex : falseIndex);
    select("dialog.sharedsubscriptionavailable", p.isSharedSubscriptionAvailable() ? trueIndex : falseIndex);
    select("dialog.subscriptionidentifiersavailable", p.isSubscriptionIdentifiersAvailable() ? trueIndex : falseIndex);
    select("dialog.wildcardsubscriptionsavailable", p.isWildcardSubscriptionsAvailable() ? trueIndex : falseIndex);
}

// Text rows are searched first, then choice rows; the hashes return null for a key they lack. An
// unknown key therefore gives an empty string, just as an empty text field does.
QString MessagePropertyPanel::shownValue(const QString& key) const {
    if (const QLineEdit* field = fields_.value(key))
        return field->text();
    if (const MyJComboBox* box = choices_.value(key))
        return box->currentText();
    return {};
}

// One unlocked control is enough for true. A box counts as unlocked if it lacks either the
// read-only state or the no-focus policy, as both are needed to keep the keyboard from changing
// it.
bool MessagePropertyPanel::isEditable() const {
    for (const QLineEdit* field : fields_)
        if (!field->isReadOnly())
            return true;
    for (const MyJComboBox* box : choices_)
        if (!box->isReadOnly() || box->focusPolicy() != Qt::NoFocus)
            return true;
    return false;
}
