#pragma once

#include "dialogs/BulkDialog.h"
#include "objects/BrokerProfileObject.h"

#include <memory>

class MyJButtonWithImage;
class QLabel;
class QLineEdit;
class ShowConfirmDialog;

// Asks for the topic the selected messages are forwarded to. OK refuses an empty destination and a
// filter ("+" or "#": a broker takes no publish to one), then asks for confirmation; only Yes sends
// "FORWARDMESSAGEDIALOG". The dialog publishes nothing.
class ForwardMessageToTopicDialog : public BulkDialog {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "FORWARDMESSAGEDIALOG";

    explicit ForwardMessageToTopicDialog(QWidget* owner, const QString& title = {});
    ~ForwardMessageToTopicDialog() override;

    void setBrokerProfileParameters(std::shared_ptr<BrokerProfileObject> profile) { bpo = std::move(profile); }
    void setTopicString(const QString& topic);
    // As typed; the caller trims it.
    QString getTopicString() const;

    void actionPerformed(const ActionEvent& event) override;

    // The text of the refusal for this destination, empty when it can be published to.
    QString destinationError(const QString& topic) const;

private:
    class PopupResponse;

    void handleOkButton();
    void confirmAnswered();

    std::unique_ptr<ShowConfirmDialog> scd;
    std::unique_ptr<ActionListener> popupResponse_;
    QLabel* topicStringLabel = nullptr;
    QLineEdit* topicString = nullptr;
    std::shared_ptr<BrokerProfileObject> bpo;
    MyJButtonWithImage* okButton = nullptr;
    MyJButtonWithImage* cancelButton = nullptr;
};
