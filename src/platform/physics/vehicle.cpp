// Wheels: a ray per wheel for the suspension, then tyre friction solved as a
// few rounds of sequential impulses on the body (and on a dynamic body under
// a wheel), then the drive. See docs/physics.md for the model.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/bullet_math.hpp"
#include "platform/physics/ray.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/physics/world_state.hpp"

namespace hp::physics_detail {

namespace {

constexpr float kRollingResistance = 0.015f;  // of the load, against the rolling direction
constexpr int kFrictionRounds = 4;
constexpr float kBumpStopRate = 0.2f;   // of the over-compression removed per step
constexpr float kFreeSpinDecay = 0.5f;  // rad/s² a wheel off the ground loses
constexpr float kTwoPi = 6.28318530718f;

btVector3 velocity_at(const btRigidBody* b, const btVector3& point) {
    if (!b) return {0, 0, 0};
    return b->getVelocityInLocalPoint(point - b->getCenterOfMassPosition());
}

// 1 / effective mass of a body at `point` along `dir`; 0 for static and kinematic bodies.
float inverse_mass_at(const btRigidBody* b, const btVector3& point, const btVector3& dir) {
    if (!b || b->getInvMass() == 0) return 0;
    btVector3 rxd = (point - b->getCenterOfMassPosition()).cross(dir);
    return b->getInvMass() + rxd.dot(b->getInvInertiaTensorWorld() * rxd);
}

void push(btRigidBody& body, btRigidBody* other, const btVector3& impulse, const btVector3& point) {
    body.applyImpulse(impulse, point - body.getCenterOfMassPosition());
    if (other) other->applyImpulse(-impulse, point - other->getCenterOfMassPosition());
}

btVector3 relative_velocity(const btRigidBody& body, const WheelState& w) {
    return velocity_at(&body, w.point) - velocity_at(w.moving, w.point);
}

// The wheel's contact frame, along the steered wheel and across it, with the
// masses and the grip and brake limits that the friction rounds use. False
// when the wheel points straight along the ground's normal (no frame).
bool set_contact_frame(WheelState& w, const WheelCollider& wc, const btRigidBody& body,
                       const btQuaternion& rotation, float dt) {
    const btQuaternion steer(btVector3(0, 1, 0), wc.steerAngle * kDeg2Rad);
    btVector3 forward = quatRotate(rotation * steer, btVector3(0, 0, 1));
    forward -= w.normal * forward.dot(w.normal);
    if (forward.length2() < 1e-8f) return false;
    w.forward = forward.normalized();
    w.side = w.normal.cross(w.forward);
    w.mass_forward = 1.0f / std::max(inverse_mass_at(&body, w.point, w.forward) +
                                         inverse_mass_at(w.other, w.point, w.forward),
                                     1e-9f);
    w.mass_side = 1.0f / std::max(inverse_mass_at(&body, w.point, w.side) +
                                      inverse_mass_at(w.other, w.point, w.side),
                                  1e-9f);
    w.limit_forward = std::max(wc.forwardFriction, 0.0f) * w.load;
    w.limit_side = std::max(wc.sidewaysFriction, 0.0f) * w.load;
    // Brakes and rolling resistance only take speed away, never add any:
    // a wheel at rest feels none of them, so a motor always starts it.
    w.resist =
        std::min(std::max(wc.brakeTorque, 0.0f) / w.radius * dt + kRollingResistance * w.load,
                 w.limit_forward);
    w.forward_impulse = w.side_impulse = 0;
    return true;
}

// Grip across the wheels, and the brakes along them.
void solve_grip(btRigidBody& body, std::vector<WheelState>& wheels) {
    for (int round = 0; round < kFrictionRounds; ++round)
        for (WheelState& w : wheels) {
            if (!w.grounded) continue;
            float lambda = -relative_velocity(body, w).dot(w.side) * w.mass_side;
            float total = std::clamp(w.side_impulse + lambda, -w.limit_side, w.limit_side);
            push(body, w.other, w.side * (total - w.side_impulse), w.point);
            w.side_impulse = total;
            lambda = -relative_velocity(body, w).dot(w.forward) * w.mass_forward;
            total = std::clamp(w.forward_impulse + lambda, -w.resist, w.resist);
            push(body, w.other, w.forward * (total - w.forward_impulse), w.point);
            w.forward_impulse = total;
        }
}

// Drive, within what grip the sideways force leaves.
void apply_drive(btRigidBody& body, std::vector<WheelState>& wheels, float dt) {
    for (WheelState& w : wheels) {
        if (!w.grounded) continue;
        WheelCollider& wc = *w.rec->wheel();
        float left = 1.0f;
        if (w.limit_side > 0) {
            float used = w.side_impulse / w.limit_side;
            left = std::sqrt(std::max(0.0f, 1.0f - used * used));
        }
        float cap = w.limit_forward * left;
        float drive = std::clamp(wc.motorTorque / w.radius * dt, -cap, cap);
        if (drive != 0) push(body, w.other, w.forward * drive, w.point);
    }
}

}  // namespace

void WorldState::drive_wheels(BodyRec& rec, float dt) {
    btRigidBody& body = *rec.body;
    int active = 0;
    for (const WheelState& w : rec.wheels)
        if (WheelCollider* wc = w.rec->wheel(); wc && wc->is_active_and_enabled()) ++active;
    // Each wheel carries its share of the mass: it bounds the spring and the
    // damper so that they cannot overshoot in one step, whatever the body.
    const float share = active > 0 ? rec.mass / static_cast<float>(active) : 0;
    for (WheelState& w : rec.wheels) {
        w.grounded = false;
        WheelCollider* wc = w.rec->wheel();
        if (!wc) continue;
        if (!wc->is_active_and_enabled()) {
            wc->isGrounded = false;
            continue;
        }
        suspend_wheel(w, *wc, body, share, dt);
    }
    solve_grip(body, rec.wheels);
    apply_drive(body, rec.wheels, dt);
    write_wheel_outputs(body, rec.wheels, dt);
}

void WorldState::suspend_wheel(WheelState& w, WheelCollider& wc, btRigidBody& body, float share,
                               float dt) {
    const btTransform& pose = body.getWorldTransform();
    w.radius = std::max(wc.radius, 0.01f);
    const float travel = std::max(wc.suspensionDistance, 0.0f);
    const float reach = travel + w.radius;
    const btVector3 origin = pose * w.origin;
    const btQuaternion rotation = pose.getRotation() * w.rotation;
    const btVector3 down = quatRotate(rotation, btVector3(0, -1, 0));
    const btVector3 end = origin + down * reach;
    const RayHit ray = cast_ray(*world, origin, end, &body, false);
    if (!ray.collider) {
        wc.travel_ = travel;
        wc.hit_collider_ = nullptr;
        return;
    }
    w.grounded = true;
    w.distance = ray.fraction * reach;
    w.point = ray.point;
    w.normal = ray.normal;
    if (w.normal.dot(down) > 0) w.normal = -w.normal;
    w.moving = btRigidBody::upcast(ray.object);
    w.other = w.moving && !w.moving->isStaticOrKinematicObject()
                  ? const_cast<btRigidBody*>(w.moving)
                  : nullptr;
    const float s = std::clamp(w.distance - w.radius, 0.0f, travel);
    const float compression = travel - s;
    const float over = std::max(0.0f, w.radius - w.distance);
    const float vc = relative_velocity(body, w).dot(down);  // > 0 while compressing
    const float k = std::clamp(wc.suspensionSpring.spring, 0.0f, share / (dt * dt));
    const float d = std::max(wc.suspensionSpring.damper, 0.0f);
    const float most = share * std::fabs(vc);
    float impulse = k * compression * dt + std::clamp(d * vc * dt, -most, most);
    if (over > 0) impulse += share * std::max(vc, 0.0f) + share * over * kBumpStopRate / dt;
    w.load = std::max(impulse, 0.0f);
    push(body, w.other, w.normal * w.load, w.point);
    wc.travel_ = s;
    wc.hit_ = {to_hp(w.point), to_hp(w.normal), w.load / dt, nullptr};
    wc.hit_collider_ = ray.collider->c;
    if (!set_contact_frame(w, wc, body, rotation, dt)) w.grounded = false;
}

// Spin, rpm and the outputs.
void WorldState::write_wheel_outputs(const btRigidBody& body, std::vector<WheelState>& wheels,
                                     float dt) {
    for (WheelState& w : wheels) {
        WheelCollider* wc = w.rec->wheel();
        if (!wc || !wc->is_active_and_enabled()) continue;
        if (w.grounded) {
            wc->omega_ = relative_velocity(body, w).dot(w.forward) / w.radius;
        } else {
            float inertia = std::max(0.5f * wc->mass * w.radius * w.radius, 0.01f);
            float omega = wc->omega_ + wc->motorTorque / inertia * dt;
            float slow = (std::max(wc->brakeTorque, 0.0f) / inertia + kFreeSpinDecay) * dt;
            wc->omega_ = std::fabs(omega) <= slow ? 0.0f : omega - std::copysign(slow, omega);
        }
        wc->spin_ = std::fmod(wc->spin_ + wc->omega_ * dt * kRad2Deg, 360.0f);
        wc->rpm = wc->omega_ * 60.0f / kTwoPi;
        wc->isGrounded = w.grounded;
        if (!w.grounded) wc->hit_collider_ = nullptr;
    }
}

}  // namespace hp::physics_detail
