#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

// A small behaviour for the engine demo and the runner's own scenarios: it
// counts, waits, saves, and counts the triggers and contacts it is told of.
class DemoCounter : public Behaviour {
  public:
    int count = 0;
    int step = 1;
    float delaySeconds = 1.0f;
    bool done = false;
    int triggers = 0;
    int contacts = 0;
    std::string saveKey = "DemoCount";
    Ref<GameObject> target;
    Ref<Text> label;

    void update() override;
    // Lights its renderer's own first material ("_EMISSION").
    void Glow(bool on);
    // Colours the shared first material of its renderer.
    void Paint(float r, float g, float b);
    // Plays its AudioSource's clip.
    void Beep();
    void OpenSite();

    void Add(int amount);
    void StartCountdown();
    void SaveCount();
    void Toggle();

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void on_collision_enter(const Collision& c) override;

    static void reflect(TypeBuilder<DemoCounter>& t);

  private:
    Sequence Countdown();
};

}  // namespace hp
