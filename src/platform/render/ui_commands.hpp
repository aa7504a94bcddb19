#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/frame_snapshot.hpp"

namespace hp {

// What a front end does to the sliders and text boxes of the frame it drew,
// the way a player does, queued for the engine to apply before the next
// frame (UiControl). Pointers are the input feed's (the mouse is 0).
//  - press: a pointer went down at a point; the slider or text box the
//    engine's pointer routing reaches there takes it (a slider is dragged by
//    that pointer until it is released; a text box is then typed into). A
//    mouse press that reaches no text box ends the typing.
//  - slide: a pointer moved; the slider it drags follows its x.
//  - release: the pointer went up.
//  - type, erase, submit, stop: to the text box being typed into (the
//    snapshot's `typing`): add UTF-8 text, remove the last character, finish
//    the edit, or leave it without finishing. A command for a text box that
//    is no longer the one typed into is dropped.
struct UiCommand {
    enum class Kind { Press, Slide, Release, Type, Erase, Submit, Stop };
    Kind kind = Kind::Press;
    int pointer = 0;
    Vec2 point{};
    WidgetId widget = 0;
    std::string text;
};

class UiCommands {
  public:
    void press(Vec2 p, int pointer) {
        list_.push_back({UiCommand::Kind::Press, pointer, p, 0, {}});
    }
    void slide(Vec2 p, int pointer) {
        list_.push_back({UiCommand::Kind::Slide, pointer, p, 0, {}});
    }
    void release(int pointer) { list_.push_back({UiCommand::Kind::Release, pointer, {}, 0, {}}); }
    void type(WidgetId field, std::string_view utf8) {
        list_.push_back({UiCommand::Kind::Type, 0, {}, field, std::string(utf8)});
    }
    void erase(WidgetId field) { list_.push_back({UiCommand::Kind::Erase, 0, {}, field, {}}); }
    void submit(WidgetId field) { list_.push_back({UiCommand::Kind::Submit, 0, {}, field, {}}); }
    void stop(WidgetId field) { list_.push_back({UiCommand::Kind::Stop, 0, {}, field, {}}); }

    const std::vector<UiCommand>& list() const { return list_; }
    bool empty() const { return list_.empty(); }
    void clear() { list_.clear(); }

  private:
    std::vector<UiCommand> list_;
};

}  // namespace hp
