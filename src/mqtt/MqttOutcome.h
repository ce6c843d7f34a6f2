#pragma once

#include <QString>

#include <functional>

// How one asynchronous MQTT operation (a publish, a broker test, a retained deletion) ended, as its
// window receives it on the GUI thread. The worker has shown its boxes already; the text is the first
// error it reported.
class MqttOutcome {
public:
    enum Kind {
        SUCCEEDED, // every step went through
        FAILED,    // the client library or the broker refused a step: errorText says why
        TIMED_OUT, // a wait ran past the profile's connection timeout
        CANCELLED, // the password prompt was cancelled or the worker was stopped: nothing was done
    };

    using Callback = std::function<void(const MqttOutcome&)>;

    MqttOutcome() = default;
    MqttOutcome(Kind kind, QString errorText) : kind_(kind), errorText_(std::move(errorText)) {}

    Kind kind() const { return kind_; }
    const QString& errorText() const { return errorText_; }
    bool succeeded() const { return kind_ == SUCCEEDED; }

private:
    Kind kind_ = SUCCEEDED;
    QString errorText_;
};
