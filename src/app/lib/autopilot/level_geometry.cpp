#include "app/lib/autopilot/level_geometry.hpp"

#include <algorithm>
#include <cmath>

#include "driving/vehicle_controller2017.hpp"
#include "level/parking_trigger.hpp"
#include "level/trailer_attach_point.hpp"
#include "level/trigger_front_back.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/route_vehicle.hpp"
#include "platform/vehicles/trailer.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp::autopilot {

namespace {

// Things lower than this are the ground; higher than that pass over the truck.
constexpr double kGroundTop = 0.2;
constexpr double kTruckTop = 4.0;

bool inside(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// The walker, cyclist or car (of the population package) an object belongs
// to, if any: things that move on their own are waited for, not planned round.
GameObject* traffic_agent_of(GameObject& o) {
    for (GameObject* p = &o; p; p = p->parent())
        if (p->get_component<PedestrianAgent>() || p->get_component<RouteVehicle>()) return p;
    return nullptr;
}

}  // namespace

double heading_of(const Transform& t) {
    const Vec3 f = t.forward();
    return std::atan2(f.x, f.z);
}

namespace {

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

// The truck and its wheel colliders: our own drive controller, else the
// vehicle package's. False when the scene has none.
struct TruckParts {
    GameObject* object = nullptr;
    std::vector<WheelCollider*> steered, driven;
    double max_steer_deg = 43;
};
TruckParts find_truck(Engine& engine) {
    TruckParts t;
    if (auto* own = engine.find_object_of_type<VehicleController2017>()) {
        t.object = &own->game_object();
        for (std::size_t i = 0; i < own->Wheel_Colliders.size(); ++i)
            if (WheelCollider* w = own->Wheel_Colliders[i].get())
                (i < 2 ? t.steered : t.driven).push_back(w);
        t.max_steer_deg = own->maxSteer;
    } else if (auto* package = engine.find_object_of_type<VehicleController>()) {
        t.object = package->body() ? &package->body()->game_object() : &package->game_object();
        for (auto& w : package->frontWheels)
            if (w) t.steered.push_back(w.get());
        for (auto& w : package->rearWheels)
            if (w) t.driven.push_back(w.get());
        t.max_steer_deg = package->maxSteerAngle;
    }
    return t;
}

// The truck's axles (from its wheel colliders), full lock and hull (the
// largest solid box on its own object); `rear` is its rear axle, along it.
void read_truck(const TruckParts& parts, LevelGeometry& g, double& rear) {
    Transform& tt = parts.object->transform();
    auto axle = [&](const std::vector<WheelCollider*>& wheels) {
        double z = 0;
        for (WheelCollider* w : wheels)
            z += tt.inverse_transform_point(w->game_object().transform().position()).z;
        return z / static_cast<double>(wheels.size());
    };
    const double front = axle(parts.steered);
    rear = axle(parts.driven);
    g.model.wheelbase = std::max(1.0, front - rear);
    g.steer_limit = std::clamp(parts.max_steer_deg, 5.0, 60.0) * kPi / 180;
    g.model.max_steer = 0.8 * g.steer_limit;
    g.model.origin_ahead = -rear;
    double best = 0;
    for (auto* box : parts.object->get_components<BoxCollider>()) {
        if (box->isTrigger) continue;
        double area = box->size.x * box->size.z;
        if (area <= best) continue;
        best = area;
        g.model.half_width = box->size.x * tt.lossy_scale().x / 2;
        g.model.half_length = box->size.z * tt.lossy_scale().z / 2;
        g.model.body_ahead = box->center.z - rear;
    }
    g.start = g.model.rear_of({tt.position().x, tt.position().z, heading_of(tt)});
}

// A trailer of the level: coupled to the truck, or waiting to be fetched.
// Returns its "Back" end behind its hitch (where a towed load ends).
double read_trailer(Engine& engine, LevelGeometry& g, const Transform* hitch_mark, double rear) {
    double trailer_back = 7;
    for (Trailer* t : engine.find_objects_of_type<Trailer>()) {
        g.trailer = &t->game_object();
        g.coupled = t->coupled();
        const Transform& tr = g.trailer->transform();
        const Vec3 hitch_world = t->hitch ? t->hitch->position() : tr.position();
        TrailerModel m;
        m.hitch_behind = hitch_mark ? -(hitch_mark->local_position().z - rear) : 1.0;
        double trailer_axle = 0;
        int wheels = 0;
        for (auto* w : g.trailer->get_components_in_children<WheelCollider>()) {
            trailer_axle += tr.inverse_transform_point(w->game_object().transform().position()).z;
            ++wheels;
        }
        const double hitch_z = tr.inverse_transform_point(hitch_world).z;
        m.axle_behind = wheels ? hitch_z - trailer_axle / wheels : 5;
        for (auto* box : g.trailer->get_components<BoxCollider>()) {
            if (box->isTrigger) continue;
            m.half_width = box->size.x * tr.lossy_scale().x / 2;
            m.half_length = box->size.z * tr.lossy_scale().z / 2;
            m.body_behind = hitch_z - box->center.z;
            break;
        }
        for (Transform* c : tr.children())
            if (c->game_object().compare_tag("Back"))
                trailer_back = hitch_z - c->local_position().z;
        const double h = heading_of(tr);
        if (g.coupled) {
            g.model.trailer = m;
            g.trailer_heading = h;
        } else {
            // Backed up along the trailer's axis until the hitches meet.
            g.hitch = Pose2{hitch_world.x, hitch_world.z, h}.moved(m.hitch_behind);
        }
        break;
    }
    return trailer_back;
}

// The place: the end triggers give the axis, the ends of what is parked
// (the truck's "Front", the truck's or the towed trailer's "Back") where it
// must stand between them.
void read_place(Engine& engine, LevelGeometry& g, double rear, double trailer_back) {
    const Transform *end_front = nullptr, *end_back = nullptr;
    for (auto* e : engine.find_objects_of_type<TriggerFrontBack>())
        (e->triggerType == TriggerType::Front ? end_front : end_back) =
            &e->game_object().transform();
    if (!end_front || !end_back) return;
    auto places = engine.find_objects_of_type<ParkingTrigger>();
    Vec3 pf = end_front->position(), pb = end_back->position();
    double mid_x = (pf.x + pb.x) / 2, mid_z = (pf.z + pb.z) / 2;
    if (places.size() >= 4 && !g.coupled) {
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
    std::optional<double> front_z, back_z;  // in the truck's frame, aligned
    for (Transform* c : g.truck->transform().children()) {
        if (c->game_object().compare_tag("Front")) front_z = c->local_position().z;
        if (c->game_object().compare_tag("Back")) back_z = c->local_position().z;
    }
    if (g.coupled && g.model.trailer) back_z = rear - g.model.trailer->hitch_behind - trailer_back;
    const double ends_mid =
        front_z && back_z ? (*front_z + *back_z) / 2 : front_z.value_or(back_z.value_or(0));
    const Pose2 origin = Pose2{mid_x, mid_z, heading}.moved(-ends_mid);
    g.goal = g.model.rear_of(origin);
}

}  // namespace

std::optional<LevelGeometry> read_level(Engine& engine, std::string& problem) {
    const TruckParts parts = find_truck(engine);
    if (!parts.object) {
        problem = "no drivable truck (VehicleController2017 or VehicleController) in the scene";
        return std::nullopt;
    }
    if (parts.steered.empty() || parts.driven.empty()) {
        problem = "the truck has no front or rear wheel colliders";
        return std::nullopt;
    }
    LevelGeometry g;
    GameObject& truck = *parts.object;
    g.truck = &truck;
    double rear = 0;
    read_truck(parts, g, rear);

    const Transform* hitch_mark = nullptr;  // the truck's "joint"
    for (Transform* c : truck.transform().children())
        if (c->game_object().compare_tag("joint")) hitch_mark = c;
    const double trailer_back = read_trailer(engine, g, hitch_mark, rear);
    read_place(engine, g, rear, trailer_back);
    // No place yet and no trailer: a switch of the level (a hitch point not on the truck,
    // such as a loader's) may show the place once the truck's hitch stands at it.
    if (!g.goal && !g.trailer && hitch_mark) {
        for (TrailerAttachPoint* p : engine.find_objects_of_type<TrailerAttachPoint>()) {
            if (inside(p->game_object(), truck)) continue;
            const Transform& st = p->game_object().transform();
            const double behind = rear - hitch_mark->local_position().z;
            g.hitch = Pose2{st.position().x, st.position().z, heading_of(st)}.moved(behind);
            g.loader = true;
            break;
        }
    }
    if (!g.goal && !g.hitch) {
        problem = "no parking place (end triggers) and no trailer to fetch in the scene";
        return std::nullopt;
    }

    for (auto* c : engine.find_objects_of_type<PhysicsCollider>()) {
        if (c->isTrigger || !c->participating() || inside(c->game_object(), truck)) continue;
        if (g.coupled && g.trailer && inside(c->game_object(), *g.trailer)) continue;
        // Walkers, cyclists and cars move: the pilot waits for them instead.
        if (traffic_agent_of(c->game_object())) continue;
        if (auto box = footprint(*c)) g.obstacles.push_back(*box);
    }
    return g;
}

}  // namespace hp::autopilot
