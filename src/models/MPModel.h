#pragma once

#include "models/FieldValueTableModel.h"
#include "mqtt/hdrs/MPColumns.h"

// The "Message Properties" dock: the twenty MQTT 5 properties of the selected message.
class MPModel : public FieldValueTableModel {
    Q_OBJECT

public:
    static constexpr int MP_ROW_COUNT = 20;
    static constexpr int MP_COLUMN_COUNT = 2;

    explicit MPModel(LanguageBundle::Ptr labels, QObject* parent = nullptr);
    MPModel(const MyMqttMessage& message, LanguageBundle::Ptr labels, QObject* parent = nullptr);

protected:
    QVariant valueOf(const MyMqttMessage& message, int row) const override;

private:
    static QStringList titles(const LanguageBundle& labels);
};
