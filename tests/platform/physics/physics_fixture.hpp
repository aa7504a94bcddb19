#pragma once

// Shared helpers for the physics tests: an engine with a physics world, quick
// builders for grounds, boxes and trucks, and a behaviour that records the
// trigger and contact callbacks it receives.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace hp::test {

// Lines such as "enter:Truck" or "collision_stay:Wall", in call order.
class CallbackLog : public Behaviour {
  public:
    std::vector<std::string> lines;
    std::vector<std::string> tags;      // the other collider's object's tag, per line
    std::vector<std::uint64_t> frames;  // the frame of each line (one physics step per frame)
    Collision last{};                   // of the last contact callback
    Collision entered{};                // of the last contact enter

    void on_trigger_enter(Collider& c) override { add("enter", c); }
    void on_trigger_stay(Collider& c) override { add("stay", c); }
    void on_trigger_exit(Collider& c) override { add("exit", c); }
    void on_collision_enter(const Collision& c) override {
        entered = c;
        contact("collision_enter", c);
    }
    void on_collision_stay(const Collision& c) override { contact("collision_stay", c); }
    void on_collision_exit(const Collision& c) override { contact("collision_exit", c); }

    std::size_t count(std::string_view line) const {
        std::size_t n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
    std::vector<std::string> take() {
        tags.clear();
        frames.clear();
        return std::exchange(lines, {});
    }

  private:
    void add(const char* what, Collider& c) {
        lines.push_back(std::string(what) + ":" + c.game_object().name());
        tags.push_back(c.game_object().tag());
        frames.push_back(engine().frame_count());
    }
    void contact(const char* what, const Collision& c) {
        last = c;
        add(what, *c.collider);
    }
};

// The parts of a four-wheel test truck: body box, two end colliders tagged
// "Front" and "Back", wheels front left, front right, rear left, rear right.
struct Truck {
    GameObject* root = nullptr;
    RigidBody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{};

    void drive(float torque) const { wheels[2]->motorTorque = wheels[3]->motorTorque = torque; }
    void brake(float torque) const {
        for (WheelCollider* w : wheels) w->brakeTorque = torque;
    }
    void steer(float degrees) const { wheels[0]->steerAngle = wheels[1]->steerAngle = degrees; }
    Vec3 position() const { return root->transform().position(); }
    float forward_speed() const { return dot(body->velocity, root->transform().forward()); }
};

// An engine with a physics world and builders for test scenes.
class PhysicsScene {
  public:
    Engine engine;
    PhysicsWorld& world = install_physics(engine);

    GameObject& object(std::string name, Vec3 position = {}, GameObject* parent = nullptr) {
        GameObject& o = engine.create_object(std::move(name), parent);
        o.transform().set_position(position);
        return o;
    }
    BoxCollider& box(GameObject& o, Vec3 size = {1, 1, 1}, bool trigger = false) {
        auto& b = o.add_component<BoxCollider>();
        b.size = size;
        b.isTrigger = trigger;
        return b;
    }
    RigidBody& body(GameObject& o, float mass = 1) {
        auto& rb = o.add_component<RigidBody>();
        rb.mass = mass;
        return rb;
    }
    // A static slab whose top face is at y = 0.
    GameObject& ground(float extent = 400) {
        GameObject& g = object("Ground", {0, -0.5f, 0});
        box(g, {extent, 1, extent});
        return g;
    }
    // A dynamic unit box at `position`.
    RigidBody& crate(std::string name, Vec3 position, float mass = 1) {
        GameObject& o = object(std::move(name), position);
        box(o);
        return body(o, mass);
    }
    CallbackLog& log_on(GameObject& o) { return o.add_component<CallbackLog>(); }

    // A truck of `mass` kg standing at `position` on wheels with default settings.
    Truck truck(Vec3 position = {}, float mass = 8000, std::string name = "Truck") {
        Truck t;
        t.root = &object(std::move(name), position);
        t.root->set_tag("Player");
        t.body = &body(*t.root, mass);
        box(*t.root, {2.4f, 1.6f, 7}).center = {0, 1.6f, 0};
        GameObject& front = object("FrontEnd", {0, 1.6f, 3.6f}, t.root);
        front.set_tag("Front");
        box(front, {2.4f, 1.6f, 0.2f});
        GameObject& back = object("BackEnd", {0, 1.6f, -3.6f}, t.root);
        back.set_tag("Back");
        box(back, {2.4f, 1.6f, 0.2f});
        const Vec3 spots[4] = {
            {-1.1f, 0.7f, 2.6f}, {1.1f, 0.7f, 2.6f}, {-1.1f, 0.7f, -2.6f}, {1.1f, 0.7f, -2.6f}};
        const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
        for (int i = 0; i < 4; ++i)
            t.wheels[static_cast<std::size_t>(i)] =
                &object(names[i], position + spots[i], t.root).add_component<WheelCollider>();
        return t;
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(0.02);
    }
    void seconds(double s) { steps(static_cast<int>(s / 0.02 + 0.5)); }

    // A 4 t trailer on two rear wheels, its front end at `hitch`, coupled to the truck.
    RigidBody& trailer(const Truck& t, Vec3 hitch) {
        GameObject& root = object("Trailer", hitch + Vec3{0, -1.0f, -4.0f});
        root.set_tag("Trailer");
        RigidBody& rb = body(root, 4000);
        box(root, {2.4f, 2, 7}).center = {0, 2, 0};
        for (float x : {-1.1f, 1.1f})
            object("TrailerWheel", root.transform().position() + Vec3{x, 0.7f, -2.5f}, &root)
                .add_component<WheelCollider>();
        couple_with_hinge(*t.body, rb, hitch);
        return rb;
    }
};

class PhysicsTest : public ::testing::Test, public PhysicsScene {};

inline float yaw_of(const Transform& t) {
    Vec3 f = t.forward();
    return std::atan2(f.x, f.z) * kRad2Deg;  // positive: turned towards +x (right)
}

}  // namespace hp::test
