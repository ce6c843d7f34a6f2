#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tolvex::test {

// Lowers this process's soft limit of open descriptors while it lives, so that only `left` more can be
// opened (the lowest free one and those above it), and puts the old limit back when it goes. Descriptors
// already open stay valid. Only for steps that run on this thread and end before it goes.
class DescriptorsNearlyGone {
public:
    explicit DescriptorsNearlyGone(int left) {
        lowered_ = ::getrlimit(RLIMIT_NOFILE, &saved_) == 0;
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowestFree < 0) {
            lowered_ = false;
            return;
        }
        ::close(lowestFree);
        rlimit limit = saved_;
        limit.rlim_cur = rlim_t(lowestFree + left);
        lowered_ = lowered_ && ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
    }
    ~DescriptorsNearlyGone() {
        if (lowered_)
            ::setrlimit(RLIMIT_NOFILE, &saved_);
    }
    DescriptorsNearlyGone(const DescriptorsNearlyGone&) = delete;
    DescriptorsNearlyGone& operator=(const DescriptorsNearlyGone&) = delete;

    bool lowered() const { return lowered_; }

private:
    rlimit saved_{};
    bool lowered_ = false;
};

} // namespace tolvex::test
