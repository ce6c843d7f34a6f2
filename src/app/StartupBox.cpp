/*
 * Writes a message to the log and then shows it in a blocking box. The three public methods and
 * the logger's handler all end in show(), whose exec() runs its own loop.
 */
#include "app/StartupBox.h"

#include "utils/handlers/Logger.h"

#include <QMessageBox>
#include <QTimer>

namespace {
// The values index the icons array in show(), so both keep one order.
enum Kind { Error, Warning, Information };
}

void StartupBox::showError(const QString& title, const QString& text) {
    show(Error, title, text);
}

void StartupBox::showWarning(const QString& title, const QString& text) {
    show(Warning, title, text);
}

void StartupBox::showInformation(const QString& title, const QString& text) {
    show(Information, title, text);
}

void StartupBox::installForLogger() {
    Logger::setBoxHandler([](const QString& kind, const QString& title, const QString& text) {
        show(kind == QLatin1String("warning") ? Warning : Error, title, text);
    });
}

void StartupBox::show(int kind, const QString& title, const QString& text) {
    Logger::log(MY_NAME, "show", title + ": " + text);
    const QMessageBox::Icon icons[] = {QMessageBox::Critical, QMessageBox::Warning, QMessageBox::Information};
    QMessageBox box(icons[kind], title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    bool ok = false;
    const int closeAfter = qEnvironmentVariableIntValue("TOLVEX_STARTUP_BOX_MS", &ok);
    // An unset or non-numeric variable leaves ok false, and the box waits for the user.
    if (ok && closeAfter >= 0)
        QTimer::singleShot(closeAfter, &box, &QMessageBox::accept);
    box.exec();
}
