/*
 * Turns one seed into a repeatable stream. splitmix fills the four state words, next_u64 steps
 * them, and both Range forms draw from that state, so the order of calls affects the results.
 */
#include "platform/engine/random.hpp"

namespace hp {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    // k must be 1 to 63; 0 would shift by 64 bits, which is undefined.
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::set_seed(std::uint64_t seed) {
    // splitmix advances seed on each call, so the words differ and cannot all be zero, a state the
    // generator would never leave.
    for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next_u64() {
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::Range(int min, int max_exclusive) {
    // An empty range takes no draw and leaves the stream where it was.
    if (max_exclusive <= min) return min;
    // Widened first because the span can exceed int: -2000000000 to 2000000000 spans 4000000000.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next_u64() % span));
}

float Random::Range(float min, float max) {
    // The top 53 bits over 2^53 give a double in [0, 1); rounding to float can still reach max.
    double unit = static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace hp
