#include "app/lib/autopilot/level_geometry.hpp"

#include <algorithm>
#include <cmath>

#include "driving/vehicle_controller2017.hpp"
#include "level/parking_trigger.hpp"
#include "level/trigger_front_back.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace hp::autopilot {

namespace {

// Things lower than this are the ground; higher than that pass over the truck.
constexpr double kGroundTop = 0.2;
constexpr double kTruckTop = 4.0;

double heading_of(const Transform& t) {
    Vec3 f = t.forward();
    return std::atan2(f.x, f.z);
}

bool inside(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// The ground footprint of a solid collider, or nothing when it lies under the
// truck's wheels or above its roof.
std::optional<Box2> footprint(const PhysicsCollider& c) {
    const Transform& t = c.game_object().transform();
    const Vec3 scale = t.lossy_scale();
    Vec3 half;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        half = {box->size.x * scale.x / 2, box->size.y * scale.y / 2, box->size.z * scale.z / 2};
    } else if (auto* ball = dynamic_cast<const SphereCollider*>(&c)) {
        float r = ball->radius * std::max({scale.x, scale.y, scale.z});
        half = {r, r, r};
    } else if (auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) {
        float r = cap->radius * std::max(scale.x, scale.z);
        float len = std::max(cap->height / 2, cap->radius);
        half = {r, r, r};
        if (cap->direction == 0) half.x = len * scale.x;
        if (cap->direction == 1) half.y = len * scale.y;
        if (cap->direction == 2) half.z = len * scale.z;
    } else {
        return std::nullopt;  // wheels
    }
    half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    const Vec3 centre = t.transform_point(c.center);
    // Tilted objects: take the vertical reach of the rotated box.
    const Vec3 ax = t.transform_direction({1, 0, 0}), ay = t.transform_direction({0, 1, 0}),
               az = t.transform_direction({0, 0, 1});
    const double reach_y =
        std::fabs(ax.y) * half.x + std::fabs(ay.y) * half.y + std::fabs(az.y) * half.z;
    if (centre.y + reach_y < kGroundTop || centre.y - reach_y > kTruckTop) return std::nullopt;
    return Box2{centre.x, centre.z, heading_of(t), half.x, half.z};
}

}  // namespace

std::optional<LevelGeometry> read_level(Engine& engine, std::string& problem) {
    auto* drive = engine.find_object_of_type<VehicleController2017>();
    if (!drive) {
        problem = "no drivable truck (VehicleController2017) in the scene";
        return std::nullopt;
    }
    LevelGeometry g;
    GameObject& truck = drive->game_object();
    Transform& tt = truck.transform();
    g.truck = &truck;

    // Axles from the wheel colliders: the first two steer, the last two drive.
    double front = 0, rear = 0;
    int nf = 0, nr = 0;
    for (std::size_t i = 0; i < drive->Wheel_Colliders.size(); ++i)
        if (WheelCollider* w = drive->Wheel_Colliders[i].get()) {
            double z = tt.inverse_transform_point(w->game_object().transform().position()).z;
            (i < 2 ? front : rear) += z;
            (i < 2 ? nf : nr) += 1;
        }
    if (nf == 0 || nr == 0) {
        problem = "the truck has no front or rear wheel colliders";
        return std::nullopt;
    }
    front /= nf;
    rear /= nr;
    g.model.wheelbase = std::max(1.0, front - rear);
    g.steer_limit = std::clamp(drive->maxSteer, 5.0f, 60.0f) * kPi / 180;
    g.model.max_steer = 0.8 * g.steer_limit;
    g.model.origin_ahead = -rear;

    // The hull: the largest solid box on the truck's own object.
    double best = 0;
    for (auto* box : truck.get_components<BoxCollider>()) {
        if (box->isTrigger) continue;
        double area = box->size.x * box->size.z;
        if (area <= best) continue;
        best = area;
        g.model.half_width = box->size.x * tt.lossy_scale().x / 2;
        g.model.half_length = box->size.z * tt.lossy_scale().z / 2;
        g.model.body_ahead = box->center.z - rear;
    }
    g.start = g.model.rear_of({tt.position().x, tt.position().z, heading_of(tt)});

    // The place: the end triggers give the axis, the truck's end colliders where
    // its origin must stand between them.
    const Transform *end_front = nullptr, *end_back = nullptr;
    for (auto* e : engine.find_objects_of_type<TriggerFrontBack>())
        (e->triggerType == TriggerType::Front ? end_front : end_back) =
            &e->game_object().transform();
    auto places = engine.find_objects_of_type<ParkingTrigger>();
    if (!end_front || !end_back) {
        problem = "no parking place (end triggers) in the scene";
        return std::nullopt;
    }
    Vec3 pf = end_front->position(), pb = end_back->position();
    double mid_x = (pf.x + pb.x) / 2, mid_z = (pf.z + pb.z) / 2;
    if (places.size() >= 4) {
        // The place triggers' centre is the place's centre.
        mid_x = mid_z = 0;
        for (auto* p : places) {
            mid_x += p->game_object().transform().position().x;
            mid_z += p->game_object().transform().position().z;
        }
        mid_x /= static_cast<double>(places.size());
        mid_z /= static_cast<double>(places.size());
    }
    const double heading = std::atan2(pf.x - pb.x, pf.z - pb.z);
    double ends_mid = 0;
    int ends = 0;
    for (Transform* c : tt.children())
        if (c->game_object().compare_tag("Front") || c->game_object().compare_tag("Back")) {
            ends_mid += c->local_position().z;
            ++ends;
        }
    if (ends) ends_mid /= ends;
    Pose2 origin = Pose2{mid_x, mid_z, heading}.moved(-ends_mid);
    g.goal = g.model.rear_of(origin);

    for (auto* c : engine.find_objects_of_type<PhysicsCollider>()) {
        if (c->isTrigger || !c->participating() || inside(c->game_object(), truck)) continue;
        if (auto box = footprint(*c)) g.obstacles.push_back(*box);
    }
    return g;
}

}  // namespace hp::autopilot
