/*
 * Registers the base component types and the properties that scene data can read and write on
 * them. Component is added first because Behaviour, Collider and Transform name it as their base.
 */
#include "platform/reflect/engine_types.hpp"

#include "platform/engine/behaviour.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_core_types(TypeRegistry& r) {
    // Finding Component means this has run already, so a second call changes nothing.
    if (r.find("Component")) return;
    r.add<Component>("Component");
    r.extend<Component>().property<bool>(
        "enabled", [](const Component& c) { return c.enabled(); },
        [](Component& c, bool v) { c.set_enabled(v); });
    r.add<Behaviour, Component>("Behaviour");
    r.add<Collider, Component>("Collider");
    r.extend<Collider>()
        .field("isTrigger", &Collider::isTrigger)
        .field("center", &Collider::center);

    r.add<Transform, Component>("Transform");
    // Each Transform value goes through an accessor pair and not a member pointer, so a write runs
    // the Transform's own setter.
    TypeBuilder<Transform> t = r.extend<Transform>();
    t.property<Vec3>(
        "position", [](const Transform& x) { return x.position(); },
        [](Transform& x, Vec3 v) { x.set_position(v); });
    t.property<Vec3>(
        "localPosition", [](const Transform& x) { return x.local_position(); },
        [](Transform& x, Vec3 v) { x.set_local_position(v); });
    // Both rotations are exchanged as a Vec3 of Euler angles.
    t.property<Vec3>(
        "rotation", [](const Transform& x) { return x.euler_angles(); },
        [](Transform& x, Vec3 v) { x.set_euler_angles(v); });
    t.property<Vec3>(
        "localRotation", [](const Transform& x) { return x.local_euler_angles(); },
        [](Transform& x, Vec3 v) { x.set_local_euler_angles(v); });
    t.property<Vec3>(
        "localScale", [](const Transform& x) { return x.local_scale(); },
        [](Transform& x, Vec3 v) { x.set_local_scale(v); });
}

}  // namespace hp
