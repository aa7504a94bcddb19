#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include <SDL.h>

#include "platform/engine/input.hpp"
#include "platform/engine/input_keys.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/frame_snapshot.hpp"

namespace hp {
class Engine;
}

namespace hp::frontend {

// The engine key for an SDL key (either shift reads as LeftShift).
std::optional<Key> key_of(SDL_Scancode code);

// Turns SDL's keyboard, mouse and touch events into the engine's input (for
// the next frame), and drags sliders and types into text boxes of the last
// frame's UI the way a player does.
//
// Pointer ids: the mouse is 0, fingers are 1, 2, ... in the order they went
// down (a lifted finger's id is used again). Screen points are in the
// engine's screen pixels, origin lower left.
class InputBridge {
  public:
    // `scale_x`/`scale_y`: engine screen pixels per window coordinate.
    void handle(const SDL_Event& e, Engine& engine, const FrameSnapshot& last, float scale_x,
                float scale_y, int screen_height);
    // The text box being typed into, if any (null once it is gone).
    InputField* focused() const { return focus_.get(); }

    // Offered each press first; true when it took the press (the game and
    // the widgets do not see it, nor the drags and release that follow).
    std::function<bool(Vec2)> take_press;

  private:
    void press(Engine& engine, const FrameSnapshot& last, Vec2 p, int id);
    void move(Engine& engine, Vec2 p, int id);
    void release(Engine& engine, Vec2 p, int id);
    int finger_id(SDL_FingerID finger, bool create);

    Ref<InputField> focus_;
    struct Drag {
        Ref<Slider> slider;
        Rect rect;
    };
    std::map<int, Drag> drags_;
    std::map<SDL_FingerID, int> fingers_;
    std::set<int> taken_;  // pointers whose press was taken
};

}  // namespace hp::frontend
