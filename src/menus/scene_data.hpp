#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/reflect/prefab.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class MeshFilter;

// Scene behaviours that only carry data for the scene's authors and tools;
// nothing reads them while the game runs and they have no operations.

// Names the kind of a junction.
class LightManager : public Behaviour {
  public:
    bool TCrossroad = false;
    bool standardCrossroad = false;

    static void reflect(TypeBuilder<LightManager>& t);
};

// Points at the mesh whose size a tool reads.
class MeshSize : public Behaviour {
  public:
    Ref<MeshFilter> meshFilter;

    static void reflect(TypeBuilder<MeshSize>& t);
};

// A list of particle-effect templates.
class FXBlock : public Behaviour {
  public:
    std::vector<PrefabRef> particlePrefabs;

    static void reflect(TypeBuilder<FXBlock>& t);
};

}  // namespace hp
