#pragma once

#include <QMetaType>
#include <QString>

// A name paired with a number, ordered by the name.
class StringDoubleObject {
public:
    StringDoubleObject() = default;
    StringDoubleObject(QString name, double dValue) : name(std::move(name)), dValue(dValue) {}
    StringDoubleObject(double dValue, QString name) : name(std::move(name)), dValue(dValue) {}

    // Orders by the name alone, character code by character code (case matters).
    int compareTo(const StringDoubleObject& other) const {
        return QString::compare(name, other.name, Qt::CaseSensitive);
    }
    double getDoubleValue() const { return dValue; }
    const QString& getName() const { return name; }
    const QString& getStringName() const { return name; }
    double getValue() const { return dValue; }
    const QString& toString() const { return name; }

    friend bool operator<(const StringDoubleObject& a, const StringDoubleObject& b) { return a.compareTo(b) < 0; }
    friend bool operator==(const StringDoubleObject& a, const StringDoubleObject& b) {
        return a.name == b.name && a.dValue == b.dValue;
    }

private:
    QString name;
    double dValue = 0.0;
};

Q_DECLARE_METATYPE(StringDoubleObject)
