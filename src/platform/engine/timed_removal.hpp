#pragma once

#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/service.hpp"

namespace hp {

class Engine;

// Objects to destroy once some game time has passed, as common engines'
// delayed destroy does. The removal belongs to no behaviour, so nothing that
// happens to the object or anything else in the meantime (deactivation,
// disabled behaviours, stopped sequences) cancels it; only destroying the
// object earlier or a scene load does. Due removals happen at step 2 of the
// first frame whose game time has reached the due time (1e-9 tolerance),
// before start, so time scale 0 holds them.
class TimedRemovals final : public Service {
  public:
    explicit TimedRemovals(Engine& engine) : engine_(engine) {}

    // Destroys `object` `seconds` of game time from now (negative: 0, which
    // still waits for the next frame).
    void destroy_after(GameObject& object, double seconds);
    std::size_t pending() const { return pending_.size(); }

    void before_start() override;
    void scene_unloaded() override { pending_.clear(); }

  private:
    struct Pending {
        Ref<GameObject> object;
        double due;
    };
    Engine& engine_;
    std::vector<Pending> pending_;
};

}  // namespace hp
