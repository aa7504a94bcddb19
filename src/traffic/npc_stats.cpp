/*
 * Turns a pedestrian figure into a rag doll when a car enters its trigger. awake() gathers the
 * parts and sets the masses, and EnablePhysics() later frees the bodies and stops animation and
 * steering. With destroy set, a timed sequence then asks for a replacement and removes the figure.
 */
#include "traffic/npc_stats.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/population/move_path.hpp"
#include "platform/population/spawn_point.hpp"
#include "platform/population/walk_path.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void NPCStats::awake() {
    GameObject& self = game_object();
    rigbody = self.get_component<RigidBody>();
    anim = self.get_component<Animator>();
    passersby = self.get_component<PedestrianAgent>();
    peopleController = self.get_component<StandingCrowd>();
    // Scene entries stay in front, and a body listed there may appear twice; the writes to it are
    // simply repeated.
    for (RigidBody* body : self.get_components_in_children<RigidBody>())
        if (body->is_active_and_enabled()) ragdollElements.emplace_back(body);
    if (RigidBody* root = rigbody.get()) root->mass = boundsMass;
    for (const Ref<RigidBody>& body : ragdollElements)
        if (body) body->mass = boundsMass;
}

void NPCStats::on_trigger_enter(Collider& other) {
    // The hit flag lets one car through, so further colliders start no second removal sequence.
    if (other.game_object().compare_tag("Car") && !hit) EnablePhysics();
}

void NPCStats::EnablePhysics() {
    hit = true;
    for (const Ref<RigidBody>& body : ragdollElements)
        if (body) body->isKinematic = false;
    for (const Ref<Collider>& c : col)
        if (c) engine().destroy(*c);
    // The root body goes, leaving the remaining bodies to physics.
    if (RigidBody* root = rigbody.get()) engine().destroy(*root);
    if (Animator* a = anim.get()) a->set_enabled(false);
    if (PedestrianAgent* agent = passersby.get()) agent->set_enabled(false);
    if (StandingCrowd* crowd = peopleController.get()) crowd->set_enabled(false);
    if (destroy) start_sequence(DestroyPeople());
}

Sequence NPCStats::DestroyPeople() {
    co_await wait_seconds(timeToDestroy);
    // Only a figure with a PedestrianAgent is replaced, and the request comes before the destroy
    // call because it reads the path through that agent.
    if (passersby) request_replacement();
    engine().destroy(game_object());
}

void NPCStats::request_replacement() {
    // Needs passersby to be set, which DestroyPeople() checks. A gap in the later links ends in
    // the log line below.
    const MovePath* path = passersby->movePath.get();
    WalkPath* walk = path ? path->walkPath.get() : nullptr;
    SpawnPoint* spawn = walk ? walk->spawn_point(path->lane) : nullptr;
    if (!spawn) {
        // Nowhere to ask: the figure still goes, without a replacement.
        log().write("no spawn point for the replacement of " + game_object().path());
        return;
    }
    spawn->AddRequest(MovePathParams{});
}

void NPCStats::reflect(TypeBuilder<NPCStats>& t) {
    t.field("anim", &NPCStats::anim)
        .field("rigbody", &NPCStats::rigbody)
        .field("passersby", &NPCStats::passersby)
        .field("peopleController", &NPCStats::peopleController)
        .field("hit", &NPCStats::hit)
        .field("destroy", &NPCStats::destroy)
        .field("timeToDestroy", &NPCStats::timeToDestroy)
        .field("boundsMass", &NPCStats::boundsMass)
        .field("ragdollElements", &NPCStats::ragdollElements)
        .field("col", &NPCStats::col)
        .op("EnablePhysics", &NPCStats::EnablePhysics);
}

}  // namespace hp
