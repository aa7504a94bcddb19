#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include <SDL.h>

#include "platform/engine/input_feed.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/ui_commands.hpp"

namespace hp::frontend {

// The engine key for an SDL key (either shift reads as LeftShift).
std::optional<Key> key_of(SDL_Scancode code);

// Turns SDL's keyboard, mouse and touch events into the input feed (for the
// next frame), and into widget commands that drag sliders and type into the
// text box of the last frame's UI the way a player does.
//
// Pointer ids: the mouse is 0, fingers are 1, 2, ... in the order they went
// down (a lifted finger's id is used again). Screen points are in the
// engine's screen pixels, origin lower left.
class InputBridge {
  public:
    // `scale_x`/`scale_y`: engine screen pixels per window coordinate.
    void handle(const SDL_Event& e, InputFeed& feed, UiCommands& commands,
                const FrameSnapshot& last, float scale_x, float scale_y, int screen_height);
    // The text box being typed into, as the last frame says (0: none); a
    // submit or Escape since then ends it at once.
    WidgetId typing(const FrameSnapshot& last);
    // Starts or stops SDL's text input as a new frame says a text box is
    // typed into or not.
    void sync(const FrameSnapshot& frame);

    // Offered each press first; true when it took the press (the game and
    // the widgets do not see it, nor the drags and release that follow).
    std::function<bool(Vec2)> take_press;

  private:
    void press(InputFeed& feed, UiCommands& commands, Vec2 p, int id);
    void move(InputFeed& feed, UiCommands& commands, Vec2 p, int id);
    void release(InputFeed& feed, UiCommands& commands, Vec2 p, int id);
    void typing_key(SDL_Scancode code, WidgetId field, UiCommands& commands);
    int finger_id(SDL_FingerID finger, bool create);

    std::map<SDL_FingerID, int> fingers_;
    std::set<int> taken_;  // pointers whose press was taken
    std::uint64_t seen_frame_ = 0;
    std::optional<WidgetId> ended_;  // typing ended since the frame seen
    bool text_input_ = false;
};

}  // namespace hp::frontend
