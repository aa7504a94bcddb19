/*
 * Compares the animation's playing state with that of the previous frame and fires the event on
 * the change from playing to stopped.
 */
#include "menus/animation_end_event.hpp"

#include "platform/engine/animation.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void AnimationEndEvent::update() {
    const auto* animation = game_object().get_component<Animation>();
    const bool playing = animation && animation->is_playing();
    const bool ended = was_playing_ && !playing;
    // Updated before the calls run.
    was_playing_ = playing;
    if (ended) onEnd.invoke();
}

void AnimationEndEvent::reflect(TypeBuilder<AnimationEndEvent>& t) {
    t.field("onEnd", &AnimationEndEvent::onEnd);
}

}  // namespace hp
