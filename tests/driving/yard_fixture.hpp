#pragma once

// The yard scene with the drivable truck, on a real physics world, stepped
// frame by frame; helpers to reach the truck's parts and hold its keys.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/engine_setup.hpp"
#include "driving/input_system.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace hp::test {

inline constexpr double kDt = 0.02;

// An engine as the runner makes one (every type registered, the content's
// scenes, statics reset), with a physics world.
std::unique_ptr<Engine> make_test_engine();

class YardTest : public ::testing::Test {
  protected:
    std::unique_ptr<Engine> engine_ptr = make_test_engine();
    Engine& engine = *engine_ptr;

    // Loads the yard and runs frames until its chase camera's reload on entry
    // has passed and the input has found the controller.
    void load_yard(const std::string& scene = "Yard");

    // A scene of that name: flat ground (400 m square) and the truck, its
    // template's fields overridden ({"Child/Path:Type.field": value}).
    void load_truck_scene(const std::string& name, const std::string& overrides = "{}");

    void frames(int n);
    void seconds(double s);
    // Frames until `done` holds, at most `limit` seconds; false when it never did.
    template <class F>
    bool run_until(F done, double limit) {
        const double end = engine.time() + limit;
        while (engine.time() < end - 1e-9) {
            if (done()) return true;
            engine.frame(kDt);
        }
        return done();
    }

    GameObject& object(const std::string& path);
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).get_component<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    VehicleController2017& truck();
    InputSystem& input_system();
    // The input as the on-screen controls leave it: fixed throttle, no keyboard.
    void hold_throttle(float throttle);
    RigidBody& body();
    WheelCollider& wheel(int i);
    Input& input() { return engine.service<Input>(); }
    float forward_speed();  // metres per second along the truck's heading
    // Puts the truck at rest at a pose (yaw in degrees) and lets it settle.
    void place_truck(Vec3 position, float yaw);
    // The yard's longest clear run: from the south-west corner towards the
    // north-east one, about 390 m.
    void to_long_run() { place_truck({-140, 0, -140}, 45); }
    // An open stretch of ground with some 60 m free all round.
    void to_open_ground() { place_truck({-90, 0, -90}, 0); }
};

}  // namespace hp::test
