#pragma once

#include "models/FieldValueTableModel.h"
#include "mqtt/hdrs/MHColumns.h"

#include <optional>

// The "Message Header" dock: the nine header fields of the message selected in the focused tab.
class MHModel : public FieldValueTableModel {
    Q_OBJECT

public:
    static constexpr int MH_ROW_COUNT = 9;
    static constexpr int MH_COLUMN_COUNT = 2;

    explicit MHModel(LanguageBundle::Ptr labels, QObject* parent = nullptr);
    MHModel(const MyMqttMessage& message, LanguageBundle::Ptr labels, QObject* parent = nullptr);

    // Shows a copy of the message.
    void setTableData(const MyMqttMessage& message);
    void removeAll();

protected:
    QVariant valueOf(int row) const override;

private:
    static QStringList titles(const LanguageBundle& labels);

    std::optional<MyMqttMessage> msg;
};
