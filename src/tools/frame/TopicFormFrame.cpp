/*
 * Holds the profile and topic a form tool works on and keeps the form's controls and title in step
 * with them. The tool lays out the widgets from the create methods and reports a choice through
 * setChoice(), from where setIdle() and idleChanged() switch the controls and rewrite the title.
 */
#include "tools/frame/TopicFormFrame.h"

#include "db/BrokerInfoDB.h"
#include "tools/frame/FormKeys.h"
#include "utils/handlers/Logger.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TopicFormFrame::TopicFormFrame(int instance, const char* className, const char* titleKey, const char* titleCode)
    : MQTTToolFrame(instance, className, Family::Form), biDB(std::make_unique<BrokerInfoDB>()) {
    baseTitle_ = text(titleKey) + QStringLiteral(" [") + QLatin1String(titleCode) + QString::number(instance) + ']';
    // A store that fails to open is logged and shown, and the window is still built.
    try {
        biDB->openDB();
    } catch (const std::exception& e) {
        Logger::log(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        showError(QString::fromUtf8(e.what()));
    }
    setTitle(baseTitle_);
    addCommand({SelectCmd, "button.select", "images/16/opentopic.png", "images/16/opentopic.png", 0, false, false,
                [this](const ActionEvent&) {
                    // The topic line stays enabled during a run, so Enter on it still sends
                    // Select; this check ignores it.
                    if (!isRunning())
                        handleSelectButton();
                }});
}

TopicFormFrame::~TopicFormFrame() = default;

// The form's buttons are all measured against this one list, which gives them equal widths.
QStringList TopicFormFrame::buttonKeys() const {
    return {"button.select", "button.start", "button.stop", "button.close"};
}

QLabel* TopicFormFrame::topicCaption() const {
    auto* caption = new QLabel(text("dialog.topicatbroker") + ' ');
    caption->setTextFormat(Qt::PlainText);
    return caption;
}

QLineEdit* TopicFormFrame::createTopicAndBrkr() {
    topicAndBrkr_ = new QLineEdit;
    topicAndBrkr_->setReadOnly(true);
    topicAndBrkr_->setMinimumWidth(topicAndBrkr_->fontMetrics().averageCharWidth() * 45 + 12);
    return topicAndBrkr_;
}

QPushButton* TopicFormFrame::createSelectButton() {
    selectButton_ = formButton(SelectCmd, buttonKeys());
    return selectButton_;
}

QVBoxLayout* TopicFormFrame::createButtonColumn() {
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(formButton(StartCmd, buttonKeys()));
    buttons->addWidget(formButton(StopCmd, buttonKeys()));
    closeButton_ = formButton(CloseCmd, buttonKeys());
    buttons->addWidget(closeButton_);
    // Start stays off until setChoice() calls setIdle(true).
    startButton()->setEnabled(false);
    stopButton()->setEnabled(false);
    return buttons;
}

void TopicFormFrame::watchFormKeys() {
    auto* keys = new FormKeys(this, this);
    // Watching the window itself catches Escape when the focused widget leaves the key unhandled
    // and it travels up to its parents.
    keys->watch(this);
    keys->watch(topicAndBrkr_, QLatin1String(SelectCmd));
    keys->watch(selectButton_, QLatin1String(SelectCmd));
    keys->watch(startButton(), QLatin1String(StartCmd));
    keys->watch(stopButton(), QLatin1String(StopCmd));
    keys->watch(closeButton_, QLatin1String(CloseCmd));
}

void TopicFormFrame::setChoice(const BrokerProfileObject& profile, const OpenTopicAttributes& topic) {
    // Both values must be set before setIdle(), which leads to updateTitle() and reads them there.
    bpo = profile;
    ota = topic;
    topicAndBrkr_->setText(topic.getTopicString() + QStringLiteral(" @ ") + profile.brkrProfileName);
    topicAndBrkr_->setCursorPosition(0);
    setIdle(true);
}

void TopicFormFrame::updateTitle() {
    // Starts from the base title each time, so a new choice replaces the old one and is not
    // appended to it.
    QString title = baseTitle_;
    if (hasChoice())
        title += QStringLiteral(" - ") +
                 labels->format(QStringLiteral("jframe.topiconbroker"), {ota->getTopicString(), bpo->brkrProfileName});
    setTitle(title);
}

// Unlike setIdle(), this does not check for null: the menus, Select and Close must exist before
// the first state change.
void TopicFormFrame::idleChanged(bool idle) {
    selectButton_->setEnabled(idle);
    closeButton_->setEnabled(idle);
    closeMenuItem()->setEnabled(idle);
    updateTitle();
}

void TopicFormFrame::releaseTool() {
    if (biDB) {
        // From here on store() returns null.
        biDB->closeDB();
        biDB.reset();
    }
}
