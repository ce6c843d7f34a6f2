#pragma once

#include "models/FieldValueTableModel.h"
#include "mqtt/hdrs/MPColumns.h"

#include <optional>

// The "Message Properties" dock: the twenty MQTT 5 properties of the selected message.
class MPModel : public FieldValueTableModel {
    Q_OBJECT

public:
    static constexpr int MP_ROW_COUNT = 20;
    static constexpr int MP_COLUMN_COUNT = 2;

    explicit MPModel(LanguageBundle::Ptr labels, QObject* parent = nullptr);
    MPModel(const MyMqttMessage& message, LanguageBundle::Ptr labels, QObject* parent = nullptr);

    void setTableData(const MyMqttMessage& message);
    void removeAll();

protected:
    QVariant valueOf(int row) const override;

private:
    static QStringList titles(const LanguageBundle& labels);

    std::optional<MyMqttMessage> msg;
};
