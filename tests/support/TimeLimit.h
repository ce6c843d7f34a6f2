#pragma once

#include <QtGlobal>

namespace tolvex::test {

// A wall-clock limit a test asserts, scaled for the build it runs in: sanitizer builds run several
// times slower (the factor comes from the build, see tests/CMakeLists.txt).
constexpr qint64 timeLimitMs(qint64 plainBuildMs) {
    return plainBuildMs * TOLVEX_TEST_TIME_FACTOR;
}

} // namespace tolvex::test
