#pragma once

#include "utils/handlers/BulkProgressMonitor.h"

#include <QPointer>
#include <QProgressDialog>

#include <memory>

// The progress window of a bulk worker: its title, the note "processing n of m" and a bar. Any thread
// may start, advance and stop it; every change of the window is carried out on the GUI thread in the
// order it was asked for. It offers no cancellation: closing the window does not stop the work.
class DisplayProgressMonitor : public BulkProgressMonitor {
public:
    static constexpr int DEFAULT_MAX_COUNT = 200;

    DisplayProgressMonitor(QObject* parent, const QString& title);
    DisplayProgressMonitor(QObject* parent, const QString& title, int maxCount);
    ~DisplayProgressMonitor() override;

    // Makes every bulk worker of the process show this window.
    static void install();

    void start() override;
    void updateTarget() override;
    void setTarget(int maxCount) override;
    void setPreferredTarget(int maxCount) override;
    void dummyUpdateTarget(int progress) override;
    void setStop() override;
    int getCurrent() const override;
    int getMaxCount() const override;

    // The window once built, for the GUI thread; none before and after.
    QProgressDialog* getProgressMonitor() const;

    struct State;

private:
    void post(std::function<void(State&)> change);

    std::shared_ptr<State> state_;
};
