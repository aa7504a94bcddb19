/*
 * Guards and makes the random choices of the delayed placements, which call `has_candidates`
 * before `pick_index`.
 */
#include "level/delayed_pick.hpp"

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"

namespace hp {

bool has_candidates(const Behaviour& behaviour, std::string_view type, std::string_view list,
                    std::size_t count) {
    if (count > 0) return true;
    behaviour.log().write(std::string(type) + " on " + behaviour.game_object().path() + ": " +
                          std::string(list) + " is empty; nothing is placed");
    return false;
}

std::size_t pick_index(const Behaviour& behaviour, std::size_t count) {
    // The upper bound is exclusive: a count of 3 gives 0, 1 or 2. With 0 there is no valid index
    // to return.
    return static_cast<std::size_t>(behaviour.random().Range(0, static_cast<int>(count)));
}

}  // namespace hp
