#pragma once

#include "filetools/dialogs/UnsavedChangesQuestion.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dockingframes/MyCButton.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace tolvex::test {

// A file tool's menu item and toolbar button of a command, found by their object name (the command).
inline QAction* menuItem(QMainWindow* frame, const char* command) {
    return frame->menuBar()->findChild<QAction*>(QLatin1String(command));
}
inline MyCButton* toolBarButton(QMainWindow* frame, const char* command) {
    return frame->findChild<MyCButton*>(QLatin1String(command));
}

inline bool writeBytes(const QString& path, const QByteArray& bytes, bool append = false) {
    QFile file(path);
    if (!file.open(append ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate)))
        return false;
    return file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the unsaved-changes questions (or the questions of another object name) as the user would, by clicking a
// button of each box that appears, in the order given (the last answer repeats); remembers every question's text.
class QuestionAnswerer : public QObject {
public:
    explicit QuestionAnswerer(QList<int> answers,
                              QString objectName = QLatin1String(UnsavedChangesQuestion::OBJECT_NAME))
        : answers_(std::move(answers)), objectName_(std::move(objectName)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { answerOne(); });
        timer_.start();
    }
    const QStringList& questions() const { return questions_; }
    int asked() const { return int(questions_.size()); }

private:
    void answerOne() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<OptionPaneDialog*>(widget);
            if (!box || !box->isVisible() || box->isAnswered() || box->objectName() != objectName_)
                continue;
            const int answer = answers_.value(qMin(int(questions_.size()), int(answers_.size()) - 1));
            const auto* message = box->findChild<QLabel*>(QLatin1String(OptionPaneDialog::MESSAGE_NAME));
            questions_.append(message ? message->text() : QString());
            if (QPushButton* button = box->button(answer))
                button->click();
            return;
        }
    }
    QList<int> answers_;
    QString objectName_;
    QStringList questions_;
    QTimer timer_;
};

} // namespace tolvex::test
