// The package's follow camera: behind and above its target at `distance`,
// eased by `smoothing`, idle without a target or a Camera.

#include <gtest/gtest.h>

#include "platform/engine/render.hpp"
#include "platform/vehicles/vehicle_camera.hpp"
#include "vehicle_fixture.hpp"

namespace hp::test {
namespace {

TEST_F(VehicleTest, CameraFollowsBehindItsTargetAtItsDistance) {
    load(false, R"(,
      { "name": "Cam", "position": [0, 50, 0],
        "components": [ { "type": "Camera" },
                        { "type": "VehicleCamera", "target": { "ref": "Truck" },
                          "distance": 12, "height": 4, "smoothing": 0 } ] },
      { "name": "Eased", "position": [0, 50, 0],
        "components": [ { "type": "Camera" },
                        { "type": "VehicleCamera", "target": { "ref": "Truck" }, "smoothing": 2 } ] },
      { "name": "NoCamera", "position": [5, 5, 5],
        "components": [ { "type": "VehicleCamera", "target": { "ref": "Truck" } } ] },
      { "name": "NoTarget", "position": [6, 6, 6],
        "components": [ { "type": "Camera" }, { "type": "VehicleCamera", "distance": 3 } ] })");
    place_object(engine, at("Truck"), {10, 0, 10}, Quat::euler(0, 90, 0));
    engine.frame(kDt);
    const Vec3 truck = at("Truck").transform().position();
    const Vec3 cam = at("Cam").transform().position();
    EXPECT_NEAR(cam.x, truck.x - 12, 0.05f);  // behind a truck heading +x
    EXPECT_NEAR(cam.y, truck.y + 4, 0.05f);
    EXPECT_NEAR(cam.z, truck.z, 0.05f);
    EXPECT_GT(dot(at("Cam").transform().forward(), Vec3{1, 0, 0}), 0.9f);  // looking at it

    const float eased = at("Eased").transform().position().y;
    EXPECT_GT(eased, truck.y + 3.5f + 1);  // still on its way down from 50 m
    seconds(5);
    EXPECT_NEAR(at("Eased").transform().position().y, truck.y + 3.5f, 0.1f);

    EXPECT_EQ(at("NoCamera").transform().position(), (Vec3{5, 5, 5}));
    EXPECT_EQ(at("NoTarget").transform().position(), (Vec3{6, 6, 6}));
    EXPECT_EQ(at("NoTarget").get_component<VehicleCamera>()->distance, 3);
}

}  // namespace
}  // namespace hp::test
