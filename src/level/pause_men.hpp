#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Text;

// The level's pause menu. Pausing sets the time scale to 0 and is refused
// during the fade-in at level start; leaving the level restores it to 1.
// The pause action and the window losing focus pause alike.
class PauseMen : public Behaviour {
  public:
    Ref<GameObject> PauseMenu;
    Ref<GameObject> mobileControlls;
    Ref<GameObject> startFade;
    Ref<Text> LoadingText;
    std::string garageName = "Garage";
    float fadeTime = 3;

  private:
    bool started = false;

  public:
    void awake() override;
    void start() override;
    void update() override;

    void Pause();
    void Resume();
    void Retry();
    void Exit();
    void SetTrue(GameObject* target);
    void SetFalse(GameObject* target);

    static void reflect(TypeBuilder<PauseMen>& t);

  private:
    Sequence FadeIn();
    bool keyboard_controls() const;
};

}  // namespace hp
