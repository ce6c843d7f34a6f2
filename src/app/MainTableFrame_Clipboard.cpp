// The clipboard the topic views share: copied messages stay in the window with their bytes; their
// payload texts go to the system clipboard for other programs.
#include "app/MainTableFrame.h"

#include "mqtt/hdrs/MyMqttMessage.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void MainTableFrame::setclipboard(const MessageList& messages, const QString& text) {
    pasteBuffer = messages;
    hasPasteBuffer_ = true;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Any later change of the clipboard, by this program or another, ends the window's ownership.
    if (!watchingClipboard_) {
        watchingClipboard_ = true;
        connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard && ownsClipboardText_) {
                ownsClipboardText_ = false;
                lostOwnership();
            }
        });
    }
    ownsClipboardText_ = false;
    clipboard->setText(text, QClipboard::Clipboard);
    ownsClipboardText_ = true;
}

std::optional<QString> MainTableFrame::getClipboard() {
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    auto warn = [this](const QString& text) {
        StandardBoxes::showMessage(
            {this, text, labels->getString("popup.warning"), StandardBoxes::WARNING_MESSAGE, nullptr, 0});
    };
    if (!contents || contents->formats().isEmpty() || (contents->hasText() && contents->text().isEmpty())) {
        warn(labels->getString("popup.emptyclipboard"));
        return std::nullopt;
    }
    if (!contents->hasText()) {
        warn(labels->getString("popup.invalidclipboardformat") + QLatin1Char(' ') + QStringLiteral("text/plain"));
        return std::nullopt;
    }
    return contents->text();
}

// The copied messages stay: a later paste still publishes them.
void MainTableFrame::lostOwnership() {
    Logger::log(QStringLiteral("lostOwnership()"));
}
