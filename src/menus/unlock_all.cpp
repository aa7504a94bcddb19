/*
 * Writes ownership and selection entries straight into the save store to unlock levels, trucks and
 * the parts of one truck. Counts and part kinds come from the constants below, and the loops use
 * each count as an exclusive upper bound.
 */
#include "menus/unlock_all.hpp"

#include "platform/store/save_store.hpp"
#include "state/item_type.hpp"
#include "state/keys.hpp"
#include "state/ownership.hpp"

namespace hp {

namespace {

constexpr int kUnlockedLevels = 30;
constexpr int kUnlockedTrucks = 5;
constexpr int kModifiedTruck = 0;

struct PartKind {
    ItemType type;
    int items;
};

// The part kinds the modification unlock covers, in the order it writes them.
constexpr PartKind kModifications[] = {
    {ItemType::Horn, 5},     {ItemType::Guard, 10}, {ItemType::Roof, 10},
    {ItemType::Exhaust, 10}, {ItemType::Teker, 10}, {ItemType::Sticker, 10},
};

}  // namespace

void unlock_levels(SaveStore& store) {
    store.set_int(keys::kTruckLevelNum, kUnlockedLevels);
}

void unlock_trucks(SaveStore& store) {
    for (int n = 0; n < kUnlockedTrucks; ++n) set_owned(store, keys::truck(n));
}

void unlock_modifications(SaveStore& store) {
    for (const PartKind& kind : kModifications) {
        // One selection key serves the whole kind, so each pass below replaces the previous
        // choice: horns end on 4, the other kinds on 9.
        const std::string selected = keys::part_selected(kModifiedTruck, kind.type);
        for (int i = 0; i < kind.items; ++i) {
            set_owned(store, keys::part_owned(kModifiedTruck, kind.type, i));
            store.set_int(selected, i);
        }
    }
}

}  // namespace hp
