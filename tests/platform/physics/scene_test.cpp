// The physics components as scene files and scripts see them: type names,
// field names, defaults, and a truck built from a scene file.

#include <gtest/gtest.h>

#include "content/register_types.hpp"
#include "physics_fixture.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::test {
namespace {

// Checks the physics components through the routes that scene files and scripts use: the type
// registry, text and JSON field values, and whole scenes loaded from JSON. This helper registers
// the types and looks one up, throwing on an unknown name so that a test fails with that name
// instead of following a null pointer. Registration runs again on each call and at the start of
// several tests, so it has to tolerate repeats. The scene tests install physics before they load,
// then advance the engine in frames of 0.02 s.
const TypeInfo& type(std::string_view name) {
    register_all_types();
    const TypeInfo* t = type_registry().find(name);
    if (!t) throw std::runtime_error("no type " + std::string(name));
    return *t;
}

// Checks a lower bound: every listed field must be found by name, while a type may have more
// fields than its row lists without failing.
TEST(PhysicsTypes, RegisteredUnderTheirSceneNames) {
    struct Case {
        const char* type;
        const char* base;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"RigidBody",
         "Component",
         {"enabled", "mass", "isKinematic", "drag", "angularDrag", "velocity", "angularVelocity",
          "centerOfMass", "interpolation", "constraints"}},
        {"BoxCollider", "Collider", {"enabled", "isTrigger", "center", "size"}},
        {"SphereCollider", "Collider", {"enabled", "isTrigger", "center", "radius"}},
        {"CapsuleCollider", "Collider", {"enabled", "isTrigger", "center", "radius", "height"}},
        {"WheelCollider",
         "Collider",
         {"radius", "suspensionDistance", "suspensionSpring", "mass", "motorTorque", "brakeTorque",
          "steerAngle", "rpm", "isGrounded"}},
        {"HingeJoint", "Component", {"connectedBody", "anchor", "axis"}},
    };
    for (const Case& c : cases) {
        const TypeInfo& t = type(c.type);
        // A null base ends the test here, since the next line reads the base's name.
        ASSERT_NE(t.base, nullptr) << c.type;
        EXPECT_EQ(t.base->name, c.base) << c.type;
        for (const char* f : c.fields) EXPECT_NE(t.field(f), nullptr) << c.type << "." << f;
    }
    EXPECT_NE(type("RigidBody").op("AddForce"), nullptr);
    EXPECT_NE(type("RigidBody").op("AddTorque"), nullptr);
}

// Sets fields through the registry and reads the result from the component itself, so both the
// parsing and the write to the right member are covered.
TEST(PhysicsTypes, FieldsReadTheirSceneAndScriptForms) {
    register_all_types();
    Engine engine;
    GameObject& o = engine.create_object("O");
    auto& rb = o.add_component<RigidBody>();
    auto& wheel = o.add_component<WheelCollider>();
    SceneContext ctx(engine);
    const TypeInfo& body_type = type("RigidBody");
    body_type.field("constraints")->set(rb, "FreezeRotationX|FreezeRotationZ", ctx);
    EXPECT_EQ(rb.constraints,
              RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    // A number in text form works as well as names: 112 gives the whole FreezeRotation set, and
    // reading it back yields that one name instead of a number or a list of its parts.
    body_type.field("constraints")->set(rb, body_type.field("constraints")->from_text("112"), ctx);
    EXPECT_EQ(rb.constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(body_type.field("constraints")->get(rb, ctx), "FreezeRotation");
    body_type.field("interpolation")->set(rb, "Interpolate", ctx);
    EXPECT_EQ(rb.interpolation, RigidbodyInterpolation::Interpolate);

    const TypeInfo& wheel_type = type("WheelCollider");
    EXPECT_EQ(wheel_type.field("suspensionSpring")->get(wheel, ctx),
              json::parse("[200000, 15000]"));
    // Text holds the two numbers bare, with a comma between them, while the JSON form above is an
    // array. Both keep the order of JointSpring's own initialiser.
    wheel_type.field("suspensionSpring")
        ->set(wheel, wheel_type.field("suspensionSpring")->from_text("90000,8000"), ctx);
    EXPECT_EQ(wheel.suspensionSpring, (JointSpring{90000, 8000}));
    // An array with one number is refused with an error instead of leaving half the spring unset.
    EXPECT_THROW(wheel_type.field("suspensionSpring")->set(wheel, json::parse("[1]"), ctx),
                 FieldError);

    // Shows only that a script's argument list reaches the method without an error; the force's
    // effect is not measured here.
    EXPECT_NO_THROW(
        type("RigidBody").op("AddForce")->invoke(rb, std::vector<Value>{Vec3{1, 2, 3}}));
}

TEST(SceneFile, TruckFromASceneFileStandsAndDrives) {
    register_all_types();
    Engine engine;
    install_physics(engine);
    // The ground's top is at -0.5 + 0.5 = 0. The gate's near face is at z = 19.5 and the truck's
    // box reaches 3.5 m ahead of its origin, so they meet after about 16 m of driving.
    const char* text = R"({
      "scene": "Yard",
      "objects": [
        { "name": "Ground", "position": [0, -0.5, 0],
          "components": [ { "type": "BoxCollider", "size": [200, 1, 200] } ] },
        { "name": "Gate", "position": [0, 1, 20],
          "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [6, 2, 1] } ] },
        { "name": "Truck", "tag": "Player", "position": [0, 0.2, 0],
          "components": [
            { "type": "RigidBody", "mass": 8000, "drag": 0.1,
              "constraints": "None", "interpolation": "Interpolate" },
            { "type": "BoxCollider", "size": [2.4, 1.6, 7], "center": [0, 1.6, 0] } ],
          "children": [
            { "name": "FL", "position": [-1.1, 0.7, 2.6], "components": [ { "type": "WheelCollider" } ] },
            { "name": "FR", "position": [1.1, 0.7, 2.6], "components": [ { "type": "WheelCollider" } ] },
            { "name": "RL", "position": [-1.1, 0.7, -2.6], "components": [ { "type": "WheelCollider" } ] },
            { "name": "RR", "position": [1.1, 0.7, -2.6], "components": [ { "type": "WheelCollider" } ] }
          ] }
      ]
    })";
    register_scene_text(engine, text, "yard.json");
    // Loads by the name in the "scene" field, not by the file name given at registration.
    engine.load_scene_now("Yard");
    GameObject& truck = *engine.find_path("Truck");
    // Added before the truck settles, so a chassis that touched the ground would leave the first
    // line in the log and fail the last check.
    CallbackLog& log = truck.add_component<CallbackLog>();
    // 100 frames of 0.02 s give the truck 2 s to settle on its wheels.
    for (int i = 0; i < 100; ++i) engine.frame(0.02);
    EXPECT_NEAR(truck.transform().position().y, 0.002f, 0.003f);
    for (auto* w : truck.get_components_in_children<WheelCollider>()) {
        EXPECT_TRUE(w->isGrounded);
        w->motorTorque = 1400;
    }
    // Drives until the first callback, for at most 600 * 0.02 = 12 s. A log that already holds a
    // line skips the loop.
    for (int i = 0; i < 600 && log.lines.empty(); ++i) engine.frame(0.02);
    // Needed before front(), which is undefined on an empty vector.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front(), "enter:Gate");
}

// Runs the same scene twice in one engine. The world reference is taken once and read in both
// rounds, so it must stay valid across the reload.
TEST(SceneFile, ReloadingASceneStartsAFreshWorld) {
    register_all_types();
    Engine engine;
    PhysicsWorld& world = install_physics(engine);
    const char* text = R"({
      "scene": "Drop",
      "objects": [
        { "name": "Ground", "position": [0, -0.5, 0],
          "components": [ { "type": "BoxCollider", "size": [20, 1, 20] } ] },
        { "name": "Crate", "position": [0, 4, 0],
          "components": [ { "type": "RigidBody" }, { "type": "BoxCollider" } ] }
      ]
    })";
    register_scene_text(engine, text, "drop.json");
    for (int round = 0; round < 2; ++round) {
        engine.load_scene("Drop");
        engine.frame(0.02);
        // One frame of falling takes about 4 mm off the starting 4 m. In the second round a crate
        // left over from the first would be found at 0.5 and fail here.
        EXPECT_GT(engine.find("Crate")->transform().position().y, 3.9f) << round;
        // The 3.5 m drop takes about 0.85 s, so 3 s leaves time to come to rest, with the unit
        // box's centre half a metre above the ground.
        for (int i = 0; i < 150; ++i) engine.frame(0.02);
        EXPECT_NEAR(engine.find("Crate")->transform().position().y, 0.5f, 0.03f) << round;
        // One crate and one ground in each round; anything the first load left in the world would
        // raise these counts in the second.
        EXPECT_EQ(world.stats().bodies, 1u);
        EXPECT_EQ(world.stats().statics, 1u);
    }
}

}  // namespace
}  // namespace hp::test
