#include "app/lib/autopilot/level_drive.hpp"

#include <cmath>

#include "app/lib/autopilot/autopilot.hpp"
#include "level/parking_manager.hpp"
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
    if (!pilot) return {false, "not driven: " + why};
    const long long frames = static_cast<long long>(std::ceil(kMaxDriveSeconds / dt));
    for (long long f = 0; f < frames; ++f) {
        pilot->drive(dt);
        engine.frame(dt);
        if (after_frame) after_frame(*pilot);
        // The judge of the level shown: a level scene holds one per level, all but one hidden.
        ParkingManager* judge = ParkingManager::instance.get();
        if (!judge) return {false, "lost (the judge is gone: a fourth collision)"};
        if (paid_out(engine, *judge)) return {true, "won"};
        if (!pilot->trouble().empty()) return {false, "stuck: " + pilot->trouble()};
        if (judge->FailedMenu && judge->FailedMenu->active_in_hierarchy())
            return {false, "lost, collisions " + std::to_string(judge->CollisionCount)};
    }
    return {false,
            "not parked within " + std::to_string(static_cast<int>(kMaxDriveSeconds)) + " s"};
}

}  // namespace hp::autopilot
