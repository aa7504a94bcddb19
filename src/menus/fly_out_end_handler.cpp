/*
 * Starts the follow-up animation if there is one, and schedules the removal in either case. The
 * countdown belongs to the engine's TimedRemovals service, so this class needs no update of its
 * own.
 */
#include "menus/fly_out_end_handler.hpp"

#include "platform/engine/animation.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/timed_removal.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void FlyOutEndHandler::FlyOutEnded() {
    if (animatedObject)
        if (auto* animation = animatedObject->get_component<Animation>()) animation->Play();
    engine().service<TimedRemovals>().destroy_after(game_object(), kRemoveAfterSeconds);
}

void FlyOutEndHandler::reflect(TypeBuilder<FlyOutEndHandler>& t) {
    t.field("animatedObject", &FlyOutEndHandler::animatedObject)
        .op("FlyOutEnded", &FlyOutEndHandler::FlyOutEnded);
}

}  // namespace hp
