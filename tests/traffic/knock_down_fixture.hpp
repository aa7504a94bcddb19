#pragma once

// Figures that cars knock down, on a real physics world: a walker or a
// standing figure with a kinematic root body, its trigger capsule, an
// animator and two bones with bodies of their own, and cars to drive into it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/population/move_path.hpp"
#include "platform/population/spawn_point.hpp"
#include "platform/population/walk_path.hpp"
#include "traffic/npc_stats.hpp"

namespace hp::test {

inline constexpr double kStep = 0.02;

class KnockDownTest : public ::testing::Test {
  public:
    std::unique_ptr<Engine> engine_ptr;
    Engine* engine = nullptr;
    // Three lanes along z, 4 m apart, each with its spawn point; the spawn
    // points have no template, so requests stay in their queues.
    WalkPath* path = nullptr;

    void SetUp() override;

    void build(const std::function<void()>& scene);
    GameObject& object(std::string name, Vec3 position = {}, GameObject* parent = nullptr);
    // A figure at `position`: a walker on `lane` when `walking`, else a
    // standing figure. Its capsule is listed in `col`.
    NPCStats& figure(std::string name, Vec3 position, bool walking, std::int32_t lane = 0);
    // A kinematic box tagged `tag`, parked far away.
    RigidBody& car(std::string name, std::string tag = "Car");
    // Puts the car where the figure stands; the overlap begins at the next step.
    void drive_into(RigidBody& car, const NPCStats& figure);

    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s / kStep + 0.5)); }
    std::size_t requests(std::int32_t lane) const;
};

}  // namespace hp::test
