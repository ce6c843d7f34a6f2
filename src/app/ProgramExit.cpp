/*
 * Shuts the program down in a fixed order: workers first, then the log, and last the status, which
 * goes to a replacement handler if one is set.
 */
#include "app/ProgramExit.h"

#include "mqtt/MQTTHandler.h"
#include "utils/handlers/Logger.h"

#include <QCoreApplication>

#include <chrono>

std::function<void(int)>& ProgramExit::endHandler() {
    static std::function<void(int)> handler;
    return handler;
}

bool ProgramExit::stopWorkers(int totalMillis) {
    const bool allEnded = MQTTHandler::stopAllAndWait(std::chrono::milliseconds(totalMillis));
    if (!allEnded)
        Logger::log("Not every worker ended within " + QString::number(totalMillis) + " ms.");
    return allEnded;
}

void ProgramExit::end(int status) {
    stopWorkers();
    // Closed only after the wait, since stopWorkers() may still log a timeout.
    Logger::closeLogFile();
    if (endHandler()) {
        endHandler()(status);
        return;
    }
    QCoreApplication::exit(status);
}

void ProgramExit::setEndHandlerForTests(std::function<void(int)> handler) {
    endHandler() = std::move(handler);
}
