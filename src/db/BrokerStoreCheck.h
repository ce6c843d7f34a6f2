#pragma once

#include <QString>

#include <functional>

#include <stdexcept>

class LanguageBundle;
class QSqlDatabase;

// What stands in the way of using the broker store's file, found without changing it: start-up names it
// in one box, and a store object refuses to open a file that cannot serve. "Not readable" and
// "read-only" follow the file's own mode as well as the system's answer, so a file the user made
// unreadable or read-only counts as such also for a user the system lets through.
class BrokerStoreCheck {
public:
    enum class Problem { None, Missing, Empty, Damaged, NotAStore, NotReadable, ReadOnly };

    // thorough: also SQLite's own check of every page (start-up); otherwise the header, the size and
    // the tables.
    static Problem check(const QString& file, bool thorough);
    // Whether a store object may open the file (read-only where the problem says so).
    static bool canOpen(Problem problem) {
        return problem == Problem::None || problem == Problem::Missing || problem == Problem::ReadOnly;
    }
    // The sentence that names the file and says what is wrong with it (in the default language).
    static QString describe(const LanguageBundle& labels, Problem problem, const QString& file);
    static QString describe(Problem problem, const QString& file);

private:
    // How long the check waits for another writer's lock, as long as the store's own statements wait.
    static constexpr int LOCK_WAIT_MS = 30000;

    static Problem checkHeader(const QString& file);
    static Problem checkHeaderWhileNoneWrites(const QString& file);
    static Problem lookInto(const QString& file, bool readOnly, const std::function<Problem(QSqlDatabase&)>& look);
    static Problem checkContents(const QString& file, bool thorough);
    static bool deniedByMode(const QString& path, bool write);
};

// Thrown by a store object that was asked to open a file that cannot serve; what() is the sentence a box
// shows.
class BrokerStoreUnusable : public std::runtime_error {
public:
    BrokerStoreUnusable(BrokerStoreCheck::Problem problem, const QString& file)
        : std::runtime_error(BrokerStoreCheck::describe(problem, file).toStdString()), problem(problem), file(file) {}

    BrokerStoreCheck::Problem problem;
    QString file;
};
