#include "state/counter.hpp"

#include <limits>

#include "platform/store/save_store.hpp"

namespace hp {

std::int32_t saturating_add(std::int32_t value, std::int64_t delta) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // Compare against the room left instead of adding first: value + delta can
    // overflow int64 when delta is near its limits.
    if (delta > kMax - value) return static_cast<std::int32_t>(kMax);
    if (delta < kMin - value) return static_cast<std::int32_t>(kMin);
    return static_cast<std::int32_t>(value + delta);
}

int add_saturating(SaveStore& store, std::string_view key, std::int64_t delta) {
    const int next = saturating_add(store.get_int(key), delta);
    store.set_int(key, next);
    return next;
}

}  // namespace hp
