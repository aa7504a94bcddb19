/*
 * Counts rocks tagged "kaya" as they enter a trigger and, at the target count, asks the parking
 * judge found at start to show its success panel.
 */
#include "level/kargo.hpp"

#include <string>

#include "level/parking_manager.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void kargo::start() {
    level = engine().find_object_of_type<ParkingManager>();
}

void kargo::on_trigger_enter(Collider& other) {
    GameObject& rock = other.game_object();
    // With a target of 2, the rock that raises sayi to 2 calls finishx and a third returns here,
    // so the panel is requested once.
    if (!rock.compare_tag("kaya") || sayi >= kargosayisi) return;
    ++sayi;
    other.set_enabled(false);
    if (auto* body = rock.get_component<RigidBody>()) body->isKinematic = true;
    log().write(std::to_string(sayi));
    if (sayi >= kargosayisi && level) level->finishx();
}

void kargo::reflect(TypeBuilder<kargo>& t) {
    t.field("myPrefab", &kargo::myPrefab)
        .field("objeyeri", &kargo::objeyeri)
        .field("kargosayisi", &kargo::kargosayisi)
        .not_negative()
        .field("sayi", &kargo::sayi)
        .field("level", &kargo::level);
}

}  // namespace hp
