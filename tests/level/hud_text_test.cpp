#include "level/hud_text.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace hp {
namespace {

TEST(HudText, SpeedInWholeKilometresPerHour) {
    struct Case {
        float mph;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 km/h"},
        {10, "16 km/h"},
        {0.3f, "0 km/h"},
        {49, "79 km/h"},
        {-20, "32 km/h"},  // rolling backwards reads the same speed
        {std::nanf(""), "0 km/h"},
    };
    for (const auto& c : cases) EXPECT_EQ(speed_text(c.mph), c.text) << c.mph;
}

TEST(HudText, GearAsTheSelectorShowsIt) {
    struct Case {
        bool reverse_chosen;
        float mph, throttle;
        int gear;
        const char* text;
    };
    const Case cases[] = {
        {false, 0, 0, 0, "N"},      // standing, no throttle
        {false, 0, 0.05f, 0, "N"},  // within the dead zone
        {false, 0, 1, 0, "1"},      // pulling away
        {false, 12, 0, 1, "2"},     // coasting in second
        {false, 40, 1, 3, "4"},     //
        {true, 0, 0, 0, "R"},       // reverse chosen, standing
        {true, 8, -1, 0, "R"},      // reversing
        {false, -5, -1, 0, "1"},    // rolling back without reverse chosen: the gear it is in
    };
    for (const auto& c : cases)
        EXPECT_EQ(gear_text(c.reverse_chosen, c.mph, c.throttle, c.gear), c.text)
            << c.reverse_chosen << " " << c.mph << " " << c.throttle << " " << c.gear;
}

TEST(HudText, GoalBearingAndDistanceFromTheTruck) {
    struct Case {
        Vec3 truck, forward, place;
        float metres, bearing;
        const char* arrow;
    };
    const Vec3 north{0, 0, 1}, east{1, 0, 0};
    const Case cases[] = {
        {{0, 0, 0}, north, {0, 0, 28}, 28, 0, "\u2191"},
        {{0, 0.6f, 0}, north, {0, 0, 28}, 28, 0, "\u2191"},  // heights left out
        {{0, 0, 0}, north, {10, 0, 0}, 10, 90, "\u2192"},
        {{0, 0, 0}, north, {-10, 0, 0}, 10, -90, "\u2190"},
        {{0, 0, 0}, north, {0, 0, -5}, 5, 180, "\u2193"},
        {{0, 0, 0}, north, {3, 0, 3}, std::sqrt(18.0f), 45, "\u2197"},
        {{0, 0, 0}, north, {-3, 0, -3}, std::sqrt(18.0f), -135, "\u2199"},
        // The truck facing east: a place to the north lies on its left.
        {{0, 0, 0}, east, {0, 0, 10}, 10, -90, "\u2190"},
        {{5, 0, 5}, east, {5, 0, -5}, 10, 90, "\u2192"},
        // A truck tilted nose down still has its heading on the ground.
        {{0, 0, 0}, Vec3{0, -0.5f, 0.8f}, {0, 0, 9}, 9, 0, "\u2191"},
    };
    for (const auto& c : cases) {
        const GoalReading r = goal_reading(c.truck, c.forward, c.place);
        EXPECT_NEAR(r.metres, c.metres, 1e-4f);
        EXPECT_NEAR(r.bearing, c.bearing, 1e-3f) << c.place.x << " " << c.place.z;
        EXPECT_EQ(arrow_glyph(r.bearing), c.arrow) << r.bearing;
    }
}

TEST(HudText, ArrowSectorsAndDegenerateReadings) {
    // Each arrow covers 45 degrees centred on its direction.
    EXPECT_EQ(arrow_glyph(22.4f), "\u2191");
    EXPECT_EQ(arrow_glyph(22.6f), "\u2197");
    EXPECT_EQ(arrow_glyph(-22.4f), "\u2191");
    EXPECT_EQ(arrow_glyph(-22.6f), "\u2196");
    EXPECT_EQ(arrow_glyph(157.6f), "\u2193");
    EXPECT_EQ(arrow_glyph(-157.6f), "\u2193");
    EXPECT_EQ(arrow_glyph(360 + 90), "\u2192");
    EXPECT_EQ(arrow_glyph(std::nanf("")), "\u2191");
    // On the place, or a truck pointing straight up: no bearing to speak of.
    const GoalReading on = goal_reading({1, 0, 1}, {0, 0, 1}, {1, 2, 1});
    EXPECT_EQ(on.metres, 0);
    EXPECT_EQ(on.bearing, 0);
    EXPECT_EQ(goal_reading({0, 0, 0}, {0, 1, 0}, {4, 0, 0}).bearing, 0);
}

TEST(HudText, DistanceInWholeMetres) {
    EXPECT_EQ(distance_text(23.4f), "23 m");
    EXPECT_EQ(distance_text(23.6f), "24 m");
    EXPECT_EQ(distance_text(0), "0 m");
    EXPECT_EQ(distance_text(std::nanf("")), "0 m");
}

}  // namespace
}  // namespace hp
