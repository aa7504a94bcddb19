// AI cars and cyclists on their routes: stopping at the line of a zone whose
// light forbids their movement, waiting for pedestrians on the crossing,
// going on when too close to stop, keeping their distance, starting again.

#include <gtest/gtest.h>

#include <algorithm>

#include "population_fixture.hpp"

namespace hp::test {
namespace {

// A zone whose near side crosses the road at x = -2; a car 4 m long with a
// stop gap of 1 m waits with its centre at x = -5.
constexpr float kLine = -5;

class VehicleTest : public PopulationTest {
  protected:
    FakeZone* zone_ = nullptr;
    TrafficRoute* road = nullptr;

    void make(const std::function<void()>& more = {}, bool turn = false) {
        build([&] {
            zone_ = &zone("Zone", {0, 1, 0}, {4, 4, 8});
            road = &route("Road", {{-80, 0, -2}, {80, 0, -2}}, turn);
            if (more) more();
        });
    }
    static float x(const Component& c) { return c.transform().position().x; }
    // Runs `s` seconds and returns the farthest x the vehicle reached.
    float drive(const RouteVehicle& v, double s) {
        float far = x(v);
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) {
            frames(1);
            far = std::max(far, x(v));
        }
        return far;
    }
};

TEST_F(VehicleTest, StopsAtTheLineOnRedAndGoesOnGreen) {
    AICar* car = nullptr;
    make([&] { car = &vehicle("Car", *road, {-60, 0, -2}); });
    const float farthest = drive(*car, 20);
    EXPECT_NEAR(farthest, kLine, 1e-3);  // never past the line
    EXPECT_NEAR(x(*car), kLine, 1e-3);
    EXPECT_EQ(car->speed, 0);
    EXPECT_TRUE(car->waiting);

    zone_->forward = true;
    frames(1);
    EXPECT_GT(car->speed, 0);
    EXPECT_FALSE(car->waiting);
    drive(*car, 5);
    EXPECT_GT(x(*car), 2);
    EXPECT_GT(car->transform().forward().x, 0.99f);  // facing the way it drives
}

// From wherever it starts, braking along its curve, it ends exactly at the line.
TEST_F(VehicleTest, FromAnyDistanceItStopsExactlyAtTheLine) {
    for (int k = 0; k < 40; ++k) {
        const float start = -70 + 1.61f * static_cast<float>(k);
        PopulationScene fx;
        AICar* car = nullptr;
        fx.build([&] {
            fx.zone("Zone", {0, 1, 0}, {4, 4, 8});
            auto& r = fx.route("Road", {{-80, 0, -2}, {80, 0, -2}});
            car = &fx.vehicle("Car", r, {start, 0, -2});
        });
        float farthest = x(*car);
        for (int i = 0; i < 1000; ++i) {
            fx.frames(1);
            farthest = std::max(farthest, x(*car));
        }
        EXPECT_NEAR(farthest, kLine, 1e-3) << "from " << start;
        EXPECT_EQ(car->speed, 0) << "from " << start;
    }
}

// A straight route obeys the straight-on green, a turning route the arrow.
TEST_F(VehicleTest, EachRouteObeysTheStateOfItsMovement) {
    struct Case {
        bool turn, forward, arrow, goes;
    };
    const Case cases[] = {
        {false, true, false, true},
        {false, false, true, false},
        {true, true, false, false},
        {true, false, true, true},
    };
    for (const Case& c : cases) {
        PopulationScene fx;
        FakeZone* z = nullptr;
        AICar* car = nullptr;
        fx.build([&] {
            z = &fx.zone("Zone", {0, 1, 0}, {4, 4, 8});
            auto& r = fx.route("Road", {{-80, 0, -2}, {80, 0, -2}}, c.turn);
            car = &fx.vehicle("Car", r, {-20, 0, -2});
        });
        z->forward = c.forward;
        z->arrow = c.arrow;
        fx.seconds(6);
        const std::string what = std::string(c.turn ? "turning" : "straight") + " forward " +
                                 (c.forward ? "1" : "0") + " arrow " + (c.arrow ? "1" : "0");
        if (c.goes)
            EXPECT_GT(x(*car), 0) << what;
        else
            EXPECT_NEAR(x(*car), kLine, 1e-3) << what;
    }
}

TEST_F(VehicleTest, WaitsForPedestriansOnCrossingEvenInJunction) {
    AICar* car = nullptr;
    make([&] { car = &vehicle("Car", *road, {-30, 0, -2}); });
    zone_->forward = true;
    zone_->passersbies = 1;
    drive(*car, 10);
    EXPECT_NEAR(x(*car), kLine, 1e-3);
    // Inside the junction the light no longer applies; the pedestrians still do.
    zone_->forward = false;
    car->insideJunction = true;
    drive(*car, 2);
    EXPECT_NEAR(x(*car), kLine, 1e-3);
    zone_->passersbies = 0;
    drive(*car, 2);
    EXPECT_GT(x(*car), kLine + 1);
}

// The light turns red when the car, at 8 m/s, is some way before the line:
// it stops when it still can (with twice its braking at most), else it goes on.
TEST_F(VehicleTest, TooCloseToStopItGoesOn) {
    struct Case {
        float before_line;
        bool flicker;  // the zone flickers instead of turning red
        bool stops;
    };
    const Case cases[] = {
        {2, false, false}, {6, false, true}, {20, false, true}, {6, true, false}, {12, true, true},
    };
    for (const Case& c : cases) {
        PopulationScene fx;
        FakeZone* z = nullptr;
        AICar* car = nullptr;
        fx.build([&] {
            z = &fx.zone("Zone", {0, 1, 0}, {4, 4, 8});
            auto& r = fx.route("Road", {{-80, 0, -2}, {80, 0, -2}});
            car = &fx.vehicle("Car", r, {-60, 0, -2});
        });
        z->forward = true;
        car->speed = car->maxSpeed;
        ASSERT_TRUE(fx.run_until([&] { return x(*car) >= kLine - c.before_line; }, 10));
        if (c.flicker)
            z->flicker = true;
        else
            z->forward = false;
        fx.seconds(4);
        const std::string what =
            std::to_string(c.before_line) + " m, flicker " + (c.flicker ? "1" : "0");
        if (c.stops)
            EXPECT_NEAR(x(*car), kLine, 1e-3) << what;
        else
            EXPECT_GT(x(*car), 2) << what;
    }
}

TEST_F(VehicleTest, KeepsItsDistanceBehindTheVehicleAhead) {
    AICar *first = nullptr, *second = nullptr;
    AICyclist* bike = nullptr;
    make([&] {
        first = &vehicle("First", *road, {-30, 0, -2});
        second = &vehicle("Second", *road, {-45, 0, -2});
        bike = &vehicle<AICyclist>("Bike", *road, {-60, 0, -2});
    });
    drive(*bike, 25);
    EXPECT_NEAR(x(*first), kLine, 1e-3);
    // Centres apart by half of each length and the follower's gap.
    EXPECT_NEAR(x(*second), kLine - (2 + 2 + 2), 1e-3);
    EXPECT_NEAR(x(*bike), x(*second) - (2 + 0.9f + 1), 1e-3);
    EXPECT_EQ(second->speed, 0);

    zone_->forward = true;
    drive(*bike, 8);
    EXPECT_GT(x(*first), x(*second) + 6 - 1e-3);
    EXPECT_GT(x(*second), x(*bike) + 3.9f - 1e-3);
    EXPECT_GT(x(*bike), 0);
}

TEST_F(VehicleTest, OpenRouteRestartsOnceItsStartIsClear) {
    TrafficRoute* shortRoute = nullptr;
    AICar *car = nullptr, *parked = nullptr;
    build([&] {
        shortRoute = &route("Short", {{100, 0, 0}, {120, 0, 0}});
        car = &vehicle("Car", *shortRoute, {110, 0, 0});
        parked = &vehicle("Parked", *shortRoute, {102, 0, 0});
        parked->maxSpeed = 0;
    });
    seconds(4);
    EXPECT_NEAR(x(*car), 120, 1e-3);  // waits at the end
    EXPECT_EQ(car->speed, 0);
    engine.destroy(parked->game_object());
    frames(2);
    EXPECT_LT(x(*car), 101);
}

TEST_F(VehicleTest, GoesRoundALoop) {
    TrafficRoute* ring = nullptr;
    AICyclist* bike = nullptr;
    build([&] {
        ring = &route("Ring", {{200, 0, 0}, {210, 0, 0}, {210, 0, 10}, {200, 0, 10}}, false, true);
        bike = &vehicle<AICyclist>("Bike", *ring, {200, 0, 0});
    });
    seconds(20);  // 1.7 s to reach 5 m/s, then more than two laps of 40 m
    EXPECT_GT(bike->distance, 0);
    EXPECT_LT(bike->distance, 40);
    EXPECT_FLOAT_EQ(bike->speed, 5);
}

TEST_F(VehicleTest, WithoutARouteNothingIsTouched) {
    AICar* car = nullptr;
    make([&] {
        car = &object("Car", {3, 0, 3}).add_component<AICar>();
        car->speed = 2;
    });
    frames(5);
    EXPECT_EQ(car->speed, 2);
    EXPECT_FALSE(car->placed);
    EXPECT_EQ(car->transform().position(), (Vec3{3, 0, 3}));
}

}  // namespace
}  // namespace hp::test
