/*
 * Builds the TLS page of a broker profile, fills it from a profile and gives the values back
 * through getters. The constructor appends each switchable group of widgets to rows_, and kEnabled
 * tells per kind of TLS which of these rows are usable, so both must keep the same order. A change
 * in either the on/off box or the kind box leads to setFieldsForTypeOfSSL or disableAll, which
 * switch widgets without touching their contents. The browse buttons share one callback object
 * that carries the field to fill, and validInput asks for entries only while TLS is on.
 */
#include "dialogs/SSLBPPanel.h"

#include "objects/BrokerProfileObject.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/handlers/Logger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

// Writes the approved file into the field the chooser was opened for.
class SSLBPPanel::BrowseCallback : public ActionListener {
public:
    // The page owns this object through browseCallback_, so a plain pointer back to the page is
    // enough.
    explicit BrowseCallback(SSLBPPanel* page) : page_(page) {}
    // Becomes null by itself if the line edit is destroyed.
    QPointer<QLineEdit> field;
    void actionPerformed(const ActionEvent&) override {
        // Both the field and the chooser are guarded pointers, so an answer that comes after
        // either is gone changes nothing.
        if (field && page_->sfcd)
            field->setText(page_->sfcd->getSelectedFile());
    }

private:
    SSLBPPanel* page_;
};

namespace {
// The values are the indexes of the entries in _typeOfSSL_CB and of the first dimension of
// kEnabled. A new kind needs an entry at the same position in all three places, and the upper
// bound 4 used further down must grow with it.
enum Kind { SERVER_ONLY, CA_FILE, TRUSTED_STORE, SELF_SIGNED, STORE_WITH_SELF_SIGNED };
// Rows in the order of rows_: PEM, CA file, personal file, trusted store, its password, personal store,
// its password, key-pair password; per kind which of them are usable.
const bool kEnabled[5][8] = {
    {false, false, false, false, false, false, false, false}, {false, true, false, false, false, false, false, false},
    {false, false, false, true, true, false, false, false},   {true, true, true, false, false, true, true, false},
    {true, false, false, true, true, true, true, true},
};
} // namespace

// The order of the rows on screen is the order of the add calls below, and the order of the append
// calls to rows_ must match the columns of kEnabled.
SSLBPPanel::SSLBPPanel(QWidget* parent, ActionListener* dialog, const LanguageBundle::Ptr& labels)
    : BrokerProfilePage(parent, dialog, labels, QStringLiteral("dialog.ssltls")),
      browseCallback_(std::make_unique<BrowseCallback>(this)) {
    // Yes is index 0 and no is index 1; the change handler, the getters and setBrokerProfileValues
    // all rely on that.
    const QStringList yesNo{text("button.yes"), text("button.no")};
    _enableSSL = new MyJComboBox(yesNo, nullptr, 1, QSize(60, 25));
    addRow(QStringLiteral("cb.enablessltls"), _enableSSL);
    addGap();
    addSeparator(QStringLiteral("dialog.typeofssltls"));
    _typeOfSSL_CB =
        new MyJComboBox({text("ssl.type.serveronly"), text("ssl.type.cacertificateonly"), text("ssl.type.trustedstore"),
                         text("ssl.type.selfsigned"), text("ssl.type.trustedstorewithselfsigned")},
                        nullptr, 0, QSize(340, 25));
    addWide(_typeOfSSL_CB);
    addGap();
    _protocol_CB = new MyJComboBox(BrokerProfileObject::PROTOCOL_SSL_TLS, nullptr,
                                   BrokerProfileObject::DEFAULT_PROTOCOL_INDEX, QSize(90, 25));
    _pemFormat = new MyJComboBox(yesNo, nullptr, 1, QSize(60, 25));
    pemFormattedLabel = new QLabel(this->labels->getLabel(QLatin1String("cb.pemformatted")) + u' ');
    auto* protocolRow = new QHBoxLayout;
    protocolRow->addWidget(_protocol_CB);
    protocolRow->addSpacing(20);
    protocolRow->addWidget(pemFormattedLabel);
    protocolRow->addWidget(_pemFormat);
    protocolRow->addStretch(1);
    procotolLabel = addRow(QStringLiteral("dialog.protocol"), protocolRow);
    addGap();
    // Must be the first entry, as column 0 of kEnabled stands for the PEM row. The protocol row is
    // left out because it depends on TLS being on and not on the kind.
    rows_.append({pemFormattedLabel, _pemFormat, nullptr});

    // The button is taken by reference so that the member is set here, while the field must exist
    // before the call. A null separatorKey leaves out the heading.
    auto fileRow = [this](const char* separatorKey, const char* labelKey, QLineEdit* field, QPushButton*& button) {
        if (separatorKey)
            addSeparator(QLatin1String(separatorKey));
        button = browseButton(field);
        rows_.append({addRow(QLatin1String(labelKey), fieldWithBrowse(field, button)), field, button});
    };
    // Makes the field itself, so it takes the member by reference. The null button tells enable
    // that the row has nothing to browse for.
    auto passwordRow = [this](QLineEdit*& field) {
        field = new QLineEdit;
        field->setEchoMode(QLineEdit::Password);
        setColumns(field, 10);
        rows_.append({addRow(QStringLiteral("pane.password"), field), field, nullptr});
    };
    _caCertificateFile = fileField();
    fileRow("lbl.cacertificate", "menu.file", _caCertificateFile, cacfBrowseButton);
    _personalCertFile = fileField();
    fileRow("lbl.personalcertificate", "menu.file", _personalCertFile, pfBrowseButton);
    _trustedStore = fileField();
    fileRow("dialog.trustedcertstore", "dialog.storename", _trustedStore, tsBrowseButton);
    passwordRow(_trustedStorePasswd);
    _personalCertStore = fileField();
    fileRow("dialog.personalcertstore", "dialog.storename", _personalCertStore, psBrowseButton);
    passwordRow(_personalCertStorePasswd);
    addSeparator(QStringLiteral("lbl.personalkeypairpwd"));
    passwordRow(_personalKeyPairPsswd);
    finishRows();

    // The handlers are connected after all rows exist, so they never meet a half-filled rows_.
    connect(_enableSSL, &QComboBox::currentIndexChanged, this,
            [this](int index) { index == 0 ? setFieldsForTypeOfSSL() : disableAll(); });
    // With TLS off, a new kind is only remembered; without the check it would make fields usable
    // on a page that is switched off.
    connect(_typeOfSSL_CB, &QComboBox::currentIndexChanged, this, [this] {
        if (_enableSSL->currentIndex() == 0)
            setFieldsForTypeOfSSL();
    });
    // No change signal has reached the handlers at this point, so the starting state, with TLS
    // off, is set directly.
    disableAll();
}

// Defined here because the unique_ptr needs the complete BrowseCallback type to delete it, and the
// header only declares that class.
SSLBPPanel::~SSLBPPanel() = default;

QLineEdit* SSLBPPanel::fileField() {
    auto* field = new QLineEdit;
    setColumns(field, 37);
    return field;
}

QPushButton* SSLBPPanel::browseButton(QLineEdit* field) {
    auto* button = new QPushButton(text("button.browse"));
    // As wide as its text asks for at the font in use, in every language.
    button->setFixedHeight(25);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(button, &QPushButton::clicked, this, [this, field] { browse(field); });
    return button;
}

QHBoxLayout* SSLBPPanel::fieldWithBrowse(QLineEdit* field, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}

void SSLBPPanel::enable(const Row& row, bool on) {
    row.label->setEnabled(on);
    row.widget->setEnabled(on);
    if (row.browse)
        row.browse->setEnabled(on);
}

// Leaves _enableSSL alone, since the user needs it to switch TLS on again.
void SSLBPPanel::disableAll() {
    _typeOfSSL_CB->setEnabled(false);
    procotolLabel->setEnabled(false);
    _protocol_CB->setEnabled(false);
    for (const Row& row : rows_)
        enable(row, false);
}

// Starts from everything disabled, so nothing stays usable from the kind chosen before. With kind
// 1 (CA_FILE), for example, only column 1 is true, and just the CA file row comes back with its
// label, field and button.
void SSLBPPanel::setFieldsForTypeOfSSL() {
    disableAll();
    _typeOfSSL_CB->setEnabled(true);
    procotolLabel->setEnabled(true);
    _protocol_CB->setEnabled(true);
    const int kind = _typeOfSSL_CB->currentIndex();
    // Keeps the index inside the five lines of kEnabled. A combo box without a selection reports
    // -1, and the rows then stay disabled.
    if (kind < 0 || kind > 4) {
        Logger::log(QStringLiteral("error with _typeOfSSL_CB"));
        return;
    }
    // rows_ may hold at most 8 entries, the width of kEnabled; the constructor adds exactly 8.
    for (int i = 0; i < rows_.size(); ++i)
        enable(rows_[i], kEnabled[kind][i]);
}

void SSLBPPanel::browse(QLineEdit* field) {
    // The target is set before the chooser is made, so that the answer lands in the field whose
    // button was clicked.
    browseCallback_->field = field;
    sfcd = new ShowFileChooserDialog(parent_, browseCallback_.get());
    sfcd->setSelectedFile(field->text().trimmed());
}

void SSLBPPanel::setBrokerProfileValues(const BrokerProfileObject& p) {
    _enableSSL->setCurrentIndex(p.enableSSL ? 0 : 1);
    // A stored kind outside the list is pulled to the nearest end: -1 becomes 0 and 7 becomes 4.
    _typeOfSSL_CB->setCurrentIndex(qBound(0, p.typeOfSSL, 4));
    // indexOf gives -1 for a protocol name that is not in the list, and the default entry is
    // chosen instead.
    const int protocol = BrokerProfileObject::PROTOCOL_SSL_TLS.indexOf(p.protocol);
    _protocol_CB->setCurrentIndex(protocol >= 0 ? protocol : BrokerProfileObject::DEFAULT_PROTOCOL_INDEX);
    _pemFormat->setCurrentIndex(p.pemFormatted ? 0 : 1);
    _caCertificateFile->setText(p.caCertificateFile);
    _personalCertFile->setText(p.personalCertificateFile);
    _trustedStore->setText(p.trustedCertStore);
    _trustedStorePasswd->setText(p.trustedCertStorePwd);
    _personalCertStore->setText(p.personalCertStore);
    _personalCertStorePasswd->setText(p.personalCertStorePwd);
    _personalKeyPairPsswd->setText(p.personalKeyPairPwd);
    // Called directly because currentIndexChanged is silent when the new index equals the old one,
    // so the handlers may not have run.
    p.enableSSL ? setFieldsForTypeOfSSL() : disableAll();
}

// A field with nothing but spaces counts as empty. The result of warn is passed on as the answer
// of the check.
bool SSLBPPanel::required(QLineEdit* field, const char* captionKey) {
    if (!field->text().trimmed().isEmpty())
        return true;
    return warn(labels->format(QStringLiteral("popup.sslfilerequired"), {text(captionKey)}));
}

// The && chains stop at the first missing entry, so the user gets one message at a time. Passwords
// are not asked for, whatever the kind.
bool SSLBPPanel::validInput() {
    if (!getEnableSSL())
        return true;
    switch (getTypeOfSSL()) {
    case CA_FILE:
        return required(_caCertificateFile, "lbl.cacertificate");
    case TRUSTED_STORE:
        return required(_trustedStore, "dialog.trustedcertstore");
    case SELF_SIGNED:
        return required(_caCertificateFile, "lbl.cacertificate") &&
               required(_personalCertFile, "lbl.personalcertificate") &&
               required(_personalCertStore, "dialog.personalcertstore");
    case STORE_WITH_SELF_SIGNED:
        return required(_trustedStore, "dialog.trustedcertstore") &&
               required(_personalCertStore, "dialog.personalcertstore");
    // Server-only needs no file, and an index of -1 ends here too.
    default:
        return true;
    }
}

bool SSLBPPanel::getEnableSSL() const {
    return _enableSSL->currentIndex() == 0;
}
int SSLBPPanel::getTypeOfSSL() const {
    return _typeOfSSL_CB->currentIndex();
}
// value returns an empty string when the index is outside the list, as with no selection.
QString SSLBPPanel::getProtocol() const {
    return BrokerProfileObject::PROTOCOL_SSL_TLS.value(_protocol_CB->currentIndex());
}
bool SSLBPPanel::isPEMFormat() const {
    return _pemFormat->currentIndex() == 0;
}
QString SSLBPPanel::getCACertificateFile() const {
    return _caCertificateFile->text().trimmed();
}
QString SSLBPPanel::getPersonalCertificateFile() const {
    return _personalCertFile->text().trimmed();
}
QString SSLBPPanel::getTrustedStore() const {
    return _trustedStore->text().trimmed();
}
QString SSLBPPanel::getPersonalCertificateStore() const {
    return _personalCertStore->text().trimmed();
}
// Passwords are returned exactly as typed, unlike the paths above, because a space at either end
// may belong to them.
QString SSLBPPanel::getTrustedStorePasswd() const {
    return _trustedStorePasswd->text();
}
QString SSLBPPanel::getPersonalCertificateStorePasswd() const {
    return _personalCertStorePasswd->text();
}
QString SSLBPPanel::getPersonalKeyPairPsswd() const {
    return _personalKeyPairPsswd->text();
}
