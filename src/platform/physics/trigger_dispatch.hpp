#pragma once

// Trigger pairs decided by a yes/no overlap test instead of Bullet's contact
// manifolds. Internal to the physics module.

#include <btBulletDynamicsCommon.h>

#include "platform/engine/collision_layers.hpp"

namespace hp::physics_detail {

// Bullet's dispatcher with a near callback of its own: a pair of which one
// side is a trigger gets no collision algorithm and no manifold; the shapes
// are tested for overlap (GJK on convex shapes, each child of a compound on
// its own) and the answer is kept on the broad-phase pair itself, one bit per
// child of the other side (m_internalInfo1), where the reports read it. A pair
// that Bullet does not test in a step (both sides asleep) keeps its last
// answer, as a manifold would keep its points.
class TriggerDispatcher final : public btCollisionDispatcher {
  public:
    TriggerDispatcher(btCollisionConfiguration* config, const CollisionLayers& layers);

    // The children of the non-trigger side that overlap the trigger, one bit
    // each (bit 0 for a plain shape); 0 when nothing overlaps.
    static std::uint64_t overlap_bits(const btBroadphasePair& pair);
    // Whether the pair is decided here (one side is a trigger).
    static bool decided_here(const btBroadphasePair& pair);

  private:
    static void near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                     const btDispatcherInfo& info);
    const CollisionLayers& layers_;
};

}  // namespace hp::physics_detail
