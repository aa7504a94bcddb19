/*
 * Helpers the garage behaviours share around buying and choosing: they find the wallet, re-read
 * its balance, refuse negative prices and bring stored indices into range. Problems are logged and
 * play goes on.
 */
#include "garage/garage_lookup.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/store/store_service.hpp"
#include "state/t_money.hpp"

namespace hp {

void look_up_wallet(Ref<T_Money>& wallet, const Behaviour& asker, std::string_view asker_name) {
    // A wallet found in the scene replaces a reference that was already set.
    if (T_Money* found = asker.engine().find_object_of_type<T_Money>())
        wallet = found;
    else if (!wallet)
        asker.log().write(std::string(asker_name) + " on " + asker.game_object().path() +
                          ": the scene has no T_Money wallet");
}

std::int32_t fresh_balance(T_Money& wallet) {
    wallet.totalMoney = save_store(wallet.engine()).get_int(wallet.totalMoneyKey);
    return wallet.totalMoney;
}

bool chargeable(Log& log, std::string_view what, std::int32_t price) {
    // A price of 0 passes, so free items can be bought.
    if (price >= 0) return true;
    log.write(std::string(what) + " has a negative price (" + std::to_string(price) +
              "); nothing bought");
    return false;
}

int nearest_index(Log& log, std::string_view key, int stored, std::size_t count,
                  std::string_view list) {
    // Has to come before the clamp, whose upper bound would be -1, below its lower bound.
    if (count == 0) {
        log.write(std::string(key) + " " + std::to_string(stored) + ": the " + std::string(list) +
                  " is empty");
        return -1;
    }
    // With 3 entries, 9 becomes 2 and -1 becomes 0.
    const int used = std::clamp(stored, 0, static_cast<int>(count) - 1);
    if (used != stored)
        log.write(std::string(key) + " " + std::to_string(stored) + " is outside the " +
                  std::string(list) + " (" + std::to_string(count) + " entries); using " +
                  std::to_string(used));
    return used;
}

void toggle(const Ref<GameObject>& object) {
    if (object) object->set_active(!object->active_self());
}

}  // namespace hp
