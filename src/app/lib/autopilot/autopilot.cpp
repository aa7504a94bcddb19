#include "app/lib/autopilot/autopilot.hpp"

#include <cmath>

#include "driving/input_system.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/rigid_body.hpp"

namespace hp::autopilot {

namespace {
constexpr double kOffPathReplan = 1.2;  // metres off the path before planning again
constexpr double kReplanEvery = 2.0;    // seconds between two plans at the most
constexpr double kStuckFor = 1.5;       // seconds pushing without moving before planning again
}  // namespace

Autopilot::Autopilot(LevelGeometry level, PathTracker tracker, PlanOptions options)
    : level_(std::move(level)), tracker_(std::move(tracker)), options_(options) {}

std::unique_ptr<Autopilot> Autopilot::take_over(Engine& engine, std::string& why,
                                                const PlanOptions& options) {
    auto level = read_level(engine, why);
    if (!level) return nullptr;
    auto path = plan_drive(level->model, level->start, level->goal, level->obstacles, options, why);
    if (!path) return nullptr;
    PathTracker tracker(std::move(*path), level->model, level->steer_limit);
    std::unique_ptr<Autopilot> pilot(new Autopilot(std::move(*level), std::move(tracker), options));
    GameObject& truck = *pilot->level_.truck;
    pilot->controller_ = truck.get_component<VehicleController2017>();
    pilot->body_ = truck.get_component<RigidBody>();
    // The player's input would overwrite the pedals every frame.
    for (InputSystem* input : engine.find_objects_of_type<InputSystem>()) input->set_enabled(false);
    return pilot;
}

Pose2 Autopilot::rear() const {
    if (!controller_) return level_.start;
    const Transform& t = controller_->game_object().transform();
    const Vec3 p = t.position(), f = t.forward();
    return level_.model.rear_of({p.x, p.z, std::atan2(f.x, f.z)});
}

double Autopilot::speed() const {
    if (!body_ || !controller_) return 0;
    const Vec3 f = controller_->game_object().transform().forward();
    const Vec3 v = body_->velocity;
    return v.x * f.x + v.y * f.y + v.z * f.z;
}

void Autopilot::drive(double dt) {
    if (!controller_) return;
    since_replan_ += dt;
    // Pushing on the pedal without moving: against something.
    const bool pushing = std::fabs(last_.throttle) > 0.3 && !last_.hand_brake;
    stuck_for_ = pushing && std::fabs(speed()) < 0.05 ? stuck_for_ + dt : 0;
    const bool off = tracker_.off_path() > kOffPathReplan && std::fabs(speed()) < 0.3;
    if (!tracker_.finished() && since_replan_ > kReplanEvery && (off || stuck_for_ > kStuckFor)) {
        // Knocked off the path: plan again from where the truck stands.
        std::string why;
        if (auto path =
                plan_drive(level_.model, rear(), level_.goal, level_.obstacles, options_, why)) {
            tracker_ = PathTracker(std::move(*path), level_.model, level_.steer_limit);
            ++replans_;
        }
        since_replan_ = 0;
        stuck_for_ = 0;
    }
    last_ = tracker_.step(rear(), speed(), dt);
    controller_->Move(last_.throttle, last_.steer, last_.hand_brake);
}

}  // namespace hp::autopilot
