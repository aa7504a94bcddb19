/*
 * Decides afresh each frame what the way leads to, then fills the texts and lays the ground arrow
 * from a single reading of the truck's position, its heading and the goal. The truck and trailer
 * found by tag are kept between frames to spare the search. Every case without a goal leaves
 * through show_all, so nothing stale stays on screen.
 */
#include "level/goal_pointer.hpp"

#include <algorithm>
#include <string_view>

#include "level/hud_text.hpp"
#include "level/parking_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

// Just above the marker, so the arrow is not lost in the ground.
constexpr float kAboveGround = 0.06f;
constexpr std::string_view kPlace = "Place", kTrailer = "Trailer";

// Called every frame, so it touches the object only when its state really differs.
void show_if_changed(const Ref<GameObject>& o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}

}  // namespace

// The ground arrow also depends on `on`, so it cannot stay up without the indicator.
void GoalPointer::show_all(bool on, bool arrow_on) {
    show_if_changed(indicator, on);
    show_if_changed(groundArrow, on && arrow_on);
}

void GoalPointer::late_update() {
    ParkingManager* judge = manager ? manager.get() : ParkingManager::instance.get();
    MeshRenderer* marker = judge ? judge->ParkRenderer.get() : nullptr;
    if (!truck_) truck_ = engine().find_with_tag("Player");
    if (!judge || !judge->enabled() || judge->in_place() || judge->won() || !marker || !truck_) {
        show_all(false, false);
        return;
    }
    const GameObject* goal = &marker->game_object();
    std::string_view name = kPlace;
    // A hidden marker switches the goal to the trailer. The kept trailer is searched for again
    // once it is gone or inactive; if none is found, `goal` is null and everything hides below.
    if (!goal->active_in_hierarchy()) {
        if (!trailer_ || !trailer_->active_in_hierarchy())
            trailer_ = engine().find_with_tag("Trailer");
        goal = trailer_.get();
        name = kTrailer;
    }
    if (!goal) {
        show_all(false, false);
        return;
    }
    const Transform& truck = truck_->transform();
    const Vec3 at = truck.position();
    const Vec3 place = goal->transform().position();
    set_text(caption, name);
    const GoalReading r = goal_reading(at, truck.forward(), place);
    set_text(arrowText, arrow_glyph(r.bearing));
    set_text(distanceText, distance_text(r.metres));
    show_all(true, r.metres >= kNearest);
    // Also guards the division below: past this line the distance is at least 4.5, never zero.
    if (!groundArrow || r.metres < kNearest) return;
    // Laid round the truck on the ground, its tip towards the place.
    const Vec3 way = Vec3{place.x - at.x, 0, place.z - at.z} / r.metres;
    // Keeps the arrow from lying beyond a near goal: at 5 metres it is placed 5 out, at 20 metres
    // the default 6.5.
    const float reach = std::min(arrowRadius, r.metres);
    Transform& arrow = groundArrow->transform();
    // On the ground: the marker lies on it, wherever the goal's origin is.
    const float ground = marker->transform().position().y;
    arrow.set_position(Vec3{at.x + way.x * reach, ground + kAboveGround, at.z + way.z * reach});
    arrow.set_rotation(Quat::look_rotation(way));
}

void GoalPointer::reflect(TypeBuilder<GoalPointer>& t) {
    t.field("manager", &GoalPointer::manager)
        .field("indicator", &GoalPointer::indicator)
        .field("caption", &GoalPointer::caption)
        .field("arrowText", &GoalPointer::arrowText)
        .field("distanceText", &GoalPointer::distanceText)
        .field("groundArrow", &GoalPointer::groundArrow)
        .field("arrowRadius", &GoalPointer::arrowRadius);
}

}  // namespace hp
