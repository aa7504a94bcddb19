#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/input_actions.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class GameObject;
class Text;

// The controls screen of the settings: one row per action (in the order of
// `Action`) showing its keys (`keyTexts`) and pad controls (`padTexts`).
// `Listen("Horn")` waits for the next key, pad button or pad axis pushed
// past half way (Escape cancels); a key takes the place of the action's
// keys, a pad control of its pad controls. A control that another action of
// the same context already has, or a developer key while `debugKeys` is on,
// shows `clashPanel` with the question in `clashText`: Yes (`UseAnyway`)
// binds it and takes it off the other action, No (`KeepOld`) leaves
// everything as it was. `ResetDefaults` brings the default controls back.
// Every change is in force at the next frame and saved at once (see
// binding_store.hpp). While it waits, the game's actions and developer keys
// are held off, so the key pressed for a binding does nothing else (Escape
// opens no exit panel, H with `debugKeys` on erases nothing).
class ControlsMenu : public Behaviour {
  public:
    std::vector<Ref<Text>> keyTexts;
    std::vector<Ref<Text>> padTexts;
    Ref<Text> status;
    Ref<GameObject> clashPanel;
    Ref<Text> clashText;

    void start() override;
    void update() override;
    void on_disable() override;

    void Listen(const std::string& action);
    void UseAnyway();
    void KeepOld();
    void ResetDefaults();

    static void reflect(TypeBuilder<ControlsMenu>& t);

  private:
    struct Pending {
        Action action;
        Control control;
    };
    std::optional<Control> pressed_control();
    void offer(Action action, Control control);
    void apply(Action action, Control control);
    void refresh();
    void say(const std::string& text);
    void hold_game_input();
    void release_game_input();

    std::optional<Action> listening_;
    std::uint64_t listen_frame_ = 0;
    std::array<bool, kPadAxisCount * 2> axis_armed_{};
    std::optional<Pending> pending_;
    // The controls in force before the wait (the game sees none meanwhile).
    std::optional<Bindings> held_;
    // The developer keys were on before the wait; they come back a frame
    // after it, once every behaviour has seen the frame of the key.
    bool developer_keys_held_ = false;
    std::uint64_t developer_keys_back_ = 0;
};

}  // namespace hp
