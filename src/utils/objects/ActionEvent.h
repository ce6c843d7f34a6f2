#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// What a menu item, button, dialog or worker sends its listener: the source, the id (1001 for every
// action of the program) and the command string the listener dispatches on.
class ActionEvent {
public:
    static constexpr int ACTION_PERFORMED = 1001;

    ActionEvent(QObject* source, int id, QString command) : source_(source), id_(id), command_(std::move(command)) {}
    ActionEvent(QObject* source, QString command) : ActionEvent(source, ACTION_PERFORMED, std::move(command)) {}

    QObject* getSource() const { return source_; }
    int getID() const { return id_; }
    const QString& getActionCommand() const { return command_; }

private:
    QPointer<QObject> source_;
    int id_;
    QString command_;
};
