#pragma once

#include <cstdint>
#include <optional>

namespace hp {

// The device's local clock in 100-ns ticks since 0001-01-01. Real time by
// default; scripts and tests set it and move it by hand.
class DeviceClock {
  public:
    static constexpr std::uint64_t kTicksPerSecond = 10'000'000;
    static constexpr std::uint64_t kTicksPerMillisecond = 10'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::uint64_t kUnixEpochTicks = 621'355'968'000'000'000ULL;

    std::uint64_t now_ticks() const;
    void set_manual(std::uint64_t ticks) { manual_ = ticks; }
    void advance_ms(std::uint64_t ms);
    bool manual() const { return manual_.has_value(); }
    void use_system() { manual_.reset(); }

    static std::uint64_t system_local_ticks();

  private:
    std::optional<std::uint64_t> manual_;
};

}  // namespace hp
