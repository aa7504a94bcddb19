#pragma once

// Helpers for the population tests: an engine without physics (agents move at
// every fixed step whether or not a physics world runs), stop zones whose
// signals the test sets by hand, and builders for walk paths, routes and
// their agents.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/population/ai_car.hpp"
#include "platform/population/ai_cyclist.hpp"
#include "platform/population/move_path.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/spawn_point.hpp"
#include "platform/population/stop_zone_signals.hpp"
#include "platform/population/traffic_route.hpp"
#include "platform/population/walk_path.hpp"

namespace hp::test {

inline constexpr double kDt = 0.02;

// A stop zone whose signals the test sets.
class FakeZone : public Behaviour, public StopZoneSignals {
  public:
    bool forward = false, arrow = false, people = false, flicker = false;
    std::int32_t passersbies = 0;

    bool ForwardMoveState() const override { return forward; }
    bool ArrowMoveState() const override { return arrow; }
    bool PeopleMoveState() const override { return people; }
    std::int32_t PassersbiesOnCrosswalk() const override { return passersbies; }
    bool IsFlickering() const override { return flicker; }
};

// An engine and builders for small population scenes.
class PopulationScene {
  public:
    PopulationScene();
    Engine engine;

    // Objects are created inside one batch; awake and on_enable run at its end.
    void build(const std::function<void()>& scene);
    GameObject& object(std::string name, Vec3 position = {}, GameObject* parent = nullptr);
    // An object tagged "PeopleSemaphore" with a box volume of `size` around
    // `position`, turned `yaw` degrees about the vertical.
    FakeZone& zone(std::string name, Vec3 position, Vec3 size, float yaw = 0);
    WalkPath& walk_path(std::string name, std::vector<std::vector<Vec3>> lanes, bool loop = false);
    // A walker on `lane` of `path`, standing at `position`.
    PedestrianAgent& walker(std::string name, WalkPath& path, std::int32_t lane, Vec3 position);
    TrafficRoute& route(std::string name, std::vector<Vec3> points, bool turn = false,
                        bool loop = false);
    template <class V = AICar>
    V& vehicle(std::string name, TrafficRoute& r, Vec3 position) {
        V& v = object(std::move(name), position).add_component<V>();
        v.route = &r;
        return v;
    }

    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }
    // Frames until `done` holds, at most `limit` seconds; false when it never did.
    bool run_until(const std::function<bool()>& done, double limit);
};

class PopulationTest : public ::testing::Test, public PopulationScene {};

}  // namespace hp::test
