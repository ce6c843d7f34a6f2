/*
 * Keeps a payload's bytes beside the text shown for them and decides which of the two is handed
 * back. Loading stores and decodes the bytes while change watching is off; later changes to the
 * document set the edited flag, and only then does getMessageData compare the shown lines with the
 * loaded ones and encode if they differ. createTextArea must run before the methods that touch the
 * text, as they use the pointer it sets without a check.
 */
#include "panels/msgdata/MsgPanelAbstract.h"

#include "preferences/UserPreferences.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"
#include "utils/handlers/IO.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/PayloadLines.h"
#include "utils/handlers/PayloadText.h"
#include "utils/handlers/StandardBoxes.h"

#include <QFileInfo>
#include <QGridLayout>

MsgPanelAbstract::MsgPanelAbstract(NotifyDirty notifyDirty, LanguageBundle::Ptr labels, QWidget* parent)
    : QWidget(parent), notifyDirty_(std::move(notifyDirty)), labels_(std::move(labels)) {}

void MsgPanelAbstract::createTextArea(bool showLineNumbers, bool withPopup, const QString& logName) {
    logName_ = logName;
    mjpJTA_ = new MyJPanelForJTA(false, showLineNumbers, true, labels_, UserPreferences::MAIN_CLASS, this);
    // The text-area panel brings its own popup menu; the JSON view takes it away again.
    if (!withPopup)
        mjpJTA_->getMyJTA()->setContextMenuPolicy(Qt::NoContextMenu);
    mjpJTA_->setMinimumSize(500, 400);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mjpJTA_, 0, 0);
    layout->setRowStretch(0, 100);
    // The signal also fires when code sets the text, so textChanged relies on watchFields_ to tell
    // loading from typing.
    connect(mjpJTA_->getMyJTA()->document(), &QTextDocument::contentsChange, this,
            [this](int, int, int) { textChanged(); });
    mjpJTA_->setFileLoader([this](const QString& path) { return loadPayloadFile(path); });
    // getMessageData is virtual, so a subclass's override would also decide which bytes are handed
    // over here.
    mjpJTA_->setFileBytes([this] { return getMessageData(); });
}

void MsgPanelAbstract::textChanged() {
    if (!watchFields_)
        return;
    dirty_ = true;
    edited_ = true;
    if (notifyDirty_)
        notifyDirty_();
}

void MsgPanelAbstract::setMessageData(const QByteArray& bytes) {
    watchFields_ = false;
    original_ = bytes;
    // Must be set before toText below, and it is kept because getMessageData decodes original_
    // again in the same way for its comparison.
    originalUtf8_ = PayloadText::isUtf8(bytes);
    edited_ = false;
    MyJTextArea* area = mjpJTA_->getMyJTA();
    area->setText(PayloadText::toText(bytes, originalUtf8_));
    area->setCaretPosition(0);
    // Loading is no edit: Undo starts from the payload as it arrived.
    area->myDiscardAllEdits();
    watchFields_ = true;
}

void MsgPanelAbstract::replaceMessageData(const QByteArray& bytes) {
    setMessageData(bytes);
    // With watching off, setMessageData tells nobody, so the change is marked and announced here.
    // edited_ stays false, which is why the exact bytes are returned.
    dirty_ = true;
    if (notifyDirty_)
        notifyDirty_();
}

QByteArray MsgPanelAbstract::getMessageData() const {
    if (!edited_)
        return original_;
    // edited_ stays true after typing a letter and deleting it again, so the lines are compared
    // too: if they match, the original bytes go back without being encoded.
    const QList<PayloadLines::Line> lines = PayloadLines::split(PayloadText::toText(original_, originalUtf8_));
    const QStringList shown = mjpJTA_->getMyJTA()->getLines();
    if (PayloadLines::same(lines, shown))
        return original_;
    return PayloadText::toBytes(PayloadLines::rejoin(lines, shown), originalUtf8_);
}

void MsgPanelAbstract::setDefaultValues() {
    mjpJTA_->getMyJTA()->setText(QString());
    mjpJTA_->getMyJTA()->setCaretPosition(0);
    original_.clear();
    // An empty payload counts as UTF-8, so that is the encoding asked for when text is typed into
    // a new message.
    originalUtf8_ = true;
    // A new message starts here: what is typed next is its payload.
    watchFields_ = true;
}

bool MsgPanelAbstract::loadPayloadFile(const QString& path) {
    const QFileInfo info(path);
    // The size is checked before reading, so an oversized file is not pulled into memory:
    // 268435455 bytes pass, 268435456 do not. A path that is no regular file skips this test and
    // goes on to readFile.
    if (info.isFile() && info.size() > MAX_PAYLOAD) {
        showError(labels_->format(QStringLiteral("popup.filetoolargeformessage"),
                                  {path, QString::number(info.size()), QString::number(MAX_PAYLOAD)}));
        return false;
    }
    QByteArray bytes;
    // The payload is replaced only after the read succeeded, so a failure leaves the current text
    // and bytes as they were.
    try {
        bytes = IO::readFile(path);
    } catch (const std::exception& e) {
        showError(QStringLiteral("readFile: Exception: ") + QString::fromUtf8(e.what()));
        return false;
    }
    replaceMessageData(bytes);
    return true;
}

void MsgPanelAbstract::showError(const QString& text) {
    Logger::log(logName_, QStringLiteral("showError"), QStringLiteral("Error: ") + text);
    ShowMessageDialog(window(), text, labels_->getString(QStringLiteral("popup.error")), StandardBoxes::ERROR_MESSAGE,
                      nullptr);
}

void MsgPanelAbstract::setWrapText(bool on) {
    mjpJTA_->setLineWrap(on);
}

// The text area counts its own loading as a change, so only edits made while watching count here.
bool MsgPanelAbstract::isDirty() const {
    return dirty_;
}

void MsgPanelAbstract::actionPerformed(const ActionEvent& event) {
    Logger::log(logName_, QStringLiteral("actionPerformed"), QStringLiteral("actionCmd=") + event.getActionCommand());
    mjpJTA_->actionPerformed(event);
}
