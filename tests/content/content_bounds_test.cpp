// Numbers that content gives the economy and the front end are bounded where
// they are read: a scene holding one out of bounds fails to load, naming the
// file, the object and the key; and a charge never pays the player.

#include <gtest/gtest.h>

#include <string>

#include "content/engine_setup.hpp"
#include "garage/t_shop.hpp"
#include "garage/upgrade_system.hpp"
#include "garage/vehicle_select.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/t_money.hpp"

namespace hp::test {
namespace {

// No content folder is set, so each test registers the scene it needs. A new engine for each case
// also keeps one case's scene out of the next one's has_scene check.
std::unique_ptr<Engine> engine_without_content() {
    EngineSetup setup;
    setup.scripted = true;
    return make_engine(setup);
}

// The component text is pasted into a JSON object, so it has to be a valid list of members. The
// key must match the error's key in full, while the detail is only searched for.
struct BoundCase {
    const char* component;  // the component entry, without its braces
    const char* key;
    const char* detail;  // part of the message after the key
};

TEST(ContentBounds, OutOfBoundsNumbersFailTheLoad) {
    // In the price lists with a valid 0 first, the bad number comes second, and the T_Shop message
    // must call it element 1, counting from zero. 1e39 is a valid double but more than a float can
    // hold, about 3.4e38.
    const BoundCase cases[] = {
        {R"("type": "AudioSource", "clip": {"asset": "horn", "length": 1e9})", "AudioSource.clip",
         "\"length\" of clip \"horn\": expected seconds from 0 to 600, got 1000000000.0"},
        {R"("type": "AudioSource", "clip": {"asset": "horn", "length": -1})", "AudioSource.clip",
         "from 0 to 600"},
        {R"("type": "T_Shop", "hornPrice": [0, -100000])", "T_Shop.hornPrice",
         "element 1: expected a number from 0 to 1000000000, got -100000"},
        {R"("type": "VehicleSelect", "Values": [0, -5])", "VehicleSelect.Values", "got -5"},
        {R"("type": "UpgradeSystem", "enginePrice": [-1])", "UpgradeSystem.enginePrice", "got -1"},
        {R"("type": "UpgradeSystem", "maxUpgradeLevel": -3)", "UpgradeSystem.maxUpgradeLevel",
         "got -3"},
        {R"("type": "ParkingManager", "CollisionScore0": -300)", "ParkingManager.CollisionScore0",
         "got -300"},
        {R"("type": "MainUtility", "startingScore": -1)", "MainUtility.startingScore", "got -1"},
        {R"("type": "DailyRewardads", "msToWait": 1e39)", "DailyRewardads.msToWait",
         "expected a number from 0 to 31622400000"},
        {R"("type": "Text", "fontSize": 100000)", "Text.fontSize", "from 0 to 512"},
        {R"("type": "Light", "intensity": 1e39)", "Light.intensity", "a number in range"},
    };
    for (const BoundCase& c : cases) {
        auto engine = engine_without_content();
        // The component sits on a child object so that the error has to give the path "Shop/Item",
        // not just the object's own name.
        const std::string text = std::string(R"({"scene": "Bad", "objects": [{"name": "Shop",
            "children": [{"name": "Item", "components": [{)") +
                                 c.component + "}]}]}]}";
        try {
            // The last argument is only a label for the text in memory; no such file is read, but
            // errors must report it as their file.
            register_scene_text(*engine, text, "content/bad.json");
            ADD_FAILURE() << c.key << ": loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), "content/bad.json") << c.key;
            EXPECT_EQ(e.object(), "Shop/Item") << c.key;
            EXPECT_EQ(e.key(), c.key);
            EXPECT_NE(std::string(e.detail()).find(c.detail), std::string::npos)
                << c.key << ": " << e.what();
        }
        // A load that fails part way must not leave the scene registered under its name.
        EXPECT_FALSE(engine->has_scene("Bad")) << c.key;
    }
    // The bounds themselves load.
    auto engine = engine_without_content();
    // The limits are inclusive: 600, 1000000000 and the 0 in the price list must load. The wait of
    // 86400000 is simply a value inside its range.
    EXPECT_NO_THROW(register_scene_text(*engine, R"({"scene": "Good", "objects": [{"name": "A",
        "components": [{"type": "AudioSource", "clip": {"asset": "horn", "length": 600}},
                       {"type": "T_Shop", "hornPrice": [0, 1000000000]},
                       {"type": "DailyRewardads", "msToWait": 86400000}]}]})",
                                        "content/good.json"));
}

// A negative price that reaches a charge some other way (a script's set,
// code) buys nothing and leaves the coins as they were.
TEST(ContentBounds, ANegativePriceIsNeverCharged) {
    auto engine = engine_without_content();
    // Building the scene in code goes round the scene reader and its bounds, so the checks made at
    // the moment of buying are what is tested.
    engine->register_scene("Shop", [](Engine& e) {
        GameObject& o = e.create_object("Shop");
        o.add_component<T_Money>();
        o.add_component<T_Shop>();
        o.add_component<VehicleSelect>();
        o.add_component<UpgradeSystem>();
    });
    SaveStore& store = engine->service<StoreService>().store();
    // The coins are stored before the scene loads, so components that read them while starting
    // already find 1400.
    store.set_int(keys::kCoins, 1400);
    engine->load_scene_now("Shop");
    engine->frame(0.02);
    GameObject& o = *engine->find("Shop");
    auto& shop = *o.get_component<T_Shop>();
    // The prices are set after the load and one frame, so start-up code that has run by then
    // cannot replace them. The list has one element, which is why the item ID below is 0.
    shop.horn.price = {-100000};
    shop.itemType = ItemType::Horn;
    shop.itemID = 0;
    // The builder only adds the components, so the link to the money component is made by hand
    // before buying.
    shop.tMoney = o.get_component<T_Money>();
    shop.BuyItem();
    auto& select = *o.get_component<VehicleSelect>();
    select.Values = {-5};
    select.ID = 0;
    select.tMoney = o.get_component<T_Money>();
    select.BuyCar();
    // One check covers both purchases. Plainly subtracting the prices would have paid the player:
    // 1400 + 100000 + 5 gives 101405.
    EXPECT_EQ(store.get_int(keys::kCoins), 1400);
    // Unchanged coins could also mean that buying stopped for some other reason; the log lines
    // show that the negative price was the cause in each case.
    EXPECT_TRUE(engine->log().contains(
        "T_Shop: item 0 of Horn has a negative price (-100000); nothing bought"));
    EXPECT_TRUE(
        engine->log().contains("VehicleSelect: truck 0 has a negative price (-5); nothing bought"));
}

}  // namespace
}  // namespace hp::test
