// The menu utility's developer keys and quitting, where a script cannot look.

#include <limits>

#include "garage/main_utility.hpp"
#include "garage_fixture.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/input.hpp"

namespace hp::test {
namespace {

class MainUtilityTest : public GarageTest {
  protected:
    // The component is added inside a batch, and one frame runs before the reference is handed
    // out, so a test acts on a utility that has already been through a frame.
    MainUtility& utility() {
        engine.begin_batch();
        MainUtility& u = object("Utility").add_component<MainUtility>();
        engine.end_batch();
        frames(1);
        return u;
    }
    // Press and release each get a frame of their own, so the utility sees the key go down for one
    // frame and a later tap of the same key counts as a new press.
    void tap(Key key) {
        engine.service<Input>().press(key);
        frames(1);
        engine.service<Input>().release(key);
        frames(1);
    }
};

TEST_F(MainUtilityTest, DeveloperKeysNeedTheSetting) {
    utility();
    tap(Key::E);
    tap(Key::H);
    // With debugKeys not set, E and H must leave both values as they are.
    EXPECT_EQ(store().get_int("Coins"), 1400);
    EXPECT_EQ(store().get_int("FirstRun"), 3);

    engine.service<App>().set_config("debugKeys", "true");
    tap(Key::E);
    // One tap of E is worth 14000 coins: 1400 + 14000 = 15400.
    EXPECT_EQ(store().get_int("Coins"), 15400);
    tap(Key::H);
    EXPECT_TRUE(store().keys().empty());
    EXPECT_TRUE(logged("debug key H: every saved key erased"));
}

TEST_F(MainUtilityTest, CoinKeySaturates) {
    utility();
    engine.service<App>().set_config("debugKeys", "true");
    // Five below the largest int, a plain addition of the key's 14000 would overflow, so the
    // balance has to stop at the maximum.
    store().set_int("Coins", std::numeric_limits<int>::max() - 5);
    tap(Key::E);
    EXPECT_EQ(store().get_int("Coins"), std::numeric_limits<int>::max());
}

TEST_F(MainUtilityTest, ExitAsksTheAppToQuit) {
    MainUtility& u = utility();
    EXPECT_FALSE(engine.service<App>().quit_requested());
    u.Exit();
    EXPECT_TRUE(engine.service<App>().quit_requested());
}

}  // namespace
}  // namespace hp::test
