// The per-frame poses of the driving hooks against the general maths they
// replace: over a drive through the gears, a brake, a reverse and a turn, the
// visual wheels sit at their wheels' world poses, the cab wheel at the Euler
// rotation, and both chase cameras where the Euler-angle, look-at and slerp
// forms (kept here as the reference) put a camera of their own.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driving/drive_math.hpp"
#include "driving/smooth_follow.hpp"
#include "driving/smooth_follow2.hpp"
#include "yard_fixture.hpp"

namespace hp::test {
namespace {

// SmoothFollow's step in world-space terms: yaws from Euler angles, vectors
// turned by axis-angle rotations, the camera turned by look_at.
void reference_follow(const SmoothFollow& f, Transform& self, float dt) {
    const Transform& target = *f.target;
    const float target_yaw = target.euler_angles().y;
    const Vec3 look = target.position() + Quat::axis_angle(Vec3::up(), target_yaw) * f.offset;
    const float damping = lerpf(0, 3, f.CarRigidBody->velocity.length() * 3.0f / 40.0f);
    const float yaw = drive_math::lerp_angle(self.euler_angles().y, target_yaw, damping * dt);
    const float camera_height = lerpf(self.position().y, f.height + look.y, f.heightDamping * dt);
    Vec3 position = look - Quat::axis_angle(Vec3::up(), yaw) * Vec3::forward() * f.distance;
    position.y = camera_height;
    self.set_position(position);
    self.look_at(look);
}

// SmoothFollow2's step in world-space terms.
void reference_follow2(const SmoothFollow2& f, Transform& self, float dt) {
    const Transform& target = *f.target;
    const Vec3 wanted =
        target.transform_point({0, f.height, f.followBehind ? -f.distance : f.distance});
    self.set_position(lerp(self.position(), wanted, clamp01(dt * f.damping)));
    if (f.smoothRotation) {
        const Quat look = Quat::look_rotation(target.position() - self.position(), target.up());
        self.set_rotation(slerp(self.rotation(), look, dt * f.rotationDamping));
    } else {
        self.look_at(target.position(), target.up());
    }
}

class HookPosesTest : public YardTest {
  protected:
    // A stand-in camera beside `path`, starting at its pose.
    Transform& twin(const std::string& path) {
        Transform& real = object(path).transform();
        GameObject& o = engine.create_object(path + "Twin", &object("TruckRig"));
        o.transform().set_local_position(real.local_position());
        o.transform().set_local_rotation(real.local_rotation());
        return o.transform();
    }
    // The on-screen controls at time t of the drive.
    void drive(double t) {
        InputSystem& in = input_system();
        in.controllType = InputType::Mobile;
        in.sWheelControl = false;
        in.handBrake = t >= 14 && t < 17;
        in.motorInput = t < 14 ? 1.0f : (t < 17 ? 0.0f : 1.0f);
        if (t >= 17 && t < 24 && !in.reversing) in.ToggleReversing();
        if (t >= 24 && in.reversing) in.ToggleReversing();
        in.steerInput = t < 6 ? -0.35f : (t < 14 ? 0.6f : (t < 24 ? 0.5f : -0.2f));
    }
    void expect_same(Vec3 got, Vec3 want, Quat got_r, Quat want_r, const std::string& what) {
        EXPECT_LT(distance(got, want), 2e-4f) << what;
        EXPECT_LT(angle_between(got_r, want_r), 0.02f) << what;
    }
};

TEST_F(HookPosesTest, DriveKeepsTheGeneralPoses) {
    struct Settings {
        const char* name;
        Vec3 chase_offset;
        bool smooth, behind;
    };
    for (const Settings s :
         {Settings{"as built", {0, 1.5f, 0}, true, true},
          Settings{"offset aside, high camera ahead", {0.8f, 1.5f, -2}, false, false}}) {
        SCOPED_TRACE(s.name);
        load_yard();
        to_open_ground();
        SmoothFollow& chase = component<SmoothFollow>("TruckRig/ChaseCamera");
        SmoothFollow2& high = component<SmoothFollow2>("TruckRig/HighCamera");
        chase.offset = s.chase_offset;
        high.smoothRotation = s.smooth;
        high.followBehind = s.behind;
        Transform& chase_twin = twin("TruckRig/ChaseCamera");
        Transform& high_twin = twin("TruckRig/HighCamera");
        VehicleController2017& c = truck();
        const double start = engine.time();
        float fastest = 0;
        for (int frame = 0; frame < 1500; ++frame) {
            drive(engine.time() - start);
            engine.frame(kDt);
            fastest = std::max(fastest, c.currentSpeed);
            const std::string at = " at frame " + std::to_string(frame);
            for (std::size_t i = 0; i < 4; ++i) {
                Vec3 p;
                Quat r;
                c.Wheel_Colliders[i]->get_world_pose(p, r);
                const Transform& visual = *c.Wheel_Transforms[i];
                expect_same(visual.position(), p, visual.rotation(), r,
                            "wheel " + std::to_string(i) + at);
            }
            const Quat cab = Quat::euler(34, 0, c.Wheel_Colliders[0]->steerAngle * -6);
            EXPECT_LT(angle_between(c.steeringWheel->local_rotation(), cab), 1e-3f) << at;
            reference_follow(chase, chase_twin, kDt);
            reference_follow2(high, high_twin, kDt);
            const Transform& chase_cam = object("TruckRig/ChaseCamera").transform();
            const Transform& high_cam = object("TruckRig/HighCamera").transform();
            expect_same(chase_cam.position(), chase_twin.position(), chase_cam.rotation(),
                        chase_twin.rotation(), "chase camera" + at);
            expect_same(high_cam.position(), high_twin.position(), high_cam.rotation(),
                        high_twin.rotation(), "high camera" + at);
            if (HasFailure()) return;
        }
        EXPECT_GT(fastest, 20);  // it really went through the gears
    }
}

// A visual wheel that is not beside its wheel object, or a scaled truck,
// still ends at the wheel's world pose.
TEST_F(HookPosesTest, WheelsElsewhereOrScaledKeepTheWorldPose) {
    load_yard();
    to_open_ground();
    VehicleController2017& c = truck();
    c.Wheel_Transforms[0]->set_parent(&object("TruckRig").transform());
    c.Wheel_Transforms[1]->set_parent(&c.Wheel_Colliders[1]->transform());
    hold_throttle(1);
    input_system().sWheelControl = false;
    input_system().steerInput = 0.5f;
    seconds(2);
    object("TruckRig/Truck").transform().set_local_scale({1, 1.25f, 1});
    for (int frame = 0; frame < 3; ++frame) {
        engine.frame(kDt);
        for (std::size_t i = 0; i < 4; ++i) {
            Vec3 p;
            Quat r;
            c.Wheel_Colliders[i]->get_world_pose(p, r);
            const Transform& visual = *c.Wheel_Transforms[i];
            expect_same(visual.position(), p, visual.rotation(), r, "wheel " + std::to_string(i));
        }
    }
}

}  // namespace
}  // namespace hp::test
