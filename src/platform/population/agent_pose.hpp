#pragma once

#include <cstdint>

#include "platform/engine/math.hpp"

namespace hp {

class Transform;

// What an agent last wrote to its transform, so that a step writes only what
// can change. Setting a world pose goes through the transform's parents
// (walkers are children of their walk path or spawn point); while neither the
// transform nor a parent has changed since the last write, the same world
// position or rotation gives the same local value again, and writing it is
// skipped. The results are the same, bit for bit.
class AgentPose {
  public:
    // Whether the transform and its parents are as the last write left them
    // and the agent still stands where it then put itself (`last`): it was
    // not moved by anyone else since, so where it stands need not be read.
    bool untouched(const Transform& t, Vec3 last) const;
    void write(Transform& t, Vec3 position, Quat rotation);

  private:
    bool written_ = false;
    std::uint64_t tick_ = 0;  // the transform clock's tick after the last write
    Vec3 position_{};
    Quat rotation_{};
};

}  // namespace hp
