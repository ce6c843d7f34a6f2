#include "mqtt/PahoReceiveWake.h"

#include <dlfcn.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

#include <QtGlobal>

namespace {

using PollFunction = int (*)(pollfd*, nfds_t, int);
using SleepFunction = int (*)(useconds_t);

PollFunction realPoll() {
    static const auto f = reinterpret_cast<PollFunction>(dlsym(RTLD_NEXT, "poll"));
    return f;
}

SleepFunction realSleep() {
    static const auto f = reinterpret_cast<SleepFunction>(dlsym(RTLD_NEXT, "usleep"));
    return f;
}

std::atomic<int> connecting{0};

// Ends a wait of the receive thread that began before a connect did.
struct Waker {
    int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::mutex mutex;
    std::condition_variable sleeping;
    unsigned generation = 0;

    void wake() {
        if (fd >= 0) {
            const uint64_t one = 1;
            (void)!::write(fd, &one, sizeof one);
        }
        {
            const std::lock_guard<std::mutex> lock(mutex);
            ++generation;
        }
        sleeping.notify_all();
    }
    void drain() {
        uint64_t count = 0;
        (void)!::read(fd, &count, sizeof count);
    }
};

Waker& waker() {
    static Waker instance;
    return instance;
}

bool onReceiveThread() {
    thread_local int known = -1;
    if (known < 0) {
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        known = std::strcmp(name, "MQTTAsync_rcv") == 0 ? 1 : 0;
    }
    return known == 1;
}

bool underWay() {
    return connecting.load(std::memory_order_relaxed) > 0;
}

// The receive thread's own poll with the waker's descriptor added. A wake for a connect under way reads
// as a timeout, which is when the library looks at connects; one left over from a connect that has ended
// is dropped and the wait goes on, since an early timeout would make the library sleep 100 ms.
int pollWithWaker(pollfd* fds, nfds_t count, int timeout) {
    thread_local std::vector<pollfd> all;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    for (;;) {
        all.assign(fds, fds + count);
        all.push_back({waker().fd, POLLIN, 0});
        const int left = timeout < 0 ? -1
                                     : int(std::max<qint64>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                   deadline - std::chrono::steady_clock::now())
                                                                   .count()));
        int ready = realPoll()(all.data(), all.size(), left);
        if (ready <= 0)
            return ready;
        for (nfds_t i = 0; i < count; ++i)
            fds[i].revents = all[i].revents;
        if (all.back().revents == 0)
            return ready;
        waker().drain();
        if (--ready > 0 || underWay())
            return ready;
    }
}

} // namespace

PahoReceiveWake::Connecting::Connecting() {
    connecting.fetch_add(1);
    waker().wake();
}

PahoReceiveWake::Connecting::~Connecting() {
    connecting.fetch_sub(1);
}

extern "C" int poll(pollfd* fds, nfds_t count, int timeout) {
    if (timeout == 0 || !onReceiveThread())
        return realPoll()(fds, count, timeout);
    if (underWay() && (timeout < 0 || timeout > PahoReceiveWake::CONNECTING_WAIT_MS))
        return realPoll()(fds, count, PahoReceiveWake::CONNECTING_WAIT_MS);
    if (waker().fd < 0)
        return realPoll()(fds, count, timeout);
    return pollWithWaker(fds, count, timeout);
}

extern "C" int usleep(useconds_t microseconds) {
    constexpr useconds_t shortest = PahoReceiveWake::CONNECTING_WAIT_MS * 1000;
    if (microseconds <= shortest || !onReceiveThread())
        return realSleep()(microseconds);
    Waker& w = waker();
    std::unique_lock<std::mutex> lock(w.mutex);
    // Read under the lock: a connect that starts after this point changes the generation.
    const unsigned start = w.generation;
    if (underWay()) {
        lock.unlock();
        return realSleep()(shortest);
    }
    w.sleeping.wait_for(lock, std::chrono::microseconds(microseconds), [&] { return w.generation != start; });
    return 0;
}
