#pragma once

#include <QString>

// What the About box shows of the maker; one place to change them.
struct AboutBoxSettings {
    QString makerName = QStringLiteral("The Tolvex Project");
    QString addressLine1 = QStringLiteral("Open-source MQTT desktop tools");
    QString addressLine2 = QStringLiteral("Maintained by its contributors");
    QString webAddress = QStringLiteral("https://tolvex.example.org");
    QString supportEmail = QStringLiteral("support@tolvex.example.org");
};
