#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// The non-blocking prompts of the broker dock: each calls back once, only on OK or Yes, with what the
// user answered; Cancel and the close control end the flow silently.
class DockPrompts {
public:
    static void askText(QWidget* parent, const QString& message, const QString& title, const QStringList& choices,
                        std::function<void(const QString&)> onOk);
    static void confirm(QWidget* parent, const QString& message, const QString& title, std::function<void()> onYes);
    // Yes/no (or another option type of the boxes) question whose every answer is reported: 0 yes or OK,
    // 1 no, 2 cancel, -1 closed.
    static void ask(QWidget* parent, const QString& message, const QString& title, std::function<void(int)> answered,
                    int optionType = 0);
    static void warn(QWidget* parent, const QString& text, const QString& title);
    static void error(QWidget* parent, const QString& text, const QString& title);
};
