#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Collider;
class geciktirpark;

// The trailer attach point with the level's target logic. When the truck's
// hitch (a collider tagged "joint") enters, the delayed parking place
// (`park`) is switched on, the markers `konum` and `demoobje` disappear, and
// the saved flag "hedefs" is raised and saved at once. Every entering
// collider is logged ("Trailer DEgdii"); one that carries its own attach
// point has its vehicle sent with "AttachTrailer" to this point's root object.
class TrailerAttachPoint : public Behaviour {
  public:
    Ref<GameObject> demoobje;
    Ref<GameObject> konum;
    Ref<geciktirpark> park;

    void start() override;
    void on_trigger_enter(Collider& other) override;

    static void reflect(TypeBuilder<TrailerAttachPoint>& t);
};

}  // namespace hp
