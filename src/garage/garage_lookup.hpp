#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

class Behaviour;
class Log;
class T_Money;

// Looks up the scene's wallet, by type, into `wallet`: its static instance is
// set only once the wallet has started, and the garage behaviours look it up
// before that. When the scene has no active wallet, a wallet the scene set in
// the field stays; with none either, a log line names the asker.
void look_up_wallet(Ref<T_Money>& wallet, const Behaviour& asker, std::string_view asker_name);

// The wallet's balance as saved now, also put into its cache. The wallet
// refreshes its cache once a frame; a charge made from an older cache would
// overwrite coins written since (a grant earlier in the same frame).
std::int32_t fresh_balance(T_Money& wallet);

// A charge never pays the player: a negative price is refused with a log line
// ("T_Shop: horn 2 has a negative price (-100000); nothing bought"). True when
// the price may be charged.
bool chargeable(Log& log, std::string_view what, std::int32_t price);

// Whether `index` names an entry of a list of `count`.
constexpr bool in_list(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// An index read from the save, made safe for a list of `count` entries: the
// index itself when it names an entry, else the nearest one that does, with a
// log line naming both ("TruckID 9 is outside the garage catalog (3 entries);
// using 2"). -1 (also logged) for an empty list. The stored key is left as it is.
int nearest_index(Log& log, std::string_view key, int stored, std::size_t count,
                  std::string_view list);

// Shown becomes hidden and back; an unset reference does nothing.
void toggle(const Ref<GameObject>& object);

}  // namespace hp
