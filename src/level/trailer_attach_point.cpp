/*
 * Turns a collider entering the trigger into level progress and a hitch message. The tag check and
 * the attach point check are independent, so one object can pass both, one or neither.
 */
#include "level/trailer_attach_point.hpp"

#include "level/geciktirpark.hpp"
#include "level/hitch_message.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void TrailerAttachPoint::start() {
    // The search result replaces whatever the reflected `park` field held before.
    park = engine().find_object_of_type<geciktirpark>();
}

void TrailerAttachPoint::on_trigger_enter(Collider& other) {
    GameObject& arriving = other.game_object();
    if (arriving.compare_tag("joint")) {
        // Without a parking place only this step is skipped; the markers and the saved flag still
        // change.
        if (park) park->set_enabled(true);
        show(konum, false);
        show(demoobje, false);
        SaveStore& store = save_store(engine());
        store.set_int(keys::kHedefs, 1);
        store.save();
    }
    log().write("Trailer DEgdii");
    if (arriving.get_component<TrailerAttachPoint>()) send_attach_trailer(game_object(), other);
}

void TrailerAttachPoint::reflect(TypeBuilder<TrailerAttachPoint>& t) {
    t.field("demoobje", &TrailerAttachPoint::demoobje)
        .field("konum", &TrailerAttachPoint::konum)
        .field("park", &TrailerAttachPoint::park);
}

}  // namespace hp
