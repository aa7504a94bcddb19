#pragma once

// Trigger pairs decided by a yes/no overlap test instead of Bullet's contact
// manifolds. Internal to the physics module.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <unordered_map>

#include "platform/engine/collision_layers.hpp"

namespace hp::physics_detail {

// Bullet's dispatcher with a near callback of its own: a pair of which one
// side is a trigger gets no collision algorithm and no manifold; the shapes
// are tested for overlap (GJK on convex shapes, each child of a compound on
// its own) and the answer is kept here, one bit per child of the other side,
// keyed by the pair's two proxies, where the reports read it. A pair that
// Bullet does not test in a step (both sides asleep) keeps its last answer, as
// a manifold would keep its points. The pair's own pointer-sized word
// (m_internalInfo1, zero on a new pair) only marks that an answer was stored:
// 64 bits do not fit a pointer on 32-bit targets.
class TriggerDispatcher final : public btCollisionDispatcher {
  public:
    TriggerDispatcher(btCollisionConfiguration* config, const CollisionLayers& layers);

    // The children of the non-trigger side that overlap the trigger, one bit
    // each (bit 0 for a plain shape); 0 when nothing overlaps.
    std::uint64_t overlap_bits(const btBroadphasePair& pair) const;
    // Whether the pair is decided here (one side is a trigger).
    static bool decided_here(const btBroadphasePair& pair);

    // Answers are kept only for the pairs that the step's pass sees, so a
    // pair that left the broad phase leaves no answer behind.
    void dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

  private:
    static void near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                     const btDispatcherInfo& info);
    static std::uint64_t key(const btBroadphasePair& pair);
    void store(btBroadphasePair& pair, std::uint64_t bits);
    void keep_last(btBroadphasePair& pair);

    const CollisionLayers& layers_;
    std::unordered_map<std::uint64_t, std::uint64_t> bits_;  // this step's answers
    std::unordered_map<std::uint64_t, std::uint64_t> last_;  // the step before's
};

}  // namespace hp::physics_detail
