/*
 * Moves typed names from input fields into the save and from the save onto text objects. The
 * saving and displaying sides share only a save key: each display reads the store again every
 * frame, so a newly saved name appears without any notification between the behaviours.
 */
#include "garage/plate_text.hpp"

#include <string>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

// Stores the field's text under `key` as typed, then flushes the save.
void save_typed(Behaviour& self, const Ref<InputField>& field, std::string_view key) {
    // Without a field nothing is written, so the earlier name survives.
    if (!field) {
        self.log().write("SaveUsername on " + self.game_object().path() + ": no input field");
        return;
    }
    SaveStore& store = save_store(self.engine());
    store.set_string(key, field->text());
    // The flush follows the write so that it includes the new text.
    store.save();
}

}  // namespace

void plakasistem::SaveUsername() {
    save_typed(*this, yazi, keys::kUsername);
}

void plakasistem::reflect(TypeBuilder<plakasistem>& t) {
    t.field("yazi", &plakasistem::yazi).op("SaveUsername", &plakasistem::SaveUsername);
}

void plakacek::update() {
    set_text(plaka, save_store(engine()).get_string(keys::kUsername));
}

void plakacek::reflect(TypeBuilder<plakacek>& t) {
    t.field("plaka", &plakacek::plaka);
}

void garajad::update() {
    // Read once, so both texts show the same name within a frame.
    const std::string name = save_store(engine()).get_string(keys::kProfiladi);
    set_text(plaka, name);
    set_text(asd, name);
}

void garajad::SaveUsername() {
    save_typed(*this, yazi, keys::kProfiladi);
}

void garajad::reflect(TypeBuilder<garajad>& t) {
    t.field("yazi", &garajad::yazi)
        .field("plaka", &garajad::plaka)
        .field("asd", &garajad::asd)
        .op("SaveUsername", &garajad::SaveUsername);
}

}  // namespace hp
