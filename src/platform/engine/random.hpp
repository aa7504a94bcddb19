#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hp {

// Seeded uniform random numbers (xoshiro256**), identical on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { set_seed(seed); }
    void set_seed(std::uint64_t seed);
    std::uint64_t next_u64();
    // Integer in [min, max_exclusive); min when the range is empty.
    int Range(int min, int max_exclusive);
    // Float in [min, max].
    float Range(float min, float max);
    float value() { return Range(0.0f, 1.0f); }
    // The whole generator state, to carry on a sequence elsewhere (replays).
    std::array<std::uint64_t, 4> state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
    void set_state(const std::array<std::uint64_t, 4>& s) {
        for (std::size_t i = 0; i < 4; ++i) s_[i] = s[i];
    }

  private:
    std::uint64_t s_[4]{};
};

}  // namespace hp
