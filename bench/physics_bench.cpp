// Cost of a physics frame through the engine and our Bullet layer, against
// Bullet's bare stepSimulation on the same bodies. One truck with a hinged
// trailer goes round a circle through 20 triggers, with 50 static obstacles
// around.
//
// Like with like (the goal ratio): PhysicsOverBareBullet_NoWheels. Both sides
// have the same bodies without wheels, sliding on the ground at 5 m/s round
// the circle (their velocities written every frame); one engine frame and one
// bare step are called in turn and timed on the thread's CPU clock. Counter
// engine_per_bare_bullet = our frame / Bullet's step; with
// --benchmark_repetitions the library adds its mean, median, stddev and cv.
//
// With wheels (BM_EngineFramePhysics, BM_BareBulletStep and the interleaved
// PhysicsOverBareBullet_Wheels): the truck drives on its wheels, ours on our
// wheel colliders, the bare side on Bullet's btRaycastVehicle. The wheel
// models differ (Bullet's convex ray casts cost about half its step), so that
// ratio is shown for information only. Counters sim_s_per_s: real-time factor.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "support/interleave.hpp"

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

// Without wheels the truck slides round the circle: its velocity written every
// frame, along its heading at the target speed, turning to the right.
constexpr float kTurnRate = kTargetSpeed / kCircleRadius;  // rad/s about +y
Vec3 slide_velocity(Vec3 forward, float vertical) {
    const float n = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    if (n < 1e-6f) return {0, vertical, 0};
    return {forward.x / n * kTargetSpeed, vertical, forward.z / n * kTargetSpeed};
}

// Rear-wheel torque that holds the target speed.
float cruise_torque(float speed) {
    return std::clamp(3000 * (kTargetSpeed - speed), -2000.0f, 2000.0f);
}

// ------------------------------------------------------------ through the engine

class EngineScene {
  public:
    explicit EngineScene(bool wheels = true)
        : world_(hp::install_physics(engine_)), wheels_on_(wheels) {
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
        if (wheels)
            for (std::size_t i = 0; i < 4; ++i) wheels_[i] = &wheel(truck, spots[i]);

        hp::GameObject& trailer = engine_.create_object("Trailer");
        trailer.transform().set_position({0, 0, -7});
        auto& trailer_body = trailer.add_component<hp::RigidBody>();
        trailer_body.mass = 4000;
        add_box(trailer, {2.4f, 2, 7}, {0, 2, 0}, false);
        if (wheels)
            for (float x : {-1.1f, 1.1f}) wheel(trailer, {x, 0.7f, -2.5f});
        hp::couple_with_hinge(*truck_, trailer_body, {0, 1, -3});

        for (int i = 0; i < 100; ++i) frame();  // settle and get going
    }

    void frame() {
        if (wheels_on_) {
            float speed = hp::dot(truck_->velocity, truck_->transform().forward());
            wheels_[2]->motorTorque = wheels_[3]->motorTorque = cruise_torque(speed);
            wheels_[0]->steerAngle = wheels_[1]->steerAngle = kSteer;
        } else {
            const Vec3 f = truck_->transform().forward();
            const Vec3 v = slide_velocity({f.x, f.y, f.z}, truck_->velocity.y);
            truck_->velocity = v;
            truck_->angularVelocity = {0, kTurnRate, 0};
        }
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
    bool wheels_on_ = true;
    hp::RigidBody* truck_ = nullptr;
    std::array<hp::WheelCollider*, 4> wheels_{};
};

// ------------------------------------------------------------ bare Bullet

class BareScene {
  public:
    explicit BareScene(bool wheels = true)
        : wheels_on_(wheels),
          dispatcher_(&config_),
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

        if (wheels) {
            truck_vehicle_ = vehicle(*truck_, {{-1.1f, 0.7f, 2.6f},
                                               {1.1f, 0.7f, 2.6f},
                                               {-1.1f, 0.7f, -2.6f},
                                               {1.1f, 0.7f, -2.6f}});
            trailer_vehicle_ = vehicle(*trailer, {{-1.1f, 0.7f, -2.5f}, {1.1f, 0.7f, -2.5f}});
        }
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
        if (wheels_on_) {
            float speed = truck_->getLinearVelocity().dot(forward);
            float force = cruise_torque(speed) / kWheelRadius;
            for (int i : {2, 3}) truck_vehicle_->applyEngineForce(force, i);
            for (int i : {0, 1}) truck_vehicle_->setSteeringValue(kSteer * hp::kDeg2Rad, i);
        } else {
            // As the engine side: the velocity written through the component
            // lands in Bullet scaled by the linear factor (1) and wakes the body.
            const Vec3 v = slide_velocity({forward.x(), forward.y(), forward.z()},
                                          truck_->getLinearVelocity().y());
            truck_->setLinearVelocity(btVector3(v.x, v.y, v.z));
            truck_->setAngularVelocity(btVector3(0, kTurnRate, 0));
            truck_->activate(true);
        }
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

    bool wheels_on_ = true;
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

void interleaved(benchmark::State& state, bool wheels) {
    EngineScene ours(wheels);
    BareScene bare(wheels);
    const auto r = hp::bench::interleave(
        state, "engine_per_bare_bullet", [&] { ours.frame(); }, [&] { bare.frame(); });
    state.counters["engine_sim_s_per_s"] = r.a_us() > 0 ? kStep * 1e6 / r.a_us() : 0;
    state.counters["bare_sim_s_per_s"] = r.b_us() > 0 ? kStep * 1e6 / r.b_us() : 0;
}

void PhysicsOverBareBullet_NoWheels(benchmark::State& state) {
    interleaved(state, false);
}
BENCHMARK(PhysicsOverBareBullet_NoWheels)->Unit(benchmark::kMicrosecond);

void PhysicsOverBareBullet_Wheels(benchmark::State& state) {
    interleaved(state, true);
}
BENCHMARK(PhysicsOverBareBullet_Wheels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
