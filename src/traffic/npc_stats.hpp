#pragma once

#include <vector>

#include "platform/engine/animation.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/ref.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/standing_crowd.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// A pedestrian figure (a walker or a standing figure) that falls like a rag
// doll when a car hits it: on the first collider tagged "Car" entering its
// trigger volume it hands its bones to physics, switches off what animates or
// steers it, and, with `destroy`, removes itself `timeToDestroy` seconds later
// and asks its walk path's spawn point for a replacement walker.
class NPCStats : public Behaviour {
  public:
    // Run time, found on the figure's own object at creation.
    Ref<Animator> anim;
    Ref<RigidBody> rigbody;
    Ref<PedestrianAgent> passersby;
    Ref<StandingCrowd> peopleController;
    // Knocked down; never cleared.
    bool hit = false;
    // Settings.
    bool destroy = false;
    float timeToDestroy = 0;
    float boundsMass = 0;
    // Every rigid body of the figure: the scene's entries, then at creation
    // every active body of the figure's object and its descendants.
    std::vector<Ref<RigidBody>> ragdollElements;
    // Removed at the knock-down.
    std::vector<Ref<Collider>> col;

    // Creation step: finds the figure's parts and gives every body `boundsMass`.
    void awake() override;
    void on_trigger_enter(Collider& other) override;

    // Hands the figure over to physics.
    void EnablePhysics();

    static void reflect(TypeBuilder<NPCStats>& t);

  private:
    Sequence DestroyPeople();
    // Asks the walk path the walker was on for a replacement on its lane.
    void request_replacement();
};

}  // namespace hp
