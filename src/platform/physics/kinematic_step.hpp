#pragma once

// Bullet's dynamics world with a cheaper kinematic save: Bullet looks at
// every collision object each step to find the kinematic bodies and works
// out each one's angular velocity from its last two rotations; this world
// visits only the world's own bodies and reuses the angular velocity while
// the pair of rotations is the same bits as last time (a body moving without
// turning, or standing still), so the results are Bullet's to the last bit.

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace hp::physics_detail {

struct BodyRec;

class KinematicStepWorld final : public btDiscreteDynamicsWorld {
  public:
    // `bodies` lists every body in the world (the world state's order).
    KinematicStepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                       btConstraintSolver* solver, btCollisionConfiguration* config,
                       const std::vector<BodyRec*>& bodies)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), bodies_(bodies) {}

  protected:
    void saveKinematicState(btScalar dt) override;

  private:
    const std::vector<BodyRec*>& bodies_;
};

// The last angular velocity a kinematic body was given, and the rotations
// and step it came from.
struct KinematicSpin {
    btMatrix3x3 from, to;
    btScalar dt = 0;
    btVector3 velocity{0, 0, 0};
    bool known = false;
};

}  // namespace hp::physics_detail
