/*
 * Pins the exact text of the save keys and the value that marks a thing as owned. Literal strings
 * are compared with what the key builders return, so a change to a word, its order or its index
 * shows up as a failed comparison. Ownership is tried against an in-memory store with near misses
 * before the real mark is set. The last test builds a large set of keys from every builder family
 * and looks for duplicates, which would make one saved fact overwrite another.
 */
#include "state/keys.hpp"

#include "platform/store/save_store.hpp"
#include "state/ownership.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace hp {
namespace {

TEST(Keys, BuildersSpellTheStoredKeys) {
    struct Case {
        std::string built;
        const char* expected;
    };
    // Ring, Teker and Sticker all start from the word Ring and differ only in what follows. For
    // truck 4, Teker gives 4Rings6 and 4RingIDteker, where Ring would give 4Ring6 and 4RingID.
    const Case cases[] = {
        {keys::star(0), "Star0"},
        {keys::star(12), "Star12"},
        {keys::truck_minutes(7), "TruckMinutes7"},
        {keys::truck_seconds(105), "TruckSeconds105"},
        {keys::truck(3), "Truck3"},
        {keys::truck_color(10), "TruckColor10"},
        {keys::engine(1), "Engine1"},
        {keys::speed(2), "Speed2"},
        {keys::brake(20), "Brake20"},
        {keys::part_owned(0, ItemType::Ring, 4), "0Ring4"},
        {keys::part_selected(0, ItemType::Ring), "0RingID"},
        {keys::part_owned(12, ItemType::Horn, 0), "12Horn0"},
        {keys::part_selected(12, ItemType::Horn), "12HornID"},
        {keys::part_owned(3, ItemType::Guard, 10), "3Guard10"},
        {keys::part_selected(3, ItemType::Guard), "3GuardID"},
        {keys::part_owned(1, ItemType::Roof, 2), "1Roof2"},
        {keys::part_selected(1, ItemType::Roof), "1RoofID"},
        {keys::part_owned(2, ItemType::Exhaust, 5), "2Exhaust5"},
        {keys::part_selected(2, ItemType::Exhaust), "2ExhaustID"},
        {keys::part_owned(4, ItemType::Teker, 6), "4Rings6"},
        {keys::part_selected(4, ItemType::Teker), "4RingIDteker"},
        {keys::part_owned(5, ItemType::Sticker, 11), "5Ringsticker11"},
        {keys::part_selected(5, ItemType::Sticker), "5RingIDsticker"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

// The examples the save format is described by, and the two schemes they follow:
// the truck index after the word for trucks, colours and upgrades, before it for parts.
TEST(Keys, SchemesMatchTheDocumentedExamples) {
    EXPECT_EQ(keys::part_owned(2, ItemType::Horn, 4), "2Horn4");
    EXPECT_EQ(keys::part_selected(2, ItemType::Horn), "2HornID");
    EXPECT_EQ(keys::part_owned(1, ItemType::Sticker, 2), "1Ringsticker2");
    EXPECT_EQ(keys::part_selected(1, ItemType::Sticker), "1RingIDsticker");
    EXPECT_EQ(keys::part_owned(1, ItemType::Teker, 2), "1Rings2");
    EXPECT_EQ(keys::part_selected(1, ItemType::Teker), "1RingIDteker");
    EXPECT_EQ(keys::engine(0), "Engine0");
    EXPECT_EQ(keys::truck_color(3), "TruckColor3");
    EXPECT_EQ(keys::truck(0), "Truck0");
    // The index may also come as text and must give the same key as the number 3.
    EXPECT_EQ(keys::truck_color(std::string_view("3")), "TruckColor3");
    EXPECT_EQ(keys::index_after("Speed", 12), "Speed12");
    EXPECT_EQ(keys::index_before(12, "RoofID"), "12RoofID");
    EXPECT_EQ(keys::index_around(12, "Roof", 0), "12Roof0");
    // A negative index is not rejected or clamped; its sign goes into the key.
    EXPECT_EQ(keys::index_after("Truck", -1), "Truck-1");
}

TEST(Keys, OnlyThreeMeansOwned) {
    SaveStore store = SaveStore::memory();
    EXPECT_FALSE(is_owned(store, "Truck1"));
    // Neighbours of 3, zero and the negated mark: neither "non-zero" nor "at least 3" may pass as
    // owned.
    for (int v : {0, 1, 2, 4, -3}) {
        store.set_int("Truck1", v);
        EXPECT_FALSE(is_owned(store, "Truck1")) << v;
    }
    // The type counts as well as the value, so a float 3 is not the mark. Setting ownership
    // afterwards must replace it with an int.
    store.set_float("Truck1", 3.0f);
    EXPECT_FALSE(is_owned(store, "Truck1"));
    set_owned(store, "Truck1");
    EXPECT_TRUE(is_owned(store, "Truck1"));
    EXPECT_EQ(store.get_int("Truck1"), 3);
}

// The fixed names are the stored format; a "corrected" spelling loses saves.
TEST(Keys, FixedKeysKeepTheirStoredSpelling) {
    std::string joined;
    // Joining the names with a comma after each one checks spelling, order and number in a single
    // comparison, so adding or moving a key also means changing this text.
    for (auto k : keys::kFixedKeys) joined += std::string(k) + ",";
    EXPECT_EQ(joined,
              "FirstRun,Coins,LevelXP,TruckLevelID,TruckLevelNum,TotalPassed,PassedLevels,"
              "TotalFailed,TotalCollisions,hedefs,TruckID,TruckBilgi,username,profiladi,ads,"
              "kontrol,rate,lastGiftGive,playGift,CarLevelNum,BusLevelNum,ControlType,Controll,"
              "Resolution,Loaded,AmbientSound,Sea,Car0,Bus0,Quality,Shaft,amplifyColor,StartMenu,"
              "PlayerName,PlayerAge,PlayerTruck,AvatarID,");
}

// Two different facts must never land on the same key.
TEST(Keys, NoTwoFactsShareAKey) {
    const ItemType types[] = {ItemType::Ring,    ItemType::Horn,  ItemType::Guard,  ItemType::Roof,
                              ItemType::Exhaust, ItemType::Teker, ItemType::Sticker};
    std::vector<std::string> all(keys::kFixedKeys.begin(), keys::kFixedKeys.end());
    for (int n = 0; n <= 120; ++n) {
        // The braced list deduces one pointer type, so these builders must share a signature.
        for (auto* build : {&keys::star, &keys::truck_minutes, &keys::truck_seconds, &keys::truck,
                            &keys::truck_color, &keys::engine, &keys::speed, &keys::brake}) {
            all.push_back(build(n));
        }
    }
    // Two-digit trucks and parts matter here: 1Ring12 and 11Ring2 stay apart only because the word
    // stands between the two numbers.
    for (int c = 0; c <= 12; ++c) {
        for (ItemType t : types) {
            all.push_back(keys::part_selected(c, t));
            for (int i = 0; i <= 12; ++i) all.push_back(keys::part_owned(c, t, i));
        }
    }
    // The set drops repeats, so the sizes match only if every key is distinct. A failure shows the
    // two counts, not the key that clashed.
    const std::set<std::string> unique(all.begin(), all.end());
    EXPECT_EQ(unique.size(), all.size());
}

}  // namespace
}  // namespace hp
