/*
 * Fills the statistics labels and the experience bar from the save store. LoadState does all the
 * reading, once at start and again whenever its op is called, so later changes in the store show
 * only after another call.
 */
#include "level/statistics.hpp"

#include <algorithm>

#include "level/clock_text.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void Statistics::start() {
    LoadState();
}

void Statistics::LoadState() {
    SaveStore& store = save_store(engine());
    auto count = [&](const Ref<Text>& label, std::string_view key) {
        set_text(label, std::to_string(store.get_int(key)));
    };
    count(TotalPassed, keys::kTotalPassed);
    count(TotalFailed, keys::kTotalFailed);
    count(PassedLevels, keys::kPassedLevels);
    count(TotalCollisions, keys::kTotalCollisions);
    set_text(TotalScores, std::to_string(store.get_int(keys::kCoins)) + " $");
    // Without a bar the experience label is not written either, since its text comes from the bar.
    if (!levelXP) return;
    Slider& bar = *levelXP;
    bar.set_value(static_cast<float>(store.get_int(keys::kLevelXP)));
    // Holds the bar between 0 and its maximum: with a maximum of 100, a stored 250 ends as 100. A
    // negative maximum counts as 0, because std::clamp requires an upper bound not below the lower
    // one.
    bar.set_value(std::clamp(bar.value(), 0.0f, std::max(bar.max_value(), 0.0f)));
    set_text(levelXpTXT, shortest_decimal(bar.value()));
}

void Statistics::reflect(TypeBuilder<Statistics>& t) {
    t.field("TotalPassed", &Statistics::TotalPassed)
        .field("TotalFailed", &Statistics::TotalFailed)
        .field("PassedLevels", &Statistics::PassedLevels)
        .field("TotalCollisions", &Statistics::TotalCollisions)
        .field("TotalScores", &Statistics::TotalScores)
        .field("levelXpTXT", &Statistics::levelXpTXT)
        .field("levelXP", &Statistics::levelXP)
        .op("LoadState", &Statistics::LoadState);
}

}  // namespace hp
