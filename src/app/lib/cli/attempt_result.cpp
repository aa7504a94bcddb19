/*
 * Turns the state a drive leaves in the engine and the save store into one line of text.
 * attempt_outcome sorts the attempt by the judge's presence, its Score flag and its failure panel,
 * and hands a win to won_text. Stars and coins come from the store, so the payout must have
 * reached it before either is called.
 */
#include "app/lib/cli/attempt_result.hpp"

#include <cmath>
#include <cstdio>

#include "level/kargo.hpp"
#include "level/parking_manager.hpp"
#include "level/time_trial.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::cli {

namespace {

std::string clock_text(double seconds) {
    // Rounds down and stops at zero: 201.9 becomes 201, shown as 03:21.
    const int total = std::max(0, static_cast<int>(std::floor(seconds)));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", total / 60, total % 60);
    return buf;
}

// A field that a class keeps to itself, read as scripts read it (null when unknown).
nlohmann::json hidden_field(Engine& engine, std::string_view type_name, const Component& c,
                            std::string_view name) {
    const TypeInfo* type = type_registry().find(type_name);
    const FieldInfo* field = type ? type->field(name) : nullptr;
    if (!field) return nullptr;
    SceneContext context(engine);
    return field->get(c, context);
}

// ", load N of M" in a level with rocks to load, else nothing.
std::string load_text(Engine& engine) {
    const kargo* load = engine.find_object_of_type<kargo>();
    if (!load || !engine.find_with_tag("kaya")) return {};
    // A count that doesn't read as a number prints as 0, since get<int>() would throw on null.
    const auto counted = hidden_field(engine, "kargo", *load, "sayi");
    return ", load " + std::to_string(counted.is_number() ? counted.get<int>() : 0) + " of " +
           std::to_string(load->kargosayisi);
}

}  // namespace

std::string won_text(Engine& engine, int level, int coins_before) {
    const ParkingManager* judge = ParkingManager::instance.get();
    if (!judge) return "won";
    SaveStore& store = save_store(engine);
    const int stars = store.get_int(keys::star(level));
    // A time trial's clock is its standalone countdown, stopped at the win.
    const TimeTrial* trial = engine.find_object_of_type<TimeTrial>();
    // The judge's own limit takes precedence over a trial. When it is off, timed can only be true
    // with a trial found, which keeps the trial dereference below from meeting null.
    const bool timed = judge->timeLimit || (trial && trial->timed());
    const double left = judge->timeLimit ? judge->minutes * 60.0 + judge->seconds
                        : timed          ? trial->seconds_left()
                                         : 0;
    return "won, " + std::to_string(stars) + " stars, time left " +
           (timed ? clock_text(left) : std::string("--:--")) + ", collisions " +
           std::to_string(judge->CollisionCount) + ", coins +" +
           std::to_string(store.get_int(keys::kCoins) - coins_before) + load_text(engine);
}

std::string attempt_outcome(Engine& engine, int level, int coins_before) {
    const ParkingManager* judge = ParkingManager::instance.get();
    if (!judge) return "lost (the judge is gone: a fourth collision)";
    const auto score = hidden_field(engine, "ParkingManager", *judge, "Score");
    // Tested before the panel, so a win counts even if the panel is active. An unreadable Score
    // falls through to the checks below.
    if (score.is_boolean() && score.get<bool>()) return won_text(engine, level, coins_before);
    if (judge->FailedMenu && judge->FailedMenu->active_in_hierarchy())
        return "lost, collisions " + std::to_string(judge->CollisionCount);
    return "not won";
}

}  // namespace hp::cli
