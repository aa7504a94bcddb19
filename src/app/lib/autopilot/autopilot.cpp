#include "app/lib/autopilot/autopilot.hpp"

#include <cmath>

#include "app/lib/autopilot/menu_walker.hpp"
#include "app/lib/replay/recorder.hpp"
#include "driving/input_system.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "level/fueloyun.hpp"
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
constexpr double kOffPathReplan = 1.2;    // metres off the path before planning again
constexpr double kReplanEvery = 2.0;      // seconds between two plans at the most
constexpr double kStuckFor = 1.5;         // seconds pushing without moving before planning again
constexpr double kAwaitPlace = 15;        // seconds a coupled trailer waits for its place to show
constexpr double kAlreadyThere = 0.5;     // metres from the place's pose: standing in it
constexpr double kAlreadyAligned = 0.06;  // radians off the place's heading, at the most
constexpr double kLowFuel = 0.25;         // of the tank: below it the fuel stop comes first
constexpr double kEnoughFuel = 20;        // units bought before driving on
constexpr int kMostBuys = 4;              // sales tried at the fuel stop

VehicleController* fuel_tank(GameObject& truck) {
    return truck.get_component_in_parent<VehicleController>();
}

// Where the truck stands in the level's fuel stop (its rear axle), when the
// tank is too low to do without it: the middle of the stop's volume, facing
// the way from the truck to it.
std::optional<Pose2> fuel_stop_pose(Engine& engine, const LevelGeometry& level) {
    const VehicleController* tank = fuel_tank(*level.truck);
    if (!tank || !tank->useFuel || tank->fuelAmount >= kLowFuel * tank->fuelCapacity)
        return std::nullopt;
    const fueloyun* stop = engine.find_object_of_type<fueloyun>();
    const auto* volume = stop ? stop->game_object().get_component<Collider>() : nullptr;
    if (!volume) return std::nullopt;
    const Vec3 c = volume->game_object().transform().transform_point(volume->center);
    const Pose2 at = level.model.origin_of(level.start);
    const double heading = std::atan2(c.x - at.x, c.z - at.z);
    return level.model.rear_of({c.x, c.z, heading});
}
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
    // So does a switch that shows the place once the truck's hitch stands at it.
    const bool fetch = level->hitch && ((level->trailer && !level->coupled) || level->loader);
    const auto fuel = fetch || !level->goal ? std::nullopt : fuel_stop_pose(engine, *level);
    const Pose2 target = fetch ? *level->hitch : fuel ? *fuel : *level->goal;
    auto path = plan_drive(level->model, level->start, target, level->obstacles, options, why,
                           level->trailer_heading);
    if (!path) {
        if (fetch) why = "to the trailer: " + why;
        if (fuel) why = "to the fuel stop: " + why;
        return nullptr;
    }
    PathTracker tracker(std::move(*path), level->model, level->steer_limit);
    const Stage stage = fetch ? Stage::Hitch : fuel ? Stage::Refuel : Stage::Park;
    std::unique_ptr<Autopilot> pilot(
        new Autopilot(engine, std::move(*level), std::move(tracker), options, stage));
    if (fuel) pilot->fuel_stop_ = *fuel;
    GameObject& truck = *pilot->level_.truck;
    pilot->controller_ = truck.get_component<VehicleController2017>();
    if (!pilot->controller_) pilot->package_ = engine.find_object_of_type<VehicleController>();
    pilot->body_ = truck.get_component<RigidBody>();
    if (pilot->level_.trailer) pilot->trailer_ = pilot->level_.trailer->get_component<Trailer>();
    // The player's input would overwrite the pedals every frame.
    for (InputSystem* input : engine.find_objects_of_type<InputSystem>()) input->set_enabled(false);
    replay::note_input(engine, replay::TakeOver{});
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
    if (stage_ == Stage::Hitch && (coupled() || (level_.loader && tracker_.finished()))) {
        stage_ = Stage::AwaitPlace;
        waited_ = 0;
    }
    if (stage_ == Stage::AwaitPlace) {
        // Hold still until the place shows, then plan the tow into it.
        last_ = {0, 0, true};
        apply(last_);
        waited_ += dt;
        const std::string late =
            trailer_ ? "the parking place did not show after the trailer was coupled"
                     : "the parking place did not show at the level's switch";
        // The whole level is read again only once a place has shown.
        if ((trailer_ && !coupled()) || !engine_.find_object_of_type<TriggerFrontBack>()) {
            if (waited_ > kAwaitPlace) trouble_ = late;
            return;
        }
        std::string why;
        auto level = read_level(engine_, why);
        if (level && level->goal && (level->coupled || !trailer_) && std::fabs(speed()) < 0.05) {
            std::vector<PathPoint> there{{rear()}};
            std::optional<std::vector<PathPoint>> path;
            // A place that shows where the truck stands: hold it there.
            if (distance(rear(), *level->goal) < kAlreadyThere &&
                std::fabs(wrap(rear().h - level->goal->h)) < kAlreadyAligned)
                path = std::move(there);
            else
                path = plan_drive(level->model, level->start, *level->goal, level->obstacles,
                                  options_, why, level->trailer_heading);
            if (!path) {
                trouble_ = (trailer_ ? "towing into the place: " : "into the place: ") + why;
                return;
            }
            level_ = std::move(*level);
            tracker_ = PathTracker(std::move(*path), level_.model, level_.steer_limit);
            stage_ = Stage::Park;
            since_replan_ = 0;
        } else if (waited_ > kAwaitPlace) {
            trouble_ = late;
        }
        return;
    }
    if (stage_ == Stage::Refuel && tracker_.finished()) {
        refuel();
        return;
    }
    if (stage_ == Stage::Hitch && tracker_.finished()) {
        trouble_ = "backed up to the trailer, but the hitch did not couple";
        return;
    }
    replan_if_stuck(dt);
    last_ = tracker_.step(rear(), speed(), dt, trailer_heading());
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

void Autopilot::refuel() {
    last_ = {0, 0, true};
    apply(last_);
    if (std::fabs(speed()) > 0.05) return;
    const fueloyun* stop = engine_.find_object_of_type<fueloyun>();
    VehicleController* tank = fuel_tank(*level_.truck);
    if (!stop || !tank) {
        trouble_ = "the fuel stop or the truck's tank is gone";
        return;
    }
    if (tank->fuelAmount < kEnoughFuel && tank->fuelAmount < tank->fuelCapacity) {
        if (!stop->targetVehicle) {
            trouble_ = "stopped in the fuel stop, but it did not take the truck in";
            return;
        }
        // One click a frame on the fuel menu's buttons, as a player's: the
        // first sale when the menu shows, else the fuel button that opens it.
        // Each click lands in the next frame.
        MenuWalker walker(engine_);
        if (fuel_buys_ < kMostBuys && walker.click_visible("fueloyun.bir")) {
            ++fuel_buys_;
            return;
        }
        if (fuel_buys_ < kMostBuys && fuel_menu_opens_ < kMostBuys &&
            walker.click_visible("testotuz.acbenzin")) {
            ++fuel_menu_opens_;
            return;
        }
        trouble_ = "could not buy fuel at the fuel stop (" +
                   std::to_string(static_cast<int>(tank->fuelAmount)) + " units in the tank)";
        return;
    }
    std::string why;
    auto path = plan_drive(level_.model, rear(), *level_.goal, level_.obstacles, options_, why);
    if (!path) {
        trouble_ = "from the fuel stop into the place: " + why;
        return;
    }
    tracker_ = PathTracker(std::move(*path), level_.model, level_.steer_limit);
    stage_ = Stage::Park;
    since_replan_ = 0;
}

const Pose2& Autopilot::target() const {
    switch (stage_) {
        case Stage::Refuel:
            return fuel_stop_;
        case Stage::Hitch:
            return *level_.hitch;
        default:
            return *level_.goal;
    }
}

void Autopilot::replan_if_stuck(double dt) {
    // Pushing on the pedal without moving: against something.
    const bool pushing = std::fabs(last_.throttle) > 0.3 && !last_.hand_brake;
    stuck_for_ = pushing && std::fabs(speed()) < 0.05 ? stuck_for_ + dt : 0;
    const bool off = tracker_.off_path() > kOffPathReplan && std::fabs(speed()) < 0.3;
    if (tracker_.finished() || since_replan_ <= kReplanEvery || (!off && stuck_for_ <= kStuckFor))
        return;
    // Knocked off the path: plan again from where the truck stands.
    std::string why;
    if (auto path = plan_drive(level_.model, rear(), target(), level_.obstacles, options_, why,
                               trailer_heading())) {
        tracker_ = PathTracker(std::move(*path), level_.model, level_.steer_limit);
    }
    since_replan_ = 0;
    stuck_for_ = 0;
}

void Autopilot::apply(const DriveCommand& c) {
    if (controller_ || package_)
        replay::note_input(engine_, replay::DriveInput{c.throttle, c.steer, c.hand_brake});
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
