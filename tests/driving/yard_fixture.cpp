/*
 * Builds the engine for the driving tests and carries out the fixture's steps: load a scene,
 * advance it in steps of kDt, find the truck's parts. The helpers below look objects up by path at
 * each call and keep no pointers, so they follow a scene change. Those for the truck need a scene
 * that holds TruckRig/Truck.
 */
#include "yard_fixture.hpp"

#include "driving/input_system.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/store/store_service.hpp"

namespace hp::test {

std::unique_ptr<Engine> make_test_engine() {
    auto engine = make_engine({HP_CONTENT_DIR, true});
    if (!physics_world(*engine)) install_physics(*engine);
    return engine;
}

void YardTest::load_yard(const std::string& scene) {
    engine.load_scene(scene);
    engine.frame(kDt);
    // The reload on entry happens at the next frame; the input takes the
    // controller at the end of the frame after it.
    frames(2);
    // A failed ASSERT returns from this function only; the calling test runs on unless it checks
    // HasFatalFailure.
    ASSERT_EQ(engine.active_scene_name(), scene);
    auto* in = engine.find_object_of_type<InputSystem>();
    ASSERT_NE(in, nullptr);
    ASSERT_TRUE(in->controller);
}

void YardTest::load_truck_scene(const std::string& name, const std::string& overrides) {
    // Both strings are pasted in unescaped: overrides must be a complete JSON object, and name
    // must need no escaping.
    register_scene_text(engine,
                        R"({ "scene": ")" + name + R"(", "objects": [
              { "name": "Ground", "position": [0, -0.5, 0],
                "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
              { "prefab": "prefabs/trucks/t0", "name": "TruckRig", "overrides": )" +
                            overrides + R"( } ] })",
                        std::string(HP_CONTENT_DIR) + "/scenes/test_truck_scene.json");
    load_yard(name);
}

void YardTest::frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
}

void YardTest::seconds(double s) {
    // The slack of 1e-9 absorbs rounding in the summed time, which could otherwise cost one frame
    // too many.
    const double end = engine.time() + s;
    while (engine.time() < end - 1e-9) engine.frame(kDt);
}

GameObject& YardTest::object(const std::string& path) {
    GameObject* o = engine.find_path(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

VehicleController2017& YardTest::truck() {
    return *object("TruckRig/Truck").get_component<VehicleController2017>();
}

InputSystem& YardTest::input_system() {
    return component<InputSystem>("TruckRig/Truck");
}

void YardTest::hold_throttle(float throttle) {
    InputSystem& in = input_system();
    in.controllType = InputType::Mobile;
    in.motorInput = throttle;
}

RigidBody& YardTest::body() {
    return *object("TruckRig/Truck").get_component<RigidBody>();
}

WheelCollider& YardTest::wheel(int i) {
    // A negative index turns into a huge size_t, so at() throws for it too.
    return *truck().Wheel_Colliders.at(static_cast<std::size_t>(i));
}

void YardTest::place_truck(Vec3 position, float yaw) {
    teleport(body(), position, Quat::euler(0, yaw, 0));
    frames(10);
}

float YardTest::forward_speed() {
    Transform& t = object("TruckRig/Truck").transform();
    // Signed: negative when the truck rolls backwards, and sideways sliding adds nothing.
    return dot(body().velocity, t.forward());
}

}  // namespace hp::test
