#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// What a level tile shows beside its lock: while the lock overlay of level i
// is shown, the tile's number and its best time (entry i of `numbers` and of
// `times`) are hidden, so a locked tile shows the lock alone; once the lock
// goes they show. The tile's button stays as it is: the lock overlay decides
// whether it can be pressed. Checked every frame, so it follows whatever
// shows or hides a lock.
class LevelTileFaces : public Behaviour {
  public:
    std::vector<Ref<GameObject>> Locks;
    std::vector<Ref<GameObject>> numbers;
    std::vector<Ref<GameObject>> times;

    void update() override;

    static void reflect(TypeBuilder<LevelTileFaces>& t);
};

}  // namespace hp
