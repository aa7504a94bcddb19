#include "app/lib/autopilot/level_drive.hpp"

#include <cmath>

#include "app/lib/autopilot/autopilot.hpp"
#include "level/parking_manager.hpp"
#include "level/time_down.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::autopilot {

namespace {

// Whether the judge has counted the win (it pays out in the same call).
bool paid_out(Engine& engine, const ParkingManager& judge) {
    const TypeInfo* type = type_registry().find("ParkingManager");
    const FieldInfo* field = type ? type->field("Score") : nullptr;
    if (!field) return false;
    SceneContext context(engine);
    const auto value = field->get(judge, context);
    return value.is_boolean() && value.get<bool>();
}

// The seconds on the level's clock: the judge's, else a standalone countdown
// of the level shown; none when the level is not timed.
std::optional<double> level_clock(Engine& engine) {
    if (const ParkingManager* judge = ParkingManager::instance.get(); judge && judge->timeLimit)
        return judge->minutes * 60.0 + judge->seconds;
    for (const TimeDown* countdown : engine.find_objects_of_type<TimeDown>())
        if (countdown->enabled() && countdown->game_object().active_in_hierarchy())
            return countdown->minutes * 60.0 + countdown->seconds;
    return std::nullopt;
}

PlanMeasure measure_of(const Autopilot& pilot) {
    return measure_plan(pilot.tracker().path(), pilot.level().model, pilot.level().obstacles);
}

}  // namespace

void settle_level(Engine& engine, double dt, int frames) {
    for (int i = 0; i < frames || engine.scene_load_pending(); ++i) {
        engine.frame(dt);
        if (i > 1000) break;
    }
}

DriveEnd drive_to_win(Engine& engine, double dt,
                      const std::function<void(const Autopilot&)>& after_frame) {
    std::string why;
    auto pilot = Autopilot::take_over(engine, why);
    if (!pilot) return {false, "not driven: " + why, std::nullopt};
    const std::optional<double> clock = level_clock(engine);
    PlanMeasure measure = measure_of(*pilot);
    Autopilot::Stage stage = pilot->stage();
    const auto end = [&](bool won, std::string result) {
        return DriveEnd{won, std::move(result), difficulty(measure, clock)};
    };
    const long long frames = static_cast<long long>(std::ceil(kMaxDriveSeconds / dt));
    for (long long f = 0; f < frames; ++f) {
        pilot->drive(dt);
        // A new stage starts with its own plan (waiting for the place has none).
        if (pilot->stage() != stage) {
            stage = pilot->stage();
            if (stage != Autopilot::Stage::AwaitPlace)
                measure = joined(measure, measure_of(*pilot));
        }
        engine.frame(dt);
        if (after_frame) after_frame(*pilot);
        // The judge of the level shown: a level scene holds one per level, all but one hidden.
        ParkingManager* judge = ParkingManager::instance.get();
        if (!judge) return end(false, "lost (the judge is gone: a fourth collision)");
        if (paid_out(engine, *judge)) return end(true, "won");
        if (!pilot->trouble().empty()) return end(false, "stuck: " + pilot->trouble());
        if (judge->FailedMenu && judge->FailedMenu->active_in_hierarchy())
            return end(false, "lost, collisions " + std::to_string(judge->CollisionCount));
    }
    return end(false,
               "not parked within " + std::to_string(static_cast<int>(kMaxDriveSeconds)) + " s");
}

}  // namespace hp::autopilot
