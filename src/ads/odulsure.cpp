#include "ads/odulsure.hpp"

#include "level/parking_manager.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void grant_more_time(Engine& engine, const Ref<GameObject>& failure_panel) {
    // Without a judge there is no clock to extend: the failure panel stays up
    // (its Retry and Menu still work) and the failure count is kept; the grant
    // only logs that no judge is in the scene.
    if (!ParkingManager::instance) {
        ParkingManager::grant_time(engine);
        return;
    }
    show(failure_panel, false);
    ParkingManager::grant_time(engine);
    save_store(engine).set_int(keys::kTotalFailed, 0);
}

void odulsure::OyuncuyuOdullendirsure(const AdReward&) {
    grant_more_time(engine(), failkapat);
}

void odulsure::debugss() {
    ParkingManager::grant_time(engine());
}

void odulsure::reflect(TypeBuilder<odulsure>& t) {
    t.field("failkapat", &odulsure::failkapat).op("debugss", &odulsure::debugss);
}

}  // namespace hp
