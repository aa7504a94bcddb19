/*
 * Routes SDL's events to the game's input feed, to the widget commands, or to both. `handle` turns
 * positions into engine pixels and gives each pointer an id; `press`, `move` and `release` then
 * keep a pointer's whole gesture on the route its press chose. While a text box is typed into, key
 * presses go to it instead of the game, and `ended_` bridges the time until a new snapshot shows
 * that typing has ended.
 */
#include "frontend/input_bridge.hpp"

namespace hp::frontend {

std::optional<Key> key_of(SDL_Scancode sc) {
    // Relies on Key listing A to Z without gaps, as SDL's scancodes do: D is three after A in
    // both.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    switch (sc) {
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return Key::LeftShift;
        default:
            return std::nullopt;
    }
}

int InputBridge::finger_id(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // An unknown finger gives -1, which the `id > 0` tests in `handle` drop, so a motion or lift
    // without a press does nothing.
    if (!create) return -1;
    auto taken = [&](int candidate) {
        for (auto& [f, used] : fingers_)
            if (used == candidate) return true;
        return false;
    };
    // Takes the smallest free id from 1 up, since 0 is the mouse: with 1 and 3 in use, a new
    // finger gets 2.
    int id = 1;
    while (taken(id)) ++id;
    fingers_[finger] = id;
    return id;
}

void InputBridge::press(InputFeed& feed, UiCommands& commands, Vec2 p, int id) {
    if (take_press && take_press(p)) {
        // Remembered until the release, so that `move` can drop the drags of this pointer.
        taken_.insert(id);
        return;
    }
    // A slider or text box reached there takes it (the engine decides, by
    // its pointer routing); buttons and pedals get the pointer's press. The
    // box it reaches may be the one whose typing just ended.
    commands.press(p, id);
    ended_.reset();
    feed.pointer_down(p, id);
}

void InputBridge::move(InputFeed& feed, UiCommands& commands, Vec2 p, int id) {
    if (taken_.contains(id)) return;
    commands.slide(p, id);
    feed.pointer_move(p, id);
}

void InputBridge::release(InputFeed& feed, UiCommands& commands, Vec2 p, int id) {
    // Erasing both tests and ends the taking, so the next press with this id is offered afresh.
    if (taken_.erase(id)) return;
    commands.release(id);
    feed.pointer_up(p, id);
}

WidgetId InputBridge::typing(const FrameSnapshot& last) {
    // An end noted by `typing_key` counts only against the snapshot it was made under; a new frame
    // number means the snapshot speaks for itself again.
    if (last.frame != seen_frame_) {
        seen_frame_ = last.frame;
        ended_.reset();
    }
    if (ended_ && *ended_ == last.typing) return 0;
    return last.typing;
}

void InputBridge::sync(const FrameSnapshot& frame) {
    const bool on = frame.typing != 0;
    // SDL is called only when the state changes, not on each frame.
    if (on == text_input_) return;
    text_input_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void InputBridge::typing_key(SDL_Scancode code, WidgetId field, UiCommands& commands) {
    if (code == SDL_SCANCODE_BACKSPACE) commands.erase(field);
    if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) {
        commands.submit(field);
        // Until the next frame the snapshot still names this box. Without the mark, a second
        // Return in the same frame would submit it twice.
        ended_ = field;
    }
    if (code == SDL_SCANCODE_ESCAPE) {
        commands.stop(field);
        ended_ = field;
    }
}

void InputBridge::handle(const SDL_Event& e, InputFeed& feed, UiCommands& commands,
                         const FrameSnapshot& last, float sx, float sy, int screen_h) {
    // Window y grows downwards and the engine's grows up: y = 100 at a scale of 2 on a 1440 pixel
    // screen becomes 1440 - 200 = 1240.
    auto mouse_point = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * sx,
                    static_cast<float>(screen_h) - static_cast<float>(y) * sy};
    };
    // SDL gives touches as fractions of the window, so they scale by the screen size and not by sx
    // and sy: y = 0.25 on 1440 pixels becomes 1080.
    auto finger_point = [&](float x, float y) {
        return Vec2{x * static_cast<float>(last.screenWidth),
                    (1 - y) * static_cast<float>(screen_h)};
    };
    switch (e.type) {
        case SDL_KEYDOWN:
            // A key the box gets is kept from the game. Repeats do pass here, so a held backspace
            // goes on erasing.
            if (WidgetId field = typing(last)) {
                typing_key(e.key.keysym.scancode, field, commands);
                break;
            }
            if (!e.key.repeat)
                if (auto k = key_of(e.key.keysym.scancode)) feed.key(*k, true);
            break;
        case SDL_KEYUP:
            // Sent even while typing, or a key held down when typing began would stay pressed in
            // the feed.
            if (auto k = key_of(e.key.keysym.scancode)) feed.key(*k, false);
            break;
        case SDL_TEXTINPUT:
            if (WidgetId field = typing(last)) commands.type(field, e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event. Those are skipped, or one touch would
            // arrive as a finger and as pointer 0.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                press(feed, commands, mouse_point(e.button.x, e.button.y), 0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                move(feed, commands, mouse_point(e.motion.x, e.motion.y), 0);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                release(feed, commands, mouse_point(e.button.x, e.button.y), 0);
            break;
        case SDL_MOUSEWHEEL:
            feed.scroll(static_cast<float>(e.wheel.y));
            break;
        case SDL_FINGERDOWN:
            press(feed, commands, finger_point(e.tfinger.x, e.tfinger.y),
                  finger_id(e.tfinger.fingerId, true));
            break;
        case SDL_FINGERMOTION:
            if (int id = finger_id(e.tfinger.fingerId, false); id > 0)
                move(feed, commands, finger_point(e.tfinger.x, e.tfinger.y), id);
            break;
        case SDL_FINGERUP:
            if (int id = finger_id(e.tfinger.fingerId, false); id > 0) {
                release(feed, commands, finger_point(e.tfinger.x, e.tfinger.y), id);
                // Dropped only after the release has used the id; from here on another finger may
                // get it.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        default:
            break;
    }
}

}  // namespace hp::frontend
