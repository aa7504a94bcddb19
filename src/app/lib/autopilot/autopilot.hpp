#pragma once

#include <memory>
#include <string>

#include "app/lib/autopilot/level_geometry.hpp"
#include "app/lib/autopilot/path_tracker.hpp"
#include "app/lib/autopilot/planner.hpp"
#include "platform/engine/ref.hpp"

namespace hp {
class Engine;
class RigidBody;
class Trailer;
class VehicleController;
class VehicleController2017;
}  // namespace hp

namespace hp::autopilot {

// Drives the level's truck into its parking place: reads the level, plans a
// drive round the obstacles, and each frame sets the truck's pedals and
// steering the way a player's input would (the player's input is switched off).
// In a trailer level it first backs the truck up to the trailer until the
// hitch couples it, waits for the place to show, then tows the trailer in.
// When the truck starts with too little fuel and the level has a fuel stop, it
// first stops in the fuel stop and buys fuel from its menu, as a player would.
class Autopilot {
  public:
    enum class Stage { Refuel, Hitch, AwaitPlace, Park };

    // Null, with `why` said, when the level cannot be read or no drive is found.
    static std::unique_ptr<Autopilot> take_over(Engine& engine, std::string& why,
                                                const PlanOptions& options = {});

    // Call before each frame: the truck's controls for that frame.
    void drive(double dt);
    bool parked() const { return stage_ == Stage::Park && tracker_.finished(); }
    Stage stage() const { return stage_; }
    // Why the pilot stopped trying, empty while it drives.
    const std::string& trouble() const { return trouble_; }
    const LevelGeometry& level() const { return level_; }
    const PathTracker& tracker() const { return tracker_; }
    const DriveCommand& last_command() const { return last_; }
    // The truck's rear axle and its speed along its heading, now.
    Pose2 rear() const;
    double speed() const;

  private:
    Autopilot(Engine& engine, LevelGeometry level, PathTracker tracker, PlanOptions options,
              Stage stage);
    void apply(const DriveCommand& command);
    double trailer_heading() const;
    bool coupled() const;
    void replan_if_stuck(double dt);
    // A walker, cyclist or car in the truck's way just ahead.
    bool traffic_ahead() const;
    // Standing in the fuel stop: buys fuel, then plans the drive into the place.
    void refuel();
    const Pose2& target() const;

    Engine& engine_;
    LevelGeometry level_;
    PathTracker tracker_;
    PlanOptions options_;
    Stage stage_;
    std::string trouble_;
    Ref<VehicleController2017> controller_;
    Ref<VehicleController> package_;
    Ref<RigidBody> body_;
    Ref<Trailer> trailer_;
    Pose2 fuel_stop_;  // rear axle, standing in the fuel stop
    int fuel_buys_ = 0;
    int fuel_menu_opens_ = 0;
    DriveCommand last_;
    double since_replan_ = 0;
    double stuck_for_ = 0;
    double waited_ = 0;
};

}  // namespace hp::autopilot
