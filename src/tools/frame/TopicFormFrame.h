#pragma once

#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "tools/frame/MQTTToolFrame.h"

#include <memory>
#include <optional>

class BrokerInfoDB;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// A form tool window that works on one chosen profile and topic (ping, subscribe server): its own
// broker store, the topic-and-profile line with Select, the Start/Stop/Close column, the keys of a
// form, and the title that names the choice. Until the first choice only Select and Close work;
// while running, Select and Close are off. GUI thread only.
class TopicFormFrame : public MQTTToolFrame {
    Q_OBJECT
public:
    // Shows the selection dialog (while idle); the Select button and Enter on the topic line carry it.
    static constexpr const char* SelectCmd = "Select";

    const std::optional<OpenTopicAttributes>& topicAttributes() const { return ota; }

protected:
    // The title without the choice: the text of titleKey, " [", titleCode and the instance, "]".
    TopicFormFrame(int instance, const char* className, const char* titleKey, const char* titleCode);
    ~TopicFormFrame() override;

    // The form's shared widgets; call once each while building the form, the keys last.
    QLabel* topicCaption() const;
    QLineEdit* createTopicAndBrkr();
    QPushButton* createSelectButton();
    QVBoxLayout* createButtonColumn();
    void watchFormKeys();

    // A completed choice: the line shows it and the window is idle.
    void setChoice(const BrokerProfileObject& profile, const OpenTopicAttributes& topic);
    bool hasChoice() const { return bpo && ota; }
    // Select, or Enter on the line or on Select: shows the tool's selection dialog.
    virtual void handleSelectButton() = 0;
    void idleChanged(bool idle) override;
    void releaseTool() override;

    BrokerInfoDB* store() const { return biDB.get(); }
    std::optional<BrokerProfileObject> bpo;
    std::optional<OpenTopicAttributes> ota;

private:
    void updateTitle();
    QStringList buttonKeys() const;

    std::unique_ptr<BrokerInfoDB> biDB;
    QString baseTitle_;
    QPushButton* selectButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLineEdit* topicAndBrkr_ = nullptr;
};
