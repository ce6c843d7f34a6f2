/*
 * Asks for a destination topic in two steps: OK checks the text and opens a yes/no question, and a
 * Yes there hides the dialog and sends the event. The answer comes in through PopupResponse, a
 * separate listener, so it does not mix with the button events in actionPerformed(). The topic
 * stays in its field, where the listener reads it with getTopicString().
 */
#include "dialogs/ForwardMessageToTopicDialog.h"
#include "mqtt/hdrs/TopicFilterCheck.h"

#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Passes the answer to the confirmation question on to confirmAnswered(). The plain pointer is
// enough, because the dialog owns this listener through popupResponse_.
class ForwardMessageToTopicDialog::PopupResponse : public ActionListener {
public:
    explicit PopupResponse(ForwardMessageToTopicDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override { d_->confirmAnswered(); }

private:
    ForwardMessageToTopicDialog* d_;
};

ForwardMessageToTopicDialog::ForwardMessageToTopicDialog(QWidget* owner, const QString& title)
    : BulkDialog(owner, title, "dialog.forwardqtitle"), popupResponse_(new PopupResponse(this)) {
    // Measured over both texts, so that OK and Cancel come out equally large.
    const QSize size = buttonSize({"button.ok", "button.cancel"});

    QGroupBox* topicPane = titledGroup("dialog.destinationtopicname");
    auto* topicGrid = new QVBoxLayout(topicPane);
    topicStringLabel = new QLabel(labels->getLabel("dialog.topicname") + u' ');
    topicStringLabel->setTextFormat(Qt::PlainText);
    topicString = new QLineEdit;
    topicString->setObjectName(QStringLiteral("dialog.topicname"));
    BulkDialog::setColumns(topicString, 60);
    topicGrid->addWidget(topicStringLabel, 0, Qt::AlignLeading);
    topicGrid->addWidget(topicString);

    okButton = new MyJButtonWithImage(labels->getString("button.ok"), this, "images/16/dialog-apply.png", size, true,
                                      CmdsConstants::Ok);
    cancelButton = new MyJButtonWithImage(labels->getString("button.cancel"), this, "images/16/dialog-disable.png",
                                          size, true, CmdsConstants::Cancel);
    okButton->setObjectName(QStringLiteral("Ok"));
    cancelButton->setObjectName(QStringLiteral("Cancel"));
    auto* buttons = new DialogButtonRow;
    buttons->add(okButton, DialogButtonRow::AcceptRole);
    buttons->add(cancelButton, DialogButtonRow::RejectRole);

    auto* grid = new QGridLayout(this);
    grid->addWidget(topicPane, 0, 0, 1, 2);
    grid->addWidget(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    // Enter in the topic field works like OK; on Cancel it closes the dialog instead of
    // confirming.
    installKeys([this](QObject* watched) {
        if (watched == cancelButton)
            dialogCleanUp();
        else if (watched == topicString || watched == okButton)
            handleOkButton();
    })->watch({topicString, okButton, cancelButton});
    finishLayout();
}

// Defined here and not in the header, where ShowConfirmDialog is only declared: unique_ptr needs
// the complete type to delete it.
ForwardMessageToTopicDialog::~ForwardMessageToTopicDialog() = default;

void ForwardMessageToTopicDialog::setTopicString(const QString& topic) {
    topicString->setText(topic);
}

QString ForwardMessageToTopicDialog::getTopicString() const {
    return topicString->text();
}

void ForwardMessageToTopicDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSource() == okButton)
        handleOkButton();
    else if (event.getSource() == cancelButton)
        dialogCleanUp();
}

// Trims only for the check, the field keeps its text. A text of blanks gives the "no topic"
// message, "a/+" the filter message, and "a/b" an empty string, which means accepted.
QString ForwardMessageToTopicDialog::destinationError(const QString& topic) const {
    const QString trimmed = topic.trimmed();
    if (trimmed.isEmpty())
        return labels->getString("popup.forwardnotopic");
    if (TopicFilterCheck::hasWildcard(trimmed))
        return labels->format("popup.forwardtofilter", {trimmed});
    return {};
}

void ForwardMessageToTopicDialog::handleOkButton() {
    const QString error = destinationError(getTopicString());
    // A refusal leaves the dialog open with the text in place, so it can be corrected.
    if (!error.isEmpty()) {
        ShowMessageDialog(this, error, labels->getString("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr);
        return;
    }
    // Kept in a member because confirmAnswered() reads the response from it. Another OK replaces
    // the former question and destroys it.
    scd = std::make_unique<ShowConfirmDialog>(this, labels->getString("popup.confirmforwardtopic"),
                                              labels->getString("popup.forward"), OptionPaneDialog::YES_NO_OPTION,
                                              popupResponse_.get());
}

// An answer other than Yes sends nothing and leaves the dialog open with its topic.
void ForwardMessageToTopicDialog::confirmAnswered() {
    if (!scd || scd->getResponse() != OptionPaneDialog::YES_OPTION)
        return;
    // The dialog is hidden before the event goes out, so the listener runs with the owner usable
    // again; the getters still work then.
    dialogCleanUp();
    sendEvent(this, COMMAND);
}
