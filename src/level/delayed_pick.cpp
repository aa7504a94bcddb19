#include "level/delayed_pick.hpp"

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/log.hpp"

namespace hp {

bool has_candidates(const Behaviour& behaviour, std::string_view type, std::string_view list,
                    std::size_t count) {
    if (count > 0) return true;
    behaviour.log().write(std::string(type) + " on " + behaviour.game_object().path() + ": " +
                          std::string(list) + " is empty; nothing is placed");
    return false;
}

}  // namespace hp
