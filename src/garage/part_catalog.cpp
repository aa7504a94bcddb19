/*
 * Shows the chosen part of each kind on a truck model and hides the alternatives. On start a
 * catalog reads the saved selection for its truck and kind and passes it to show_item. Group
 * catalogs switch whole sets of objects per item, single ones switch one object from a list. An
 * index outside the range is logged and shows nothing.
 */
#include "garage/part_catalog.hpp"

#include <string>

#include "garage/garage_lookup.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

// Used in log lines only; a kind without a registered name reads "part".
std::string kind_name(ItemType kind) {
    return enum_info<ItemType>().name_of(static_cast<long long>(kind)).value_or("part");
}

}  // namespace

// Maps an index to the separately named fields, so entry n must be Ring_n. Raising kGroups without
// adding entries here leaves null member pointers at the end, which SetRing would follow.
const std::array<GroupCatalog::Group GroupCatalog::*, GroupCatalog::kGroups>
    GroupCatalog::kGroupFields = {
        &GroupCatalog::Ring_0, &GroupCatalog::Ring_1, &GroupCatalog::Ring_2,  &GroupCatalog::Ring_3,
        &GroupCatalog::Ring_4, &GroupCatalog::Ring_5, &GroupCatalog::Ring_6,  &GroupCatalog::Ring_7,
        &GroupCatalog::Ring_8, &GroupCatalog::Ring_9, &GroupCatalog::Ring_10,
};

void PartCatalog::start() {
    show_item(save_store(engine()).get_int(keys::part_selected(carID, kind())));
}

// Switches this one group and leaves the others as they are; show_item does the hiding.
void GroupCatalog::SetRing(std::int32_t id, bool state) {
    if (!in_list(id, kGroups)) {
        log().write(kind_name(kind()) + " catalog on " + game_object().path() + ": item " +
                    std::to_string(id) + " is outside its " + std::to_string(kGroups) +
                    " groups; nothing shown");
        return;
    }
    for (const auto& object : this->*kGroupFields[static_cast<std::size_t>(id)])
        show(object, state);
}

// Hiding comes first, so an object that belongs to several groups ends up visible if the chosen
// one contains it.
void GroupCatalog::show_item(int n) {
    for (int group = 0; group < hidden_groups(); ++group) SetRing(group, false);
    SetRing(n, true);
}

// The whole list is hidden before the index is checked, so a bad index leaves no item showing. A
// false state does the same.
void SingleCatalog::set_single(std::vector<Ref<GameObject>>& items, std::int32_t id, bool state) {
    for (const auto& object : items) show(object, false);
    if (!in_list(id, items.size())) {
        log().write(kind_name(kind()) + " catalog on " + game_object().path() + ": item " +
                    std::to_string(id) + " is outside its " + std::to_string(items.size()) +
                    " items; nothing shown");
        return;
    }
    show(items[static_cast<std::size_t>(id)], state);
}

// The template is defined here, so only reflect functions in this file can instantiate it; the
// same goes for reflect_groups.
template <class T>
void PartCatalog::reflect_car(TypeBuilder<T>& t) {
    t.template field<std::int32_t>("carID", &PartCatalog::carID);
}

template <class T>
void GroupCatalog::reflect_groups(TypeBuilder<T>& t) {
    reflect_car(t);
    for (int i = 0; i < kGroups; ++i)
        t.template field<Group>("Ring_" + std::to_string(i), kGroupFields[i]);
    // An inherited SetRing has a pointer type naming GroupCatalog; the cast makes it a member of
    // T, the type being registered.
    t.op("SetRing", static_cast<void (T::*)(std::int32_t, bool)>(&T::SetRing));
}

// The three group catalogs share the names Ring_0 onwards and SetRing, whatever part they hold.
void T_Rings::reflect(TypeBuilder<T_Rings>& t) {
    reflect_groups(t);
}

void T_Teker::reflect(TypeBuilder<T_Teker>& t) {
    reflect_groups(t);
}

void T_Sticker::reflect(TypeBuilder<T_Sticker>& t) {
    reflect_groups(t);
}

// The list catalogs each register their own list and setter names next to the common carID.
void T_Horn::reflect(TypeBuilder<T_Horn>& t) {
    reflect_car(t);
    t.field("Horns", &T_Horn::Horns).op("SetHorn", &T_Horn::SetHorn);
}

void T_Guard::reflect(TypeBuilder<T_Guard>& t) {
    reflect_car(t);
    t.field("Guards", &T_Guard::Guards).op("SetGuard", &T_Guard::SetGuard);
}

void T_Roof::reflect(TypeBuilder<T_Roof>& t) {
    reflect_car(t);
    t.field("Roofs", &T_Roof::Roofs).op("SetRoof", &T_Roof::SetRoof);
}

void T_Exhaust::reflect(TypeBuilder<T_Exhaust>& t) {
    reflect_car(t);
    t.field("Exhausts", &T_Exhaust::Exhausts).op("SetExhaust", &T_Exhaust::SetExhaust);
}

}  // namespace hp
