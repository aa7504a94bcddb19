#pragma once

// The Bullet side of the physics world: the Bullet objects and one record
// per physics component. Internal to the physics module.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/collision_layers.hpp"
#include "platform/engine/math.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/kinematic_step.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/physics/physics_world.hpp"

namespace hp {
class Engine;
class Transform;
class WheelCollider;
}  // namespace hp

namespace hp::physics_detail {

inline constexpr float kMinMass = 1e-3f;  // kilograms

struct BodyRec;
struct ColliderRec;
struct KinematicMotion;

// Collision filter groups. Static things never pair with each other, so
// pairs of which neither side has a body cost nothing; rays of the wheels
// and of raycast() see solids only unless they ask for triggers.
enum Group : int {
    kStaticSolid = 1 << 0,
    kStaticTrigger = 1 << 1,
    kBodySolid = 1 << 2,
    kBodyTrigger = 1 << 3,
    kRaySolid = 1 << 4,
    kRayTrigger = 1 << 5,
};

// A pose relative to some frame: position, rotation and the scale along it.
struct Pose {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};
    bool operator==(const Pose&) const = default;
};
// The pose of `t` in the frame of `frame` (one of its ancestors), or in the
// world when `frame` is null, composed from local values only so that an
// unchanged hierarchy always gives the same bits.
Pose chain_pose(const Transform& t, const Transform* frame);
// `inner` (a pose in the frame that `outer` places) in `outer`'s frame.
Pose compose(const Pose& outer, const Pose& inner);
// Whether `t` or a transform between it and `frame` (one of its parents; the
// world when null) changed after `tick`, so that its pose in `frame` may
// differ. A `frame` that is not among the parents counts as a change.
bool moved_within(const Transform& t, const Transform* frame, std::uint64_t tick);
// Whether `t`'s parents are still the ones listed in `chain`, nearest first.
bool same_chain(const Transform& t, const std::vector<const Transform*>& chain);

// What a collider contributes, compared at every step to find changes.
struct ColliderDesc {
    ColliderShape kind = ColliderShape::Box;
    Vec3 dims{};  // box size; sphere (radius); capsule (radius, height, direction)
    Vec3 center{};
    bool trigger = false;
    int layer = 0;  // its object's collision layer
    Pose pose;      // relative to the owning body's object, or the world when static
    bool same_shape(const ColliderDesc& o) const {
        return kind == o.kind && dims == o.dims && center == o.center && trigger == o.trigger &&
               layer == o.layer && pose.scale == o.pose.scale;
    }
    bool operator==(const ColliderDesc&) const = default;
};

// The user pointer of every collision object: which colliders it stands for.
struct ObjectTag {
    BodyRec* body = nullptr;  // null: static
    bool trigger = false;
    std::vector<ColliderRec*> shapes;  // by compound child index (one for a plain shape)
    // The collision layers of its shapes, one bit each, and the layers that
    // pair with any of them: two objects pair only when one's `pairs` meets
    // the other's `layers` (the matrix is symmetric).
    CollisionLayers::Mask layers = 1, pairs = ~CollisionLayers::Mask{0};
    void set_layers(CollisionLayers::Mask own, const CollisionLayers& table) {
        layers = own;
        pairs = table.rows(own);
    }
    ColliderRec* shape_at(int index) const {
        if (shapes.size() == 1) return shapes.front();
        if (index < 0 || static_cast<std::size_t>(index) >= shapes.size()) return nullptr;
        return shapes[static_cast<std::size_t>(index)];
    }
};

struct ColliderRec {
    PhysicsCollider* c = nullptr;  // null once the component is gone
    const Transform* t = nullptr;  // its object's, for the component's life
    std::uint32_t id = 0;          // registration order: the order of reports
    BodyRec* owner = nullptr;      // the body it belongs to; null when static
    // The object's parents when the owner was found: the owner is looked for
    // again when the structure changed or this chain did.
    std::vector<const Transform*> chain;
    bool live = false;                 // takes part in the simulation
    bool participates = false;         // its component's activity, as of the last structure change
    bool owner_wanted = false;         // its owner is in the world (true when static), as of then
    const Transform* frame = nullptr;  // its owner's object's transform, as of then
    bool dirty = true;                 // a static collider to rebuild
    // The transform clock's tick when `desc` was last taken: while no
    // transform up its chain changed since, owner and pose stand as they are.
    std::uint64_t tick = 0;
    ColliderDesc desc;
    // Its own collision object: a static collider, or a trigger on a body.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    ObjectTag tag;
    btTransform local = btTransform::getIdentity();  // a body's trigger: in the body's frame
    WheelCollider* wheel() const;
};

// One wheel of a body, as the vehicle step sees it.
struct WheelState {
    ColliderRec* rec = nullptr;
    btVector3 origin{0, 0, 0};                            // wheel centre in the body's frame
    btQuaternion rotation = btQuaternion::getIdentity();  // wheel axes in the body's frame
    // Filled by the vehicle step.
    bool grounded = false;
    btVector3 point{0, 0, 0}, normal{0, 1, 0}, forward{0, 0, 1}, side{1, 0, 0};
    btRigidBody* other = nullptr;         // a dynamic body under the wheel
    const btRigidBody* moving = nullptr;  // any body under the wheel (its velocity counts)
    float radius = 0.5f, distance = 0, load = 0;
    float mass_forward = 0, mass_side = 0, limit_forward = 0, limit_side = 0, resist = 0;
    float forward_impulse = 0, side_impulse = 0;
};

struct BodyRec {
    RigidBody* rb = nullptr;       // null once the component is gone
    const Transform* t = nullptr;  // its object's, for the component's life
    std::uint32_t id = 0;
    bool dirty = true;         // rebuild at the next sync
    bool wanted = false;       // should be in the world (active and enabled)
    std::uint64_t serial = 0;  // counts rebuilds, so joints know when to follow
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> children;
    std::unique_ptr<btRigidBody> body;
    ObjectTag tag;
    std::vector<ColliderRec*> triggers;
    std::vector<WheelState> wheels;
    int depth = 0;
    const Transform* parent = nullptr;
    // Values as applied to Bullet.
    float mass = 0;
    bool kinematic = false;
    Vec3 com{};
    Vec3 scale{1, 1, 1};
    float drag = -1, angular_drag = -1, damping_dt = 0;
    bool gravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // What the world last wrote to the component and its Transform, so that
    // changes made since are told apart from the world's own writes.
    Vec3 written_position{}, written_velocity{}, written_angular{};
    Quat written_rotation{};
    Pose polled{};           // the Transform's world pose at this step's sync
    std::uint64_t tick = 0;  // the transform clock's tick when `polled` was taken
    Pose kinematic_pose{};   // the pose a kinematic body was last put at
    // State before the step, for relative contact velocities.
    btVector3 v0{0, 0, 0}, w0{0, 0, 0}, com0{0, 0, 0};
    // Riding: a kinematic body held rigidly under a kinematic body (its host)
    // has no Bullet body of its own while it stays so; its solid colliders
    // are children of the host's compound (see riders.cpp).
    BodyRec* above = nullptr;                    // the nearest body up the parents
    std::vector<const Transform*> chain;         // the parents when `above` was found
    BodyRec* host = nullptr;                     // the host it rides on, as built
    BodyRec* next_host = nullptr;                // the host decided at this sync
    bool may_ride = false;                       // only solid colliders and no joint
    bool keep_motion = false;                    // a host rebuilt for its riders only
    Pose ride{};                                 // its pose in the host's object frame
    std::uint64_t ride_tick = 0;                 // the transform clock's tick when `ride` was taken
    btVector3 ride_com{0, 0, 0};                 // its centre of mass in the host body's frame
    btVector3 ride_v{0, 0, 0}, ride_w{0, 0, 0};  // its velocity, as Bullet's would be
    btVector3 ride_last_com{0, 0, 0};  // the centre of mass the velocity was last taken from
    bool ride_saving = false;          // the host moves this step (it is not asleep)
    bool has_riders = false;           // bodies ride in its compound
    bool ride_fresh = false;           // a new rider: no velocity taken yet
    bool moved = true;                 // kinematic: put at a new pose since its triggers were
    KinematicSpin spin;                // kinematic: its last angular velocity, for the step
    bool in_world() const { return body != nullptr; }
    bool dynamic() const { return body && !kinematic; }
    // The Bullet body that carries it: its own, or its host's.
    const btRigidBody* carrier() const { return host ? host->body.get() : body.get(); }
};

struct JointRec {
    HingeJoint* j = nullptr;
    std::uint32_t id = 0;
    std::unique_ptr<btHingeConstraint> constraint;
    BodyRec* a = nullptr;
    BodyRec* b = nullptr;
    std::uint64_t serial_a = 0, serial_b = 0;
    Vec3 anchor{}, axis{};
    bool collision = false;
    bool wanted = false;
};

// One touching pair found after a step.
struct Touch {
    std::uint32_t id_a, id_b;
    ColliderRec* a;
    ColliderRec* b;
    Vec3 velocity;
};

class WorldState {
  public:
    explicit WorldState(Engine& engine);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // One fixed step: sync, vehicles and forces, Bullet, write-back, reports.
    void step(float dt, ContactDispatcher& contacts);

    BodyRec& add_body(RigidBody& rb);
    ColliderRec& add_collider(PhysicsCollider& c);
    JointRec& add_joint(HingeJoint& j);
    void forget(BodyRec& rec);
    void forget(ColliderRec& rec);
    void forget(JointRec& rec);
    // Every component record lets go of its component (the world is closing).
    void release_components();

    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float max_distance,
                                      bool hit_triggers) const;
    void teleport(RigidBody& rb, Vec3 position, Quat rotation);
    void gravity_changed();

    Engine& engine;
    bool structure_dirty = true;
    PhysicsStats stats;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

  private:
    // poll.cpp
    void sync(float dt);
    void poll_bodies();
    void poll_colliders();
    BodyRec* owner_of(ColliderRec& rec, bool structure_changed) const;
    // The pose of a body whose pose the poll skipped (a rider), brought up to date.
    const Pose& fresh_pose(BodyRec& rec);
    // The collider's fields; the layer and the pose are left to the caller.
    ColliderDesc describe(const PhysicsCollider& c) const;
    btTransform body_pose(const BodyRec& rec, const Pose& object_pose) const;
    // rebuild.cpp
    void rebuild();
    void rebuild_body(BodyRec& rec);
    // The steps of rebuild_body: take the old Bullet objects down, gather the
    // body's (and its riders') colliders into its compound and triggers (the
    // solid colliders' layers returned), make the Bullet body at its pose (the
    // pose returned), and reset what apply_inputs writes.
    void take_down_body(BodyRec& rec);
    CollisionLayers::Mask gather_colliders(BodyRec& rec);
    btTransform make_bullet_body(BodyRec& rec, const KinematicMotion* motion);
    void reset_written_inputs(BodyRec& rec, bool had_velocity, const btVector3& v,
                              const btVector3& w);
    void rebuild_static(ColliderRec& rec);
    void move_wheel(BodyRec& rec, const ColliderRec& wheel);
    void remove_body(BodyRec& rec);
    void remove_object(ColliderRec& rec);
    void erase_dead();
    void place_triggers(BodyRec& rec);
    void wake_near(const btVector3& min, const btVector3& max);
    // riders.cpp
    void decide_riders(bool structure_changed);
    BodyRec* above_of(BodyRec& rec, bool structure_changed) const;
    void build_rider(BodyRec& rec);
    void riders_before_step();
    void riders_after_step(float dt);
    // joints.cpp
    void poll_joints();
    void build_joint(JointRec& rec);
    void remove_joint(JointRec& rec);
    // inputs.cpp
    void apply_inputs(float dt);
    void apply_forces(BodyRec& rec, float dt);
    // world_state.cpp
    void write_back();
    // vehicle.cpp
    void drive_wheels(BodyRec& rec, float dt);
    // One wheel's suspension ray and push, and its contact frame once grounded.
    void suspend_wheel(WheelState& w, WheelCollider& wc, btRigidBody& body, float share, float dt);
    // The wheels' spin, rpm and ground outputs after the step's impulses.
    static void write_wheel_outputs(const btRigidBody& body, std::vector<WheelState>& wheels,
                                    float dt);
    // contacts.cpp
    void report(ContactDispatcher& contacts);
    void add_trigger_overlaps();

    std::uint32_t next_id_ = 1;
    std::vector<std::unique_ptr<BodyRec>> bodies_;
    std::vector<std::unique_ptr<ColliderRec>> colliders_;
    std::vector<std::unique_ptr<JointRec>> joints_;
    std::vector<BodyRec*> order_;   // live bodies, parents before children
    std::vector<BodyRec*> riders_;  // bodies riding on a host
    bool order_dirty_ = true;
    std::vector<Touch> touches_;
    const CollisionLayers& layers_;
    std::uint64_t layers_revision_ = 0;
    // The engine's counts of re-parentings and layer changes at the last poll.
    std::uint64_t reparents_seen_ = ~std::uint64_t{0}, layer_changes_seen_ = ~std::uint64_t{0};
};

inline const ObjectTag* tag_of(const btCollisionObject* o) {
    return o ? static_cast<const ObjectTag*>(o->getUserPointer()) : nullptr;
}

}  // namespace hp::physics_detail
