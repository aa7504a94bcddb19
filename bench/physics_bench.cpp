// Cost of a physics frame through the engine and our Bullet layer, against
// Bullet's bare stepSimulation on the same bodies. One four-wheel truck with
// a trailer drives in circles through 20 triggers, with 50 static obstacles
// around. Prints the real-time factor (simulated seconds per wall second) of
// each and the ratio of their step costs.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace {

using hp::Vec3;

constexpr double kStep = 0.02;
constexpr int kObstacles = 50;
constexpr int kTriggers = 20;
constexpr float kSteer = 20;            // degrees, front wheels
constexpr float kTargetSpeed = 5;       // m/s
constexpr float kCircleRadius = 14.3f;  // wheelbase 5.2 m / tan(20 degrees)
constexpr float kWheelRadius = 0.5f;
const Vec3 kCircleCentre{kCircleRadius, 0, 0};  // turning right from the origin, heading +z

// Where the things stand: triggers on the circle the truck drives, obstacles
// on rings well outside what the truck and trailer sweep.
struct Layout {
    std::vector<Vec3> triggers, obstacles;
    Layout() {
        for (int i = 0; i < kTriggers; ++i) {
            float a = static_cast<float>(i) * 2 * hp::kPi / kTriggers;
            triggers.push_back(kCircleCentre + Vec3{-std::cos(a) * kCircleRadius, 1.5f,
                                                    std::sin(a) * kCircleRadius});
        }
        for (int i = 0; i < kObstacles; ++i) {
            float a = static_cast<float>(i) * 2 * hp::kPi / 25;
            float r = i < 25 ? 26.0f : 34.0f;
            obstacles.push_back(kCircleCentre + Vec3{std::cos(a) * r, 1, std::sin(a) * r});
        }
    }
};

// Rear-wheel torque that holds the target speed.
float cruise_torque(float speed) {
    return std::clamp(3000 * (kTargetSpeed - speed), -2000.0f, 2000.0f);
}

// ------------------------------------------------------------ through the engine

class EngineScene {
  public:
    EngineScene() : world_(hp::install_physics(engine_)) {
        const Layout layout;
        box_object("Ground", {0, -0.5f, 0}, {400, 1, 400}, false);
        for (Vec3 p : layout.obstacles) box_object("Obstacle", p, {1, 2, 1}, false);
        for (Vec3 p : layout.triggers) box_object("Gate", p, {3, 3, 3}, true);

        hp::GameObject& truck = engine_.create_object("Truck");
        truck.set_tag("Player");
        truck_ = &truck.add_component<hp::RigidBody>();
        truck_->mass = 8000;
        truck_->drag = 0.1f;
        add_box(truck, {2.4f, 1.6f, 7}, {0, 1.6f, 0}, false);
        child_box(truck, "FrontEnd", {0, 1.6f, 3.6f}, {2.4f, 1.6f, 0.2f});
        child_box(truck, "BackEnd", {0, 1.6f, -3.6f}, {2.4f, 1.6f, 0.2f});
        const Vec3 spots[4] = {
            {-1.1f, 0.7f, 2.6f}, {1.1f, 0.7f, 2.6f}, {-1.1f, 0.7f, -2.6f}, {1.1f, 0.7f, -2.6f}};
        for (std::size_t i = 0; i < 4; ++i) wheels_[i] = &wheel(truck, spots[i]);

        hp::GameObject& trailer = engine_.create_object("Trailer");
        trailer.transform().set_position({0, 0, -7});
        auto& trailer_body = trailer.add_component<hp::RigidBody>();
        trailer_body.mass = 4000;
        add_box(trailer, {2.4f, 2, 7}, {0, 2, 0}, false);
        for (float x : {-1.1f, 1.1f}) wheel(trailer, {x, 0.7f, -2.5f});
        hp::couple_with_hinge(*truck_, trailer_body, {0, 1, -3});

        for (int i = 0; i < 100; ++i) frame();  // settle and get going
    }

    void frame() {
        float speed = hp::dot(truck_->velocity, truck_->transform().forward());
        wheels_[2]->motorTorque = wheels_[3]->motorTorque = cruise_torque(speed);
        wheels_[0]->steerAngle = wheels_[1]->steerAngle = kSteer;
        engine_.frame(kStep);
    }
    const hp::PhysicsWorld& world() const { return world_; }

  private:
    static hp::BoxCollider& add_box(hp::GameObject& o, Vec3 size, Vec3 centre, bool trigger) {
        auto& b = o.add_component<hp::BoxCollider>();
        b.size = size;
        b.center = centre;
        b.isTrigger = trigger;
        return b;
    }
    void box_object(const char* name, Vec3 position, Vec3 size, bool trigger) {
        hp::GameObject& o = engine_.create_object(name);
        o.transform().set_position(position);
        add_box(o, size, {}, trigger);
    }
    void child_box(hp::GameObject& parent, const char* name, Vec3 local, Vec3 size) {
        hp::GameObject& o = engine_.create_object(name, &parent);
        o.transform().set_local_position(local);
        add_box(o, size, {}, false);
    }
    hp::WheelCollider& wheel(hp::GameObject& parent, Vec3 local) {
        hp::GameObject& o = engine_.create_object("Wheel", &parent);
        o.transform().set_local_position(local);
        return o.add_component<hp::WheelCollider>();
    }

    hp::Engine engine_;
    hp::PhysicsWorld& world_;
    hp::RigidBody* truck_ = nullptr;
    std::array<hp::WheelCollider*, 4> wheels_{};
};

// ------------------------------------------------------------ bare Bullet

class BareScene {
  public:
    BareScene()
        : dispatcher_(&config_),
          world_(&dispatcher_, &broadphase_, &solver_, &config_),
          raycaster_(&world_) {
        // The same world settings as our layer's.
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.setForceUpdateAllAabbs(false);
        const Layout layout;
        add_static({0, -0.5f, 0}, {400, 1, 400}, false);
        for (Vec3 p : layout.obstacles) add_static(p, {1, 2, 1}, false);
        for (Vec3 p : layout.triggers) add_static(p, {3, 3, 3}, true);

        auto truck_shape = compound({{{2.4f, 1.6f, 7}, {0, 1.6f, 0}},
                                     {{2.4f, 1.6f, 0.2f}, {0, 1.6f, 3.6f}},
                                     {{2.4f, 1.6f, 0.2f}, {0, 1.6f, -3.6f}}});
        truck_ = add_body(truck_shape, 8000, {0, 0, 0});
        truck_->setDamping(0.095f, 0.05f);
        auto trailer_shape = compound({{{2.4f, 2, 7}, {0, 2, 0}}});
        btRigidBody* trailer = add_body(trailer_shape, 4000, {0, 0, -7});
        hinge_ = std::make_unique<btHingeConstraint>(*truck_, *trailer, btVector3(0, 1, -3),
                                                     btVector3(0, 1, 4), btVector3(0, 1, 0),
                                                     btVector3(0, 1, 0));
        world_.addConstraint(hinge_.get(), true);

        truck_vehicle_ = vehicle(
            *truck_,
            {{-1.1f, 0.7f, 2.6f}, {1.1f, 0.7f, 2.6f}, {-1.1f, 0.7f, -2.6f}, {1.1f, 0.7f, -2.6f}});
        trailer_vehicle_ = vehicle(*trailer, {{-1.1f, 0.7f, -2.5f}, {1.1f, 0.7f, -2.5f}});
        for (int i = 0; i < 100; ++i) frame();
    }

    ~BareScene() {
        for (auto& v : vehicles_) world_.removeVehicle(v.get());
        world_.removeConstraint(hinge_.get());
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        for (auto& o : statics_) world_.removeRigidBody(o.get());
    }
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    void frame() {
        btVector3 forward = truck_->getWorldTransform().getBasis().getColumn(2);
        float speed = truck_->getLinearVelocity().dot(forward);
        float force = cruise_torque(speed) / kWheelRadius;
        for (int i : {2, 3}) truck_vehicle_->applyEngineForce(force, i);
        for (int i : {0, 1}) truck_vehicle_->setSteeringValue(kSteer * hp::kDeg2Rad, i);
        world_.stepSimulation(static_cast<btScalar>(kStep), 1, static_cast<btScalar>(kStep));
    }
    Vec3 truck_position() const {
        const btVector3& p = truck_->getWorldTransform().getOrigin();
        return {p.x(), p.y(), p.z()};
    }

  private:
    struct Part {
        Vec3 size, centre;
    };
    std::unique_ptr<btCompoundShape> compound(std::vector<Part> parts) {
        auto shape = std::make_unique<btCompoundShape>(false);
        for (const Part& p : parts) {
            auto child =
                std::make_unique<btBoxShape>(btVector3(p.size.x / 2, p.size.y / 2, p.size.z / 2));
            child->setMargin(std::min(0.04f, std::min({p.size.x, p.size.y, p.size.z}) / 4));
            btTransform t = btTransform::getIdentity();
            t.setOrigin(btVector3(p.centre.x, p.centre.y, p.centre.z));
            shape->addChildShape(t, child.get());
            shapes_.push_back(std::move(child));
        }
        return shape;
    }
    btRigidBody* add_body(std::unique_ptr<btCompoundShape>& shape, float mass, Vec3 at) {
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_friction = 0.6f;
        info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0.05f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        body->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(body.get());
        compounds_.push_back(std::move(shape));
        bodies_.push_back(std::move(body));
        return bodies_.back().get();
    }
    void add_static(Vec3 at, Vec3 size, bool trigger) {
        // Static rigid bodies: Bullet's vehicle rays only stand on rigid bodies.
        auto shape = std::make_unique<btBoxShape>(btVector3(size.x / 2, size.y / 2, size.z / 2));
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
        info.m_friction = 0.6f;
        auto object = std::make_unique<btRigidBody>(info);
        object->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        if (trigger)
            object->setCollisionFlags(object->getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world_.addRigidBody(object.get());  // static: sleeping, never paired with static
        shapes_.push_back(std::move(shape));
        statics_.push_back(std::move(object));
    }
    btRaycastVehicle* vehicle(btRigidBody& chassis, std::vector<Vec3> wheels) {
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 200000.0f / chassis.getMass();  // per unit mass in Bullet
        tuning.m_suspensionDamping = tuning.m_suspensionCompression = 15000.0f / chassis.getMass();
        tuning.m_maxSuspensionTravelCm = 30;
        tuning.m_maxSuspensionForce = 1e6f;
        tuning.m_frictionSlip = 1;
        auto v = std::make_unique<btRaycastVehicle>(tuning, &chassis, &raycaster_);
        v->setCoordinateSystem(0, 1, 2);
        for (std::size_t i = 0; i < wheels.size(); ++i)
            v->addWheel(btVector3(wheels[i].x, wheels[i].y, wheels[i].z), btVector3(0, -1, 0),
                        btVector3(-1, 0, 0), 0.3f, kWheelRadius, tuning,
                        i < 2 && wheels.size() == 4);
        world_.addVehicle(v.get());
        vehicles_.push_back(std::move(v));
        return vehicles_.back().get();
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btDefaultVehicleRaycaster raycaster_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCompoundShape>> compounds_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btRigidBody>> statics_;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
    std::unique_ptr<btHingeConstraint> hinge_;
    btRigidBody* truck_ = nullptr;
    btRaycastVehicle* truck_vehicle_ = nullptr;
    btRaycastVehicle* trailer_vehicle_ = nullptr;
};

void report_rate(benchmark::State& state) {
    state.counters["sim_s_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kStep, benchmark::Counter::kIsRate);
}

void BM_EngineFramePhysics(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state) scene.frame();
    report_rate(state);
}
BENCHMARK(BM_EngineFramePhysics)->Unit(benchmark::kMicrosecond);

void BM_BareBulletStep(benchmark::State& state) {
    BareScene scene;
    for (auto _ : state) scene.frame();
    report_rate(state);
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds_per_step;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.iterations > 0)
                seconds_per_step[r.benchmark_name()] =
                    r.real_accumulated_time / static_cast<double>(r.iterations);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto& t = reporter.seconds_per_step;
    auto ours = t.find("BM_EngineFramePhysics"), bare = t.find("BM_BareBulletStep");
    if (ours == t.end() || bare == t.end()) return 0;
    std::printf("\nreal-time factor: engine %.0f, bare Bullet %.0f (simulated s per wall s)\n",
                kStep / ours->second, kStep / bare->second);
    std::printf("step cost, engine frame / bare stepSimulation: %.2f\n",
                ours->second / bare->second);
    return 0;
}
