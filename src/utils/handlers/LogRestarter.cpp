#include "utils/handlers/LogRestarter.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never destroyed: the restarter thread may still wait on it while the process ends.
struct State {
    std::mutex mutex;
    std::condition_variable wake;
    bool woken = false;
    QByteArray path;
    int fd = -1;
    bool threadStarted = false;
};

State& state() {
    static State* instance = new State;
    return *instance;
}

} // namespace

void LogRestarter::watch(int fd, const QByteArray& path) {
    State& s = state();
    struct stat st {};
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (s.fd >= 0 && s.fd != fd)
        ::close(s.fd);
    s.fd = fd;
    s.path = path;
    written.store(::fstat(fd, &st) == 0 ? qint64(st.st_size) : 0);
    due.store(false);
    watching.store(true);
    if (!s.threadStarted) {
        s.threadStarted = true;
        std::thread([] {
            State& s = state();
            while (true) {
                std::unique_lock<std::mutex> lock(s.mutex);
                s.wake.wait(lock, [&s] { return s.woken; });
                s.woken = false;
                lock.unlock();
                restart();
            }
        }).detach();
    }
}

void LogRestarter::wake() {
    State& s = state();
    {
        const std::lock_guard<std::mutex> lock(s.mutex);
        s.woken = true;
    }
    s.wake.notify_one();
}

void LogRestarter::restart() {
    State& s = state();
    QByteArray path;
    {
        const std::lock_guard<std::mutex> lock(s.mutex);
        path = s.path;
    }
    const QByteArray backup = backupPathOf(path);
    // Removing the older backup first spares the file system the flush that replacing it would force.
    ::unlink(backup.constData());
    if (::rename(path.constData(), backup.constData()) != 0) {
        written.store(0); // tried again after the next limit's worth of records
        due.store(false);
        return;
    }
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0 || ::dup2(fd, STDERR_FILENO) < 0) {
        // Records go on into the renamed file: the log is worth more than its limit.
        if (fd >= 0)
            ::close(fd);
        watching.store(false);
        return;
    }
    int previous = -1;
    {
        const std::lock_guard<std::mutex> lock(s.mutex);
        previous = s.fd;
        s.fd = fd;
    }
    if (previous >= 0)
        ::close(previous);
    written.store(0);
    due.store(false);
}
