#pragma once

#include <QMetaType>
#include <QString>

// A name paired with a code or id, ordered by the name: the entry of choice lists and of name/id lists
// read from the databases. A list shows the name, the program uses the number.
class StringIntObject {
public:
    StringIntObject() = default;
    StringIntObject(QString name, int iValue) : name(std::move(name)), iValue(iValue) {}
    StringIntObject(int iValue, QString name) : name(std::move(name)), iValue(iValue) {}

    // Orders by the name alone, character code by character code (case matters).
    int compareTo(const StringIntObject& other) const { return QString::compare(name, other.name, Qt::CaseSensitive); }
    int getIntValue() const { return iValue; }
    const QString& getName() const { return name; }
    const QString& getStringName() const { return name; }
    int getValue() const { return iValue; }
    const QString& toString() const { return name; }

    friend bool operator<(const StringIntObject& a, const StringIntObject& b) { return a.compareTo(b) < 0; }
    friend bool operator==(const StringIntObject& a, const StringIntObject& b) {
        return a.name == b.name && a.iValue == b.iValue;
    }

private:
    QString name;
    int iValue = 0;
};

Q_DECLARE_METATYPE(StringIntObject)
