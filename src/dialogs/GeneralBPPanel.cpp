/*
 * Builds the general page of a broker profile, loads a profile into its fields, checks the input
 * and hands the values back. The constructor sets defaults, and setBrokerProfileValues()
 * overwrites them and builds the icon bar. validInput() should pass before the numeric getters are
 * used, since these do no checking of their own. The time zone box and zones_ run in parallel,
 * index for index, and zoneIndex() keeps them so. Page and icon bar share _iconName: loading a
 * profile sets it, and a click on an icon changes it.
 */
#include "dialogs/GeneralBPPanel.h"

#include "images/Anchor.h"
#include "images/BrokerIcons.h"
#include "objects/BrokerProfileObject.h"
#include "objects/TolvexConstants.h"
#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/gui/buttonbar/GreenishButtonBarUI.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SystemUtils.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>

GeneralBPPanel::GeneralBPPanel(QWidget* parent, ActionListener* dialog, const LanguageBundle::Ptr& labels)
    : BrokerProfilePage(parent, dialog, labels, QStringLiteral("tp.tabs.general")) {
    addSeparator(QStringLiteral("dialog.network"));
    _hostName = new QLineEdit;
    setColumns(_hostName, 35);
    addRow(QStringLiteral("dialog.hostname"), _hostName, 3);
    // The default MQTT port, which getPortNumber() also returns for an empty field.
    _portNumberStr = numericField(QStringLiteral("1883"), 6);
    addRow(QStringLiteral("dialog.port"), _portNumberStr);
    addGap();

    addSeparator(QStringLiteral("dialog.session"));
    // The order counts: index 0 means yes, both when a profile is loaded and in getCleanSession().
    _cleanSession = new MyJComboBox({text("button.yes"), text("button.no")}, nullptr, 0, QSize(80, 25));
    addRow(QStringLiteral("cb.cleansession"), _cleanSession);
    _mqttVersion_CB = new MyJComboBox({}, nullptr, QSize(80, 25));
    // Each entry carries its protocol value as item data, so getMQTTVersion() does not depend on
    // the shown text. Box indexes equal the indexes of the constant arrays.
    _mqttVersion_CB->addItem(text("lbl.default"), TolvexConstants::MQTT_VERSION_VALUES[0]);
    for (int i = 1; i <= 3; ++i)
        _mqttVersion_CB->addItem(QLatin1String(TolvexConstants::MQTT_VERSION_STRING[i]),
                                 TolvexConstants::MQTT_VERSION_VALUES[i]);
    addRow(QStringLiteral("lbl.mqttversion"), _mqttVersion_CB);
    _clientId = new QLineEdit(defaultClientId());
    setColumns(_clientId, 35);
    addRow(QStringLiteral("lbl.clientid"), _clientId, 3);
    _appendNumToClientId = new QCheckBox(text("cb.appendnumbertoclientid"));
    _appendNumToClientId->setChecked(true);
    // A second row under the same key; its text is blanked so that the label does not appear
    // twice.
    addRow(QStringLiteral("lbl.clientid"), _appendNumToClientId, 3)->setText(QString());
    _connectionTimeoutStr = numericField(QStringLiteral("60"), 6);
    addRow(QStringLiteral("lbl.connectiontimeout"), _connectionTimeoutStr);
    _keepAliveIntervalStr = numericField(QStringLiteral("60"), 6);
    addRow(QStringLiteral("lbl.keepAliveInterval"), _keepAliveIntervalStr);
    addGap();

    _timeZone_CB = new MyJComboBox({}, nullptr, QSize(260, 25));
    // The box is filled in the order of this list, because zoneIndex() returns positions in the
    // list that are used as box indexes.
    zones_ = TimeZoneList::getTimeZoneList(text("lbl.utc"));
    for (const auto& zone : zones_)
        _timeZone_CB->addItem(zone.text, zone.id);
    const QString local = TimeZoneList::defaultZoneId();
    Logger::log(QStringLiteral("Local TimeZone=") + local);
    // zoneIndex() may insert an entry for the local zone, so the list and the box must both be
    // filled by now.
    _timeZone_CB->setCurrentIndex(zoneIndex(local));
    addRow(QStringLiteral("cb.timezone"), _timeZone_CB, 3);
    addGap();

    addSeparator(QStringLiteral("dialog.icon"));
    // Has no icons until setBrokerProfileValues() calls setContent(), since the button to check
    // depends on the profile.
    bbp = new ButtonBarPanel(this);
    auto* iconLabel = new QLabel(this->labels->getLabel(QLatin1String("dialog.brkricon")) + u' ');
    iconLabel->setTextFormat(Qt::PlainText);
    addWide(iconLabel);
    addWide(bbp);
    finishRows();
}

QString GeneralBPPanel::defaultClientId() const {
    // A generated id must leave room for the appended number.
    return (QStringLiteral("Tolvex_") + SystemUtils::getSystemUserName()).left(MAX_CLIENT_ID_WITH_NUMBER);
}

void GeneralBPPanel::setBrokerProfileValues(const BrokerProfileObject& p, bool create) {
    _hostName->setText(p.hostName);
    _portNumberStr->setText(QString::number(p.portNumber));
    _cleanSession->setCurrentIndex(p.cleanSession ? 0 : 1);
    for (int i = 1; i <= 3; ++i)
        if (_mqttVersion_CB->itemData(i).toInt() == p.mqttVersion)
            _mqttVersion_CB->setCurrentIndex(i);
    _clientId->setText(p.clientId);
    _appendNumToClientId->setChecked(p.appendNumToClientId);
    _connectionTimeoutStr->setText(QString::number(p.timeout));
    _keepAliveIntervalStr->setText(QString::number(p.keepAliveInterval));
    // A profile without a zone gives -1 and keeps the current selection, which at first is the
    // local zone.
    const int zone = p.timeZone.isEmpty() ? -1 : zoneIndex(p.timeZone);
    if (zone >= 0)
        _timeZone_CB->setCurrentIndex(zone);
    _iconName = p.iconName;
    // Must follow the line that sets _iconName, because the bar checks the button of that name.
    bbp->setContent();
    // For a new profile the cursor goes to the host name. The call waits for the event loop, and
    // with the field as its context it is dropped if the field is gone by then.
    if (create)
        QTimer::singleShot(0, _hostName, [this] { _hostName->setFocus(); });
}

// Returns the box index for a zone id and adds an entry when the id is valid but not listed. An
// invalid id gives the current index, or 0 when nothing is selected, so the result is not
// negative.
int GeneralBPPanel::zoneIndex(const QString& id) {
    int index = TimeZoneList::indexOf(zones_, id);
    if (index >= 0)
        return index;
    // A valid zone the platform does not list (the local "Etc/UTC", "Etc/GMT+3") gets an entry of its
    // own, so that it is stored by its own id and not by a neighbour's.
    if (!QTimeZone(id.toUtf8()).isValid())
        return std::max(0, _timeZone_CB->currentIndex());
    const TimeZoneList::Entry entry{TimeZoneList::entryText(text("lbl.utc"), id), id};
    // Finds the first entry whose text is not smaller than the new one, which relies on zones_
    // being sorted by text. With the texts "A" and "C", a new "B" gets index 1.
    index = int(std::lower_bound(zones_.begin(), zones_.end(), entry,
                                 [](const auto& a, const auto& b) { return a.text < b.text; }) -
                zones_.begin());
    // List and box take the entry at the same index; with only one of the two inserts, the zones
    // behind it would no longer match their entries.
    zones_.insert(index, entry);
    _timeZone_CB->insertItem(index, entry.text, entry.id);
    return index;
}

// toInt() reports failure for empty text, for other characters and for values beyond int. With the
// port limits, "70000" fails on the range and "99999999999" already on the conversion.
bool GeneralBPPanel::numberInRange(const QString& value, int low, int high) const {
    bool ok = false;
    const int n = value.toInt(&ok, 10);
    return ok && n >= low && n <= high;
}

// The checks follow the order of the fields, and the first one that fails ends the method with its
// warning.
bool GeneralBPPanel::validInput() {
    if (getHostName().isEmpty())
        return warn(text("popup.requiredhostname"));
    if (getPortNumberStr().isEmpty())
        return warn(text("popup.requiredportnumber"));
    if (!numberInRange(getPortNumberStr(), 1, 65535))
        return warn(text("popup.portnumberrange"));
    const int idLength = int(_clientId->text().trimmed().size());
    // The limit depends on the check box: an id of 20 characters passes when no number is appended
    // (23) and is refused when one is (17).
    if (idLength > (getAppendNumToClientId() ? MAX_CLIENT_ID_WITH_NUMBER : MAX_CLIENT_ID))
        return warn(text("cb.clientidexceeded23chars"));
    const QString timeout = _connectionTimeoutStr->text().trimmed();
    // Unlike the port, this field may be empty; getConnectionTimeout() then returns 60.
    if (!timeout.isEmpty() && !numberInRange(timeout, 0, 32767))
        return warn(text("popup.timeoutnumeric"));
    const QString keepAlive = _keepAliveIntervalStr->text().trimmed();
    // MQTT sends the keep alive time as a 16-bit number of seconds, hence the upper limit.
    if (!keepAlive.isEmpty() && !numberInRange(keepAlive, 0, 65535))
        return warn(text("popup.keepalivenumeric"));
    return true;
}

// The substitute is for empty text only; other text that is not a number gives 0, which
// validInput() has to catch beforehand.
int GeneralBPPanel::decimalOr(const QString& value, int empty) {
    return value.isEmpty() ? empty : value.toInt(nullptr, 10);
}

QString GeneralBPPanel::getHostName() const {
    return _hostName->text().trimmed();
}
QString GeneralBPPanel::getPortNumberStr() const {
    return _portNumberStr->text().trimmed();
}
int GeneralBPPanel::getPortNumber() const {
    return decimalOr(getPortNumberStr(), 1883);
}
bool GeneralBPPanel::getCleanSession() const {
    return _cleanSession->currentIndex() == 0;
}
int GeneralBPPanel::getMQTTVersion() const {
    return _mqttVersion_CB->currentData().toInt();
}
bool GeneralBPPanel::getAppendNumToClientId() const {
    return _appendNumToClientId->isChecked();
}
int GeneralBPPanel::getConnectionTimeout() const {
    return decimalOr(_connectionTimeoutStr->text().trimmed(), 60);
}
int GeneralBPPanel::getKeepAliveInterval() const {
    return decimalOr(_keepAliveIntervalStr->text().trimmed(), 60);
}

QString GeneralBPPanel::getClientId() const {
    const QString id = _clientId->text().trimmed();
    // An empty field falls back to the generated id, so the result is not empty.
    return id.isEmpty() ? defaultClientId() : id;
}

QString GeneralBPPanel::getTimeZone() const {
    const QString id = _timeZone_CB->currentData().toString();
    // With no entry selected the item data is empty, and the local zone is returned.
    if (id.isEmpty()) {
        const QString local = TimeZoneList::defaultZoneId();
        Logger::log(QStringLiteral("Cannot find selected TimeZone, using TimeZone=") + local);
        return local;
    }
    return id;
}

GeneralBPPanel::ButtonBarPanel::ButtonBarPanel(GeneralBPPanel* page) : page_(page) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(10);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The horizontal scroll bar is permanently shown, so its height is added: a bar 16 high gives
    // 74 in all.
    setFixedHeight(58 + horizontalScrollBar()->sizeHint().height());
}

// Builds a fresh bar on each call. The group belongs to this panel and is deleted by hand; the
// former buttons go with their holder when setWidget() replaces it.
void GeneralBPPanel::ButtonBarPanel::setContent() {
    Logger::log(QStringLiteral("Run with Broker Icon file."));
    auto* bar = new ButtonBar(Qt::Horizontal);
    bar->setUI(GreenishButtonBarUI::createUI(bar));
    delete group_;
    group_ = new QButtonGroup(this);
    group_->setObjectName(QStringLiteral("dialog.brkricon"));
    QStringList names = BrokerIcons::icons;
    if (layoutDirection() == Qt::RightToLeft)
        std::reverse(names.begin(), names.end());
    for (const QString& name : names) {
        auto* button = new ButtonBarButton(QString(), Anchor::getIcon(BrokerIcons::imagePath(name)));
        button->setCheckable(true);
        button->setToolTip(name);
        button->setProperty("iconName", name);
        bar->add(button);
        group_->addButton(button);
        // While no button is checked, the current one is, so the first serves as fallback. A later
        // match by name takes over, because the group is exclusive. setChecked() does not emit
        // clicked, so _iconName stays untouched here.
        if (name.compare(page_->_iconName, Qt::CaseInsensitive) == 0 || !group_->checkedButton())
            button->setChecked(true);
        QObject::connect(button, &QAbstractButton::clicked, this, [this, name] {
            Logger::log(QStringLiteral("actionPerformed - showIt getActionCommand=") + name + QLatin1Char(' '));
            page_->_iconName = name.trimmed();
        });
    }
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(bar);
    // The stretch takes up the spare width, so the icons stay together at the leading edge.
    row->addStretch(1);
    toolbar = bar;
    // Called once the layout is in place, as QScrollArea requires; the scroll area takes ownership
    // of the holder.
    setWidget(holder);
}
