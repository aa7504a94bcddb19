#pragma once

// The package's test truck (and trailer) on flat ground with a real physics
// world, stepped at the physics rate.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/engine_setup.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/vehicles/trailer.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp::test {

class VehicleTest : public ::testing::Test {
  protected:
    std::unique_ptr<Engine> engine_ptr = make_engine({HP_CONTENT_DIR, true});
    Engine& engine = *engine_ptr;

    // Ground, the truck at the origin heading +z and, when asked, the trailer
    // behind it, hitch to hitch; `extra` adds objects to the scene.
    void load(bool with_trailer = false, const std::string& extra = "") {
        std::string objects = R"(
          { "name": "Ground", "position": [0, -0.5, 0],
            "components": [ { "type": "BoxCollider", "size": [600, 1, 600] } ] },
          { "prefab": "prefabs/vehicles/truck", "name": "Truck" })";
        if (with_trailer)
            objects += R"(,
          { "prefab": "prefabs/vehicles/trailer", "name": "Trailer", "position": [0, 0, -3.4] })";
        objects += extra;
        register_scene_text(engine, R"({ "scene": "VehicleTest", "objects": [)" + objects + "] }",
                            std::string(HP_CONTENT_DIR) + "/scenes/vehicle_test.json");
        engine.load_scene("VehicleTest");
        engine.frame(kDt);
    }

    static constexpr double kDt = 0.02;
    void seconds(double s) {
        const double end = engine.time() + s;
        while (engine.time() < end - 1e-9) engine.frame(kDt);
    }
    GameObject& at(const std::string& path) {
        GameObject* o = engine.find_path(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    VehicleController& truck() { return *at("Truck").get_component<VehicleController>(); }
    Trailer& trailer() { return *at("Trailer").get_component<Trailer>(); }
    RigidBody& body(const std::string& path) { return *at(path).get_component<RigidBody>(); }
};

}  // namespace hp::test
