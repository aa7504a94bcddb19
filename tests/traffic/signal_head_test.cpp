// Signal heads: lamps switched through the renderers' own glowing materials,
// glow-only blinking, the events and their order, the late red fetch.

#include <gtest/gtest.h>

#include "traffic_fixture.hpp"

namespace hp::test {
namespace {

class SignalHeadTest : public TrafficTest {
  protected:
    ViewCarSemaphore* car = nullptr;
    ViewPeopleSemaphore* walker = nullptr;

    void build_heads() {
        build([&] {
            car = &car_head("Car");
            walker = &people_head("Walker");
        });
    }
    Material& glass(const Component& head, const std::string& lamp) {
        return *lamp_renderer(head, lamp).materials().at(1);
    }
    std::shared_ptr<Texture> texture(const std::string& name) {
        return engine.service<Assets>().get<Texture>(name);
    }
};

// Each full switch lights its lamp with the lamp's glow image, and darkens it
// leaving the image in place; only that lamp changes.
TEST_F(SignalHeadTest, FullSwitchesLightOwnLampWithGlowImage) {
    build_heads();
    struct Case {
        const char* lamp;
        std::function<void(bool)> change;
        const char* glow;
        bool car_head;
    };
    const Case cases[] = {
        {"Red", [&](bool on) { car->ChangeRed(on); }, "RedGlow", true},
        {"Yellow", [&](bool on) { car->ChangeYellow(on); }, "YellowGlow", true},
        {"Green", [&](bool on) { car->ChangeGreen(on); }, "GreenGlow", true},
        {"Arrow", [&](bool on) { car->ChangeArrow(on); }, "ArrowGlow", true},
        {"Red", [&](bool on) { walker->ChangeRed(on); }, "WalkerRedGlow", false},
        {"Green", [&](bool on) { walker->ChangeGreen(on); }, "WalkerGreenGlow", false},
    };
    const std::vector<std::string> car_lamps{"Red", "Yellow", "Green", "Arrow"};
    const std::vector<std::string> walker_lamps{"Red", "Green"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.car_head ? "car " : "walker ") << c.lamp);
        Component& head = c.car_head ? static_cast<Component&>(*car) : *walker;
        const auto& all = c.car_head ? car_lamps : walker_lamps;
        c.change(true);
        Material& m = glass(head, c.lamp);
        EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
        EXPECT_EQ(m.get_texture("_EmissionMap"), texture(c.glow));
        for (const auto& other : all) {
            if (other != c.lamp) {
                EXPECT_FALSE(lit(head, other)) << other;
            }
        }
        c.change(false);
        EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
        EXPECT_EQ(m.get_texture("_EmissionMap"), texture(c.glow));
        // The lamp's other material is never touched.
        EXPECT_TRUE(lamp_renderer(head, c.lamp).materials().at(0)->keywords().empty());
    }
}

// Blinking switches the glow alone: the image stays, nothing is announced;
// the full switch that follows announces as usual.
TEST_F(SignalHeadTest, GlowOnlySwitchesAnnounceNothing) {
    build_heads();
    car->ChangeGreen(true);
    car->ChangeArrow(true);
    walker->ChangeGreen(true);
    timeline.clear();
    car->ChangeGreenEmission(false);
    car->ChangeArrowEmission(false);
    walker->ChangeGreenEmission(false);
    EXPECT_FALSE(lit(*car, "Green"));
    EXPECT_FALSE(lit(*car, "Arrow"));
    EXPECT_FALSE(lit(*walker, "Green"));
    car->ChangeGreenEmission(true);
    car->ChangeArrowEmission(true);
    walker->ChangeGreenEmission(true);
    EXPECT_TRUE(lit(*car, "Green"));
    EXPECT_TRUE(lit(*car, "Arrow"));
    EXPECT_EQ(glass(*car, "Arrow").get_texture("_EmissionMap"), texture("ArrowGlow"));
    EXPECT_TRUE(timeline.empty());
    car->ChangeGreenEmission(false);
    car->ChangeGreen(false);
    walker->ChangeGreen(false);
    EXPECT_EQ(timeline, (Timeline{{0, "Car", "OnCarGreenChanged", false},
                                  {0, "Walker", "OnPeopleGreenChanged", false}}));
}

// Listeners are called in subscription order, after the lamp has switched,
// with the same value, on every call (also when nothing changes); red and
// yellow announce nothing.
TEST_F(SignalHeadTest, EventsFollowTheSwitchInSubscriptionOrder) {
    build_heads();
    std::vector<std::string> calls;
    auto listen = [&](Event<bool>& e, std::string who, std::string lamp, Component& head) {
        e.subscribe([&, who, lamp](bool v) {
            calls.push_back(who + (v ? " true" : " false") + (lit(head, lamp) ? " lit" : " dark"));
        });
    };
    listen(car->OnCarGreenChanged, "first", "Green", *car);
    listen(car->OnCarGreenChanged, "second", "Green", *car);
    listen(car->OnArrowChanged, "arrow", "Arrow", *car);
    listen(walker->OnPeopleGreenChanged, "walker", "Green", *walker);
    car->ChangeGreen(true);
    car->ChangeGreen(true);
    car->ChangeArrow(true);
    car->ChangeArrow(false);
    car->ChangeRed(true);
    car->ChangeYellow(true);
    walker->ChangeRed(false);
    walker->ChangeGreen(true);
    car->ChangeGreen(false);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "first true lit", "second true lit", "first true lit", "second true lit",
                         "arrow true lit", "arrow false dark", "walker true lit",
                         "first false dark", "second false dark"}));
    EXPECT_EQ(field(*car, "OnCarGreenChanged"), 3);  // the recorder listens too
}

// Heads built from the same lamp asset switch independently: each takes its
// renderers' own copies, and the shared asset stays as it was.
TEST_F(SignalHeadTest, HeadsSharingALampAssetSwitchIndependently) {
    ViewCarSemaphore* other = nullptr;
    build([&] {
        car = &car_head("Car");
        other = &car_head("Other");
    });
    car->ChangeGreen(true);
    car->ChangeRed(true);
    EXPECT_TRUE(lit(*car, "Green"));
    EXPECT_FALSE(lit(*other, "Green"));
    EXPECT_FALSE(lit(*other, "Red"));
    other->ChangeYellow(true);
    EXPECT_FALSE(lit(*car, "Yellow"));
    const auto shared = engine.service<Assets>().find<Material>(kLampGlass);
    EXPECT_TRUE(shared->keywords().empty());
    EXPECT_EQ(shared->get_texture("_EmissionMap"), nullptr);
    EXPECT_NE(&glass(*car, "Green"), &glass(*other, "Green"));
    EXPECT_NE(&glass(*car, "Green"), &glass(*car, "Red"));
}

// A controller switches red on in its own creation step, which may run before
// the head's: ChangeRed(true) fetches the red material itself, and the
// head's creation step later keeps that same copy.
TEST_F(SignalHeadTest, RedBeforeTheHeadsCreationStep) {
    build([&] {
        car = &car_head("Car");
        walker = &people_head("Walker");
        car->ChangeRed(true);
        walker->ChangeRed(true);
        EXPECT_FALSE(car->awoken());
    });
    EXPECT_TRUE(car->awoken());
    EXPECT_TRUE(lit(*car, "Red"));
    EXPECT_TRUE(lit(*walker, "Red"));
    car->ChangeRed(false);
    EXPECT_FALSE(lit(*car, "Red"));
    EXPECT_EQ(timeline, (Timeline{{0, "Car", "red", true}, {0, "Walker", "red", true}}));
}

// Lamps no operation has touched show what their asset shows.
TEST_F(SignalHeadTest, UntouchedLampsShowTheirAsset) {
    engine.service<Assets>().get<Material>(kLampGlass)->EnableKeyword("_EMISSION");
    build_heads();
    EXPECT_TRUE(lit(*car, "Yellow"));
    car->ChangeYellow(false);
    EXPECT_FALSE(lit(*car, "Yellow"));
    EXPECT_TRUE(lit(*car, "Green"));
}

}  // namespace
}  // namespace hp::test
