#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"

#include <QString>

// One row of a backup file as it was read: its number in the file (the first row is 1), its message,
// the QoS as the file holds it (the message keeps only a small number; -1 when it is no number), and why
// its property block could not be decoded (empty when it could, or when the row has none).
struct BackupRow {
    int number = 0;
    MyMqttMessage message;
    int qos = 0;
    QString propertiesProblem;
};
