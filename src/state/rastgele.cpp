/*
 * Adds a random bonus to the stored coins at start and rewrites a label each frame from the
 * balance read just before it, as plain digits without grouping.
 */
#include "state/rastgele.hpp"

#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/counter.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

constexpr std::int32_t kBonusMin = 4800;
constexpr std::int32_t kBonusEnd = 5000;  // exclusive

}  // namespace

void rastgele::start() {
    // Read before rastgeles() runs and not refreshed afterwards, so the label leaves the bonus
    // out.
    totalMoney = save_store(engine()).get_int(totalMoneyKey);
    rastgeles();
}

void rastgele::update() {
    set_text(totalMoneyText, std::to_string(totalMoney));
}

void rastgele::rastgeles() {
    add_saturating(save_store(engine()), keys::kCoins, random().Range(kBonusMin, kBonusEnd));
}

void rastgele::reflect(TypeBuilder<rastgele>& t) {
    t.field("totalMoney", &rastgele::totalMoney)
        .field("totalMoneyKey", &rastgele::totalMoneyKey)
        .field("totalMoneyText", &rastgele::totalMoneyText)
        .op("rastgeles", &rastgele::rastgeles);
}

}  // namespace hp
