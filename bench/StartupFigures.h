#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <time.h>

// What the start-up benchmarks share: the clock both sides are timed on and the lines they print.
namespace bench {

inline qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median and the fastest runs of the program and its peer, with their ratios; false (and a line
// saying so) when a run failed, which the runs mark with a negative time.
inline bool printStartupRuns(const char* what, const char* peer, double target, const std::vector<double>& program,
                             const std::vector<double>& minimal) {
    const double pMin = *std::min_element(program.begin(), program.end());
    const double mMin = *std::min_element(minimal.begin(), minimal.end());
    if (pMin < 0 || mMin < 0) {
        std::printf("%s: a program did not get there\n", what);
        return false;
    }
    const int runs = int(program.size());
    const double p = median(program);
    const double m = median(minimal);
    std::printf("%s (median of %d): tolvex %.1f ms, %s %.1f ms, ratio %.2f (target <= %.2f)\n", what, runs, p, peer, m,
                p / m, target);
    // The fastest runs: the figure least disturbed by other work on a busy machine.
    std::printf("fastest of %d: tolvex %.1f ms, %s %.1f ms, ratio %.2f\n", runs, pMin, peer, mMin, pMin / mMin);
    return true;
}

} // namespace bench
