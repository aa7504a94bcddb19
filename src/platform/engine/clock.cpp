/*
 * Supplies local wall-clock time as ticks, from the system or from a manual value that replaces it
 * once set.
 */
#include "platform/engine/clock.hpp"

#include <chrono>
#include <ctime>

namespace hp {

std::uint64_t DeviceClock::now_ticks() const {
    return manual_ ? *manual_ : system_local_ticks();
}

void DeviceClock::advance_ms(std::uint64_t ms) {
    // The first advance freezes the clock at the current system time; from then on it moves only
    // by hand.
    if (!manual_) manual_ = system_local_ticks();
    *manual_ += ms * kTicksPerMillisecond;
}

std::uint64_t DeviceClock::system_local_ticks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto since = duration_cast<microseconds>(now.time_since_epoch()).count();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC, daylight saving included.
    long offset_seconds = local.tm_gmtoff;
    auto local_us = since + static_cast<long long>(offset_seconds) * 1'000'000LL;
    return kUnixEpochTicks + static_cast<std::uint64_t>(local_us) * 10ULL;
}

}  // namespace hp
