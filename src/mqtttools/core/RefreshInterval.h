#pragma once

#include <QtGlobal>

// The length of a counting tool's refresh interval: a rate of 0 or less refreshes once per second.
struct RefreshInterval {
    static constexpr qint64 ms(int refreshRateSeconds) {
        return refreshRateSeconds <= 0 ? 1000 : qint64(refreshRateSeconds) * 1000;
    }
};
