/*
 * Turns contacts with the player's truck into counted collisions. `start` looks up the judge, and
 * `on_collision_enter` raises the judge's count and the saved total, runs the subclass hooks
 * around the alarm sound and starts the block that `Unblock` lifts. The block belongs to one
 * sensor while the count is shared through the judge, so hitting two obstacles within 3 seconds
 * counts twice. At the limit `fail_level` ends the level by destroying the judge.
 */
#include "level/collision_sensor.hpp"

#include "level/parking_manager.hpp"
#include "level/player_body.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/counter.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

constexpr double kBlockSeconds = 3;
constexpr int kFailingCount = 4;

// The object of the other side's rigid body, or of its collider when static.
const GameObject& other_body_object(const Collision& c) {
    // The truck's colliders may sit on child objects, so the tag is looked for on the object that
    // carries the body.
    return c.body ? c.body->game_object() : *c.gameObject;
}

}  // namespace

void CollisionSensor::start() {
    if (GameObject* manager = engine().find_with_tag("Manager"))
        triggerManager = manager->get_component<ParkingManager>();
}

void CollisionSensor::on_collision_enter(const Collision& collision) {
    if (CanCollid) return;
    if (!other_body_object(collision).compare_tag("Player")) return;
    // The judge is gone after a collision failure: nothing counts any more.
    if (!triggerManager) return;
    ParkingManager& judge = *triggerManager;

    judge.CollisionCount = saturating_add(judge.CollisionCount, 1);
    add_saturating(save_store(engine()), keys::kTotalCollisions, 1);
    before_alarm();
    if (judge.AlarmSound) judge.AlarmSound->Play();
    after_alarm();
    CanCollid = true;
    start_sequence(Unblock());
    set_text(judge.CollistionCountText, std::to_string(judge.CollisionCount));
    // Counts 1 to 3 let the level go on, and `pay_out` has a row for each of them.
    if (judge.CollisionCount >= kFailingCount) fail_level(judge);
}

Sequence CollisionSensor::Unblock() {
    co_await wait_seconds(kBlockSeconds);
    CanCollid = false;
}

void CollisionSensor::fail_level(ParkingManager& judge) {
    show(judge.FailedMenu, true);
    show(judge.Controller, false);
    freeze_player(engine());
    add_saturating(save_store(engine()), keys::kTotalFailed, 1);
    // Also ends its frame step and any pending finish check.
    engine().destroy(judge);
}

void CollisionSensor::reflect(TypeBuilder<CollisionSensor>& t) {
    t.field("triggerManager", &CollisionSensor::triggerManager)
        .field("CanCollid", &CollisionSensor::CanCollid);
}

}  // namespace hp
