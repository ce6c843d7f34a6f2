#pragma once

#include "models/FieldValueTableModel.h"
#include "mqtt/hdrs/MHColumns.h"

// The "Message Header" dock: the nine header fields of the message selected in the focused tab.
class MHModel : public FieldValueTableModel {
    Q_OBJECT

public:
    static constexpr int MH_ROW_COUNT = 9;
    static constexpr int MH_COLUMN_COUNT = 2;

    explicit MHModel(LanguageBundle::Ptr labels, QObject* parent = nullptr);
    MHModel(const MyMqttMessage& message, LanguageBundle::Ptr labels, QObject* parent = nullptr);

protected:
    QVariant valueOf(const MyMqttMessage& message, int row) const override;

private:
    static QStringList titles(const LanguageBundle& labels);
};
