// The horn held over many frames starts its clip once; a release always hisses.

#include "garage/vehicle_horn.hpp"
#include "garage_fixture.hpp"
#include "platform/engine/assets.hpp"
#include "platform/engine/audio.hpp"

namespace hp::test {
namespace {

// Presses and releases the horn frame by frame and reads back the clips its audio source started,
// in order. The constructor builds the source and the horn on separate objects, and the tests
// choose a horn through the store before pressing.
class HornTest : public GarageTest {
  protected:
    HornTest() {
        // The batch holds back waking until the clips are assigned.
        engine.begin_batch();
        source = &object("HornSource").add_component<AudioSource>();
        horn = &object("Truck").add_component<VehicleHorn>();
        horn->horn = {clip("horn0", 3), clip("horn1", 3)};
        horn->airBrake = clip("hiss", 0.5);
        engine.end_batch();
        frames(1);  // the emitter is found at the end of the first frame
    }
    std::shared_ptr<AudioClip> clip(const char* name, double length) {
        auto c = engine.service<Assets>().get<AudioClip>(name);
        c->length = length;
        return c;
    }
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const auto& p : source->played()) out.push_back(p.clip);
        return out;
    }
    AudioSource* source = nullptr;
    VehicleHorn* horn = nullptr;
};

TEST_F(HornTest, HeldHornStartsOnceThenTheHissReplacesIt) {
    store().set_int("TruckID", 2);
    // The truck's number is the key's prefix, and the value picks from the horn list: 1 is the
    // second clip, horn1.
    store().set_int("2HornID", 1);
    ASSERT_TRUE(horn->hornSource);
    // Twenty frames last 0.4 s, well within the 3 s clip.
    for (int i = 0; i < 20; ++i) {
        horn->HornOn();
        frames(1);
    }
    EXPECT_EQ(played(), (std::vector<std::string>{"horn1"}));
    horn->HornOff();
    EXPECT_TRUE(source->is_playing());
    EXPECT_EQ(played(), (std::vector<std::string>{"horn1", "hiss"}));
}

TEST_F(HornTest, ReleaseHissesHornlessUnknownHornIsSilent) {
    horn->HornOff();
    EXPECT_EQ(played(), (std::vector<std::string>{"hiss"}));
    // 30 frames are 0.6 s, longer than the 0.5 s hiss.
    frames(30);
    // No TruckID is stored here, so the prefix is 0. The list holds horns 0 and 1, which puts 2
    // just past its end.
    store().set_int("0HornID", 2);
    for (int i = 0; i < 5; ++i) {
        horn->HornOn();
        frames(1);
    }
    EXPECT_EQ(played(), (std::vector<std::string>{"hiss"}));
    int lines = 0;
    for (const auto& line : engine.log().lines())
        if (line.find("horn 2 has no clip") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);  // once per press, not once a frame
}

}  // namespace
}  // namespace hp::test
