#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Text;

// The level-select screen: hides the locks of the unlocked levels, shows the
// stars and best time of each level and stores the level the player picks.
class LevelSelect : public Behaviour {
  public:
    std::vector<Ref<GameObject>> Locks;

  private:
    std::int32_t temp = 0;

  public:
    Ref<GameObject> currentMenu, nextMenu;
    std::vector<Ref<GameObject>> star1Level, star2Level, star3Level;
    std::vector<Ref<Text>> bestTime;
    Ref<GameObject> selectDialog, loading;

  private:
    std::int32_t tempID = 0;

  public:
    void start() override;

    // Stores the level when `id` <= the unlocked count.
    void SelectLevel(std::int32_t id);
    void SelectLevelNow();

    static void reflect(TypeBuilder<LevelSelect>& t);

  private:
    void show_stars(std::size_t level, int stars);
};

}  // namespace hp
