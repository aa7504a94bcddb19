#include "frontend/input_bridge.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/ui_pointer.hpp"
#include "platform/render/ui_control.hpp"

namespace hp::frontend {

std::optional<Key> key_of(SDL_Scancode sc) {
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
    if (!create) return -1;
    auto taken = [&](int candidate) {
        for (auto& [f, used] : fingers_)
            if (used == candidate) return true;
        return false;
    };
    int id = 1;
    while (taken(id)) ++id;
    fingers_[finger] = id;
    return id;
}

void InputBridge::press(Engine& engine, const FrameSnapshot& last, Vec2 p, int id) {
    if (take_press && take_press(p)) {
        taken_.insert(id);
        return;
    }
    // A slider or text box that the pointer reaches (the engine's routing:
    // not under a blocker or another control) takes it as a player's drag or
    // focus; buttons and pedals are the engine's to route.
    Ref<InputField> hit_field;
    const GameObject* reached = pointer_hit(engine, p).control;
    for (auto it = last.ui.rbegin(); reached && it != last.ui.rend(); ++it) {
        if (it->kind == UiDraw::Kind::Slider && it->slider &&
            &it->slider->game_object() == reached) {
            drags_[id] = {it->slider, it->rect};
            slide_to(it->slider, it->rect, p);
            break;
        }
        if (it->kind == UiDraw::Kind::InputField && it->field &&
            &it->field->game_object() == reached) {
            hit_field = it->field;
            break;
        }
    }
    if (id == 0 || hit_field) {
        focus_ = hit_field;
        if (focus_)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    engine.service<Input>().pointer_down(p, id);
}

void InputBridge::move(Engine& engine, Vec2 p, int id) {
    if (taken_.contains(id)) return;
    if (auto it = drags_.find(id); it != drags_.end())
        slide_to(it->second.slider, it->second.rect, p);
    engine.service<Input>().pointer_move(p, id);
}

void InputBridge::release(Engine& engine, Vec2 p, int id) {
    if (taken_.erase(id)) return;
    drags_.erase(id);
    engine.service<Input>().pointer_up(p, id);
}

void InputBridge::handle(const SDL_Event& e, Engine& engine, const FrameSnapshot& last, float sx,
                         float sy, int screen_h) {
    Input& input = engine.service<Input>();
    auto mouse_point = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * sx,
                    static_cast<float>(screen_h) - static_cast<float>(y) * sy};
    };
    auto finger_point = [&](float x, float y) {
        return Vec2{x * static_cast<float>(last.screenWidth),
                    (1 - y) * static_cast<float>(screen_h)};
    };
    switch (e.type) {
        case SDL_KEYDOWN:
            if (focus_) {
                if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) erase_last(focus_);
                if (e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                    e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) {
                    submit(focus_);
                    focus_ = nullptr;
                    SDL_StopTextInput();
                }
                if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
                    focus_ = nullptr;
                    SDL_StopTextInput();
                }
                break;
            }
            if (!e.key.repeat)
                if (auto k = key_of(e.key.keysym.scancode)) input.press(*k);
            break;
        case SDL_KEYUP:
            if (auto k = key_of(e.key.keysym.scancode)) input.release(*k);
            break;
        case SDL_TEXTINPUT:
            if (focus_) type_into(focus_, e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                press(engine, last, mouse_point(e.button.x, e.button.y), 0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                move(engine, mouse_point(e.motion.x, e.motion.y), 0);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                release(engine, mouse_point(e.button.x, e.button.y), 0);
            break;
        case SDL_MOUSEWHEEL:
            input.scroll(static_cast<float>(e.wheel.y));
            break;
        case SDL_FINGERDOWN:
            press(engine, last, finger_point(e.tfinger.x, e.tfinger.y),
                  finger_id(e.tfinger.fingerId, true));
            break;
        case SDL_FINGERMOTION:
            if (int id = finger_id(e.tfinger.fingerId, false); id > 0)
                move(engine, finger_point(e.tfinger.x, e.tfinger.y), id);
            break;
        case SDL_FINGERUP:
            if (int id = finger_id(e.tfinger.fingerId, false); id > 0) {
                release(engine, finger_point(e.tfinger.x, e.tfinger.y), id);
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        default:
            break;
    }
}

}  // namespace hp::frontend
