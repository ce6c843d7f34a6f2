#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The progress of one bulk operation as the workers see it: they create it with a title and a total,
// start it, advance it once per finished item and stop it at the end, from any thread. The GUI layer
// installs a factory that shows the progress window; without one a monitor only counts.
class BulkProgressMonitor {
public:
    using Factory =
        std::function<std::unique_ptr<BulkProgressMonitor>(QObject* parent, const QString& title, int maxCount)>;

    virtual ~BulkProgressMonitor() = default;

    // Asks for the window; returns at once.
    virtual void start() = 0;
    // The next item: the note names it ("processing 2 of 3" after the first one).
    virtual void updateTarget() = 0;
    // A new total; counting starts again at 1.
    virtual void setTarget(int maxCount) = 0;
    virtual void setPreferredTarget(int maxCount) = 0;
    // Moves the bar without a note and without counting.
    virtual void dummyUpdateTarget(int progress) = 0;
    // Closes the window, also one that was asked for and is not built yet.
    virtual void setStop() = 0;

    virtual int getCurrent() const = 0;
    virtual int getMaxCount() const = 0;

    static QString note(int current, int maxCount) {
        return QStringLiteral("processing %1 of %2").arg(current).arg(maxCount);
    }

    static void setFactory(Factory factory);
    // The installed kind of monitor, or one that only counts.
    static std::unique_ptr<BulkProgressMonitor> create(QObject* parent, const QString& title, int maxCount);
};
