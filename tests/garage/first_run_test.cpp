// The first-run defaults: the whole table of the menu utility, the reduced
// form of the truck selector, and which comes first in a scene holding both.

#include <map>
#include <string>

#include "garage/main_utility.hpp"
#include "garage/vehicle_select.hpp"
#include "garage_fixture.hpp"

namespace hp::test {
namespace {

// Checks which int keys a first run leaves in the store, against this full table or a reduced one.
// The tests create components inside a batch, so that nothing wakes until end_batch; the menu
// utility writes there, the truck selector not before the first frame. That gap puts the full
// table first when a scene holds both.
std::map<std::string, int> full_table(int coins) {
    std::map<std::string, int> t = {
        {"FirstRun", 3},    {"CarLevelNum", 1}, {"BusLevelNum", 1},  {"TruckLevelNum", 1},
        {"TruckColor0", 0}, {"TruckColor1", 1}, {"AmbientSound", 3}, {"Sea", 3},
        {"Car0", 3},        {"Bus0", 3},        {"Truck0", 3},       {"Coins", coins},
        {"LevelXP", 1},
    };
    // Ten prefixes with five parts each add 50 keys, from 0Ring0 to 9Roof0, to the 13 above.
    for (int c = 0; c <= 9; ++c)
        for (const char* part : {"Ring0", "Exhaust0", "Guard0", "Horn0", "Roof0"})
            t[std::to_string(c) + part] = 3;
    return t;
}

class FirstRunTest : public GarageTest {
  protected:
    // Every int key of the store, absent ones left out.
    std::map<std::string, int> stored() {
        std::map<std::string, int> out;
        // Every key is collected, so comparing the maps catches an unexpected key as well as a
        // missing one.
        for (const auto& key : store().keys()) out[key] = store().get_int(key);
        return out;
    }
};

TEST_F(FirstRunTest, MenuUtilityWritesTheWholeTableWhenCreated) {
    engine.begin_batch();
    object("Utility").add_component<MainUtility>();
    EXPECT_TRUE(store().keys().empty());
    engine.end_batch();  // awake, before any frame
    EXPECT_EQ(stored(), full_table(1400));
}

TEST_F(FirstRunTest, StartingScoreSetInTheSceneIsTheFreshBalance) {
    engine.begin_batch();
    // The score must be set before end_batch, because the table is written there.
    object("Utility").add_component<MainUtility>().startingScore = 250;
    engine.end_batch();
    EXPECT_EQ(stored(), full_table(250));
}

TEST_F(FirstRunTest, ADoneFirstRunWritesNothing) {
    store().set_int("FirstRun", 3);
    store().set_int("Coins", 7);
    engine.begin_batch();
    object("Utility").add_component<MainUtility>();
    engine.end_batch();
    // The frames give a write made later than waking a chance to show up.
    frames(2);
    EXPECT_EQ(stored(), (std::map<std::string, int>{{"FirstRun", 3}, {"Coins", 7}}));
}

TEST_F(FirstRunTest, SelectorAloneWritesTheReducedForm) {
    engine.begin_batch();
    object("Selector").add_component<VehicleSelect>();
    engine.end_batch();
    EXPECT_TRUE(store().keys().empty());  // the selector writes at its start
    frames(1);
    EXPECT_EQ(stored(), (std::map<std::string, int>{{"FirstRun", 3}, {"Truck0", 3}}));
}

TEST_F(FirstRunTest, FullTableComesFirstInAnyObjectOrder) {
    engine.begin_batch();
    // The selector is created first, so creation order alone would favour the reduced form.
    object("Selector").add_component<VehicleSelect>();
    object("Utility").add_component<MainUtility>();
    engine.end_batch();
    frames(1);
    EXPECT_EQ(stored(), full_table(1400));
}

TEST_F(FirstRunTest, FullTableComesFirstWithBothOnOneObject) {
    engine.begin_batch();
    GameObject& both = object("Both");
    both.add_component<VehicleSelect>();
    both.add_component<MainUtility>();
    engine.end_batch();
    frames(1);
    EXPECT_EQ(stored(), full_table(1400));
}

}  // namespace
}  // namespace hp::test
