#include "app/lib/autopilot/autopilot.hpp"

#include <cmath>

#include "driving/input_system.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "level/trigger_front_back.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/route_vehicle.hpp"
#include "platform/vehicles/trailer.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp::autopilot {

namespace {
constexpr double kOffPathReplan = 1.2;  // metres off the path before planning again
constexpr double kReplanEvery = 2.0;    // seconds between two plans at the most
constexpr double kStuckFor = 1.5;       // seconds pushing without moving before planning again
constexpr double kAwaitPlace = 15;      // seconds a coupled trailer waits for its place to show
}  // namespace

Autopilot::Autopilot(Engine& engine, LevelGeometry level, PathTracker tracker, PlanOptions options,
                     Stage stage)
    : engine_(engine),
      level_(std::move(level)),
      tracker_(std::move(tracker)),
      options_(options),
      stage_(stage) {}

std::unique_ptr<Autopilot> Autopilot::take_over(Engine& engine, std::string& why,
                                                const PlanOptions& options) {
    auto level = read_level(engine, why);
    if (!level) return nullptr;
    // A trailer still to fetch comes first; the place may not even show yet.
    const bool fetch = level->trailer && !level->coupled && level->hitch;
    const Pose2 target = fetch ? *level->hitch : *level->goal;
    auto path = plan_drive(level->model, level->start, target, level->obstacles, options, why,
                           level->trailer_heading);
    if (!path) {
        if (fetch) why = "to the trailer: " + why;
        return nullptr;
    }
    PathTracker tracker(std::move(*path), level->model, level->steer_limit);
    std::unique_ptr<Autopilot> pilot(new Autopilot(engine, std::move(*level), std::move(tracker),
                                                   options, fetch ? Stage::Hitch : Stage::Park));
    GameObject& truck = *pilot->level_.truck;
    pilot->controller_ = truck.get_component<VehicleController2017>();
    if (!pilot->controller_) pilot->package_ = engine.find_object_of_type<VehicleController>();
    pilot->body_ = truck.get_component<RigidBody>();
    if (pilot->level_.trailer) pilot->trailer_ = pilot->level_.trailer->get_component<Trailer>();
    // The player's input would overwrite the pedals every frame.
    for (InputSystem* input : engine.find_objects_of_type<InputSystem>()) input->set_enabled(false);
    return pilot;
}

Pose2 Autopilot::rear() const {
    if (!body_) return level_.start;
    const Transform& t = body_->game_object().transform();
    const Vec3 p = t.position();
    return level_.model.rear_of({p.x, p.z, heading_of(t)});
}

double Autopilot::speed() const {
    if (!body_) return 0;
    const Vec3 f = body_->game_object().transform().forward();
    const Vec3 v = body_->velocity;
    return v.x * f.x + v.y * f.y + v.z * f.z;
}

double Autopilot::trailer_heading() const {
    return trailer_ ? heading_of(trailer_->game_object().transform()) : 0;
}

bool Autopilot::coupled() const {
    return trailer_ && trailer_->coupled();
}

void Autopilot::drive(double dt) {
    if (!body_ || (!controller_ && !package_) || !trouble_.empty()) {
        if (body_) apply({0, 0, true});
        return;
    }
    since_replan_ += dt;
    if (stage_ == Stage::Hitch && coupled()) {
        stage_ = Stage::AwaitPlace;
        waited_ = 0;
    }
    if (stage_ == Stage::AwaitPlace) {
        // Hold still until the place shows, then plan the tow into it.
        last_ = {0, 0, true};
        apply(last_);
        waited_ += dt;
        // The whole level is read again only once a place has shown.
        if (!coupled() || !engine_.find_object_of_type<TriggerFrontBack>()) {
            if (waited_ > kAwaitPlace)
                trouble_ = "the parking place did not show after the trailer was coupled";
            return;
        }
        std::string why;
        auto level = read_level(engine_, why);
        if (level && level->goal && level->coupled && std::fabs(speed()) < 0.05) {
            auto path = plan_drive(level->model, level->start, *level->goal, level->obstacles,
                                   options_, why, level->trailer_heading);
            if (!path) {
                trouble_ = "towing into the place: " + why;
                return;
            }
            level_ = std::move(*level);
            tracker_ = PathTracker(std::move(*path), level_.model, level_.steer_limit);
            stage_ = Stage::Park;
            since_replan_ = 0;
        } else if (waited_ > kAwaitPlace) {
            trouble_ = "the parking place did not show after the trailer was coupled";
        }
        return;
    }
    if (stage_ == Stage::Hitch && tracker_.finished()) {
        trouble_ = "backed up to the trailer, but the hitch did not couple";
        return;
    }
    replan_if_stuck(dt);
    last_ = tracker_.step(rear(), speed(), dt);
    if (!tracker_.finished() && traffic_ahead()) {
        last_ = {0, 0, true};  // let it pass
        stuck_for_ = 0;
    }
    apply(last_);
}

bool Autopilot::traffic_ahead() const {
    // The way the truck is going, from its end on that side: a box of the
    // truck's width plus a metre each side, reaching a few metres past it.
    const int dir = last_.throttle < 0 ? -1 : 1;
    const Pose2 r = rear();
    const TruckModel& m = level_.model;
    const double front_end = dir > 0 ? m.body_ahead + m.half_length : m.half_length - m.body_ahead;
    const double reach = 3.0 + 2.0 * std::fabs(speed());
    auto in_the_way = [&](const GameObject& agent) {
        if (&agent == level_.truck) return false;
        for (const Collider* c : agent.get_components_in_children<Collider>()) {
            if (c->isTrigger) continue;
            const Vec3 p = c->game_object().transform().position();
            const double dx = p.x - r.x, dz = p.z - r.z;
            const double ahead = dir * (dx * r.fx() + dz * r.fz());
            const double across = dx * r.fz() - dz * r.fx();
            if (ahead > 0 && ahead < front_end + reach && std::fabs(across) < m.half_width + 1.0)
                return true;
        }
        return false;
    };
    for (const PedestrianAgent* a : engine_.find_objects_of_type<PedestrianAgent>())
        if (in_the_way(a->game_object())) return true;
    for (const RouteVehicle* v : engine_.find_objects_of_type<RouteVehicle>())
        if (in_the_way(v->game_object())) return true;
    return false;
}

void Autopilot::replan_if_stuck(double dt) {
    // Pushing on the pedal without moving: against something.
    const bool pushing = std::fabs(last_.throttle) > 0.3 && !last_.hand_brake;
    stuck_for_ = pushing && std::fabs(speed()) < 0.05 ? stuck_for_ + dt : 0;
    const bool off = tracker_.off_path() > kOffPathReplan && std::fabs(speed()) < 0.3;
    if (tracker_.finished() || since_replan_ <= kReplanEvery || (!off && stuck_for_ <= kStuckFor))
        return;
    // Knocked off the path: plan again from where the truck stands.
    const Pose2 target = stage_ == Stage::Hitch ? *level_.hitch : *level_.goal;
    std::string why;
    if (auto path = plan_drive(level_.model, rear(), target, level_.obstacles, options_, why,
                               trailer_heading())) {
        tracker_ = PathTracker(std::move(*path), level_.model, level_.steer_limit);
        ++replans_;
    }
    since_replan_ = 0;
    stuck_for_ = 0;
}

void Autopilot::apply(const DriveCommand& c) {
    if (controller_) {
        controller_->Move(c.throttle, c.steer, c.hand_brake);
    } else if (package_) {
        // The package's pedals: a throttle either way and a brake of its own.
        package_->throttleInput = c.hand_brake ? 0 : c.throttle;
        package_->brakeInput = c.hand_brake ? 1 : 0;
        package_->steerInput = c.steer;
    }
}

}  // namespace hp::autopilot
