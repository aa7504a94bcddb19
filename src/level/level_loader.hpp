#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Shows the stored level ("TruckLevelID") of the level scene and hides the
// others.
class LevelLoader : public Behaviour {
  public:
    std::vector<Ref<GameObject>> Levels;

    void start() override;

    static void reflect(TypeBuilder<LevelLoader>& t);
};

}  // namespace hp
