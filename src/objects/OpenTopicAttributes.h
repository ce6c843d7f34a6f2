#pragma once

#include <QString>

// A topic to open or a stored favourite: the topic string (name or filter) with the broker profile it
// belongs to, the QoS and the retained flag. The setters take any value; the callers check.
class OpenTopicAttributes {
public:
    OpenTopicAttributes() = default;
    OpenTopicAttributes(QString topicString, QString brkrProfileName, int brkrID, int qos, bool retained)
        : _topicString(std::move(topicString)), _brkrProfileName(std::move(brkrProfileName)), _brkrID(brkrID),
          _qos(qos), _retained(retained) {}

    QString toString() const { return _topicString; }

    int getBrkrId() const { return _brkrID; }
    const QString& getBrkrProfileName() const { return _brkrProfileName; }
    int getQoS() const { return _qos; }
    const QString& getTopicString() const { return _topicString; }
    bool isRetained() const { return _retained; }

    void setBrkrId(int brkrID) { _brkrID = brkrID; }
    void setBrkrProfileName(const QString& brkrProfileName) { _brkrProfileName = brkrProfileName; }
    void setQoS(int qos) { _qos = qos; }
    void setRetained(bool retained) { _retained = retained; }
    void setTopicString(const QString& topicString) { _topicString = topicString; }

private:
    QString _topicString;
    QString _brkrProfileName;
    int _brkrID = 0;
    int _qos = 1;
    bool _retained = false;
};
