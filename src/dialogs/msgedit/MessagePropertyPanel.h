#pragma once

#include "mqtt/hdrs/MqttProperties.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QGroupBox>
#include <QHash>

#include <memory>

class MyJComboBox;
class QLineEdit;

// The MQTT 5 properties that arrived with a message. Read-only: no received property is published
// again, so a box that could be changed would promise what does not happen.
class MessagePropertyPanel : public QGroupBox, public ActionListener {
    Q_OBJECT
public:
    MessagePropertyPanel(LanguageBundle::Ptr labels, QWidget* parent = nullptr);

    void actionPerformed(const ActionEvent&) override {}
    void setMPData(std::shared_ptr<const MqttProperties> properties);
    bool validInput() const { return true; }

    // The shown value of a row, by its label key (the selected entry's text for a choice row).
    QString shownValue(const QString& key) const;
    bool isEditable() const;

private:
    void addText(const char* key, bool trailing);
    void addChoice(const char* key, const QStringList& entries, int selected, QSize size);
    void setText(const char* key, const std::optional<quint32>& number);
    void setText(const char* key, const std::optional<QString>& text);
    void select(const char* key, int index);

    LanguageBundle::Ptr labels_;
    std::shared_ptr<const MqttProperties> mpo_;
    QHash<QString, QLineEdit*> fields_;
    QHash<QString, MyJComboBox*> choices_;
    int row_ = 0;
};
