#include "app/ProgramExit.h"

#include "utils/handlers/Logger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

QList<ProgramExit::Tracked>& ProgramExit::tracked() {
    static QList<Tracked> workers;
    return workers;
}

std::function<void(int)>& ProgramExit::endHandler() {
    static std::function<void(int)> handler;
    return handler;
}

void ProgramExit::trackWorker(QThread* worker, std::function<void()> stop) {
    tracked().removeIf([](const Tracked& t) { return t.worker.isNull(); });
    tracked().append({worker, std::move(stop)});
}

bool ProgramExit::stopWorkers(int totalMillis) {
    QList<Tracked>& workers = tracked();
    workers.removeIf([](const Tracked& t) { return t.worker.isNull(); });
    for (const Tracked& t : workers)
        if (t.stop && !t.worker->isFinished())
            t.stop();
    const QDeadlineTimer deadline(totalMillis);
    bool allEnded = true;
    for (const Tracked& t : workers)
        if (t.worker && !t.worker->wait(deadline))
            allEnded = false;
    Logger::log("Workers stopped: " + QString::number(workers.size()) + (allEnded ? "" : " (not all ended in time)"));
    workers.removeIf([](const Tracked& t) { return t.worker.isNull() || t.worker->isFinished(); });
    return allEnded;
}

void ProgramExit::end(int status) {
    stopWorkers();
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
