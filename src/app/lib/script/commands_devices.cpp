// A game controller, the window's focus and the control scheme, as the
// desktop front end reports them. Each takes effect at the next frame.
#include "app/lib/script/commands_devices.hpp"

#include "app/lib/script/expect_services.hpp"
#include "app/lib/script/words.hpp"
#include "platform/engine/control_scheme.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/window_focus.hpp"

namespace hp::script {

namespace {

constexpr int kPad = 0;

// Built from the enum values 0 to kPadButtonCount - 1, so the error message keeps up when a button
// is added. The comma goes before each name but the first.
std::string button_names() {
    std::string out;
    for (std::size_t i = 0; i < kPadButtonCount; ++i)
        out += (i ? ", " : "") + std::string(pad_button_name(static_cast<PadButton>(i)));
    return out;
}

void cmd_pad(Session& s, const Line& l) {
    // The range is wide because the length depends on the second word; the press, release and axis
    // branches narrow it to 3 or 4 before they read further words.
    need(l, 2, 4, "pad connect|disconnect | pad press|release BUTTON | pad axis AXIS VALUE");
    Input& in = s.e().service<Input>();
    const std::string& what = l.words[1];
    // Handled ahead of the connect call below, which would otherwise plug the pad in just to pull
    // it out.
    if (what == "disconnect") {
        in.pad_disconnected(kPad);
        return;
    }
    in.pad_connected(kPad);  // repeated: nothing changes
    if (what == "connect") return;
    if (what == "press" || what == "release") {
        need(l, 3, 3, "pad press|release BUTTON");
        auto b = parse_pad_button(l.words[2]);
        if (!b)
            throw ScriptError("unknown pad button \"" + l.words[2] +
                              "\" (buttons: " + button_names() + ")");
        // The last argument is the down flag, so "release" passes false.
        in.pad_button(kPad, *b, what == "press");
    } else if (what == "axis") {
        need(l, 4, 4, "pad axis AXIS VALUE");
        auto a = parse_pad_axis(l.words[2]);
        if (!a)
            throw ScriptError("unknown pad axis \"" + l.words[2] +
                              "\" (axes: LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger)");
        in.pad_axis(kPad, *a, static_cast<float>(number(l.words[3], "pad axis value")));
    } else {
        throw ScriptError("pad: expected connect, disconnect, press, release or axis, got \"" +
                          what + "\"");
    }
}

void cmd_focus(Session& s, const Line& l) {
    need(l, 2, 2, "focus lost|back");
    const std::string& what = l.words[1];
    // The call below only asks whether the word is "back", so without this check a typo such as
    // "bakc" would quietly count as losing focus.
    if (what != "lost" && what != "back")
        throw ScriptError("focus: expected lost or back, got \"" + what + "\"");
    s.e().service<WindowFocus>().set_focused(what == "back");
}

void cmd_controls(Session& s, const Line& l) {
    need(l, 2, 2, "controls keys|touch");
    const std::string& what = l.words[1];
    // As with focus, the choice below tests one word only; without this check anything but "touch"
    // would be reported as keys.
    if (what != "keys" && what != "touch")
        throw ScriptError("controls: expected keys or touch, got \"" + what + "\"");
    s.e().service<ControlScheme>().report(what == "touch" ? ControlScheme::Device::Touch
                                                          : ControlScheme::Device::Keys);
}

void expect_focused(Session& s, const Line& l) {
    need(l, 3, 3, "expect focused PATH|none");
    const Button* focused = s.e().service<Input>().menu_focus().focused();
    // No focused button becomes the same word a script uses for it, so one text compare covers
    // both cases. A button is compared by its path() text, so the script must spell the path just
    // as path() writes it.
    const std::string got = focused ? focused->game_object().path() : "none";
    if (l.words[2] != "none") s.object(l.words[2]);  // a path that names nothing fails the line
    record_check(s, got == l.words[2], "focused button", l.words[2], got);
}

}  // namespace

void add_device_commands(CommandTable& t) {
    t["pad"] = cmd_pad;
    t["focus"] = cmd_focus;
    t["controls"] = cmd_controls;
}

// Merged into the table behind `expect`, so the line reads `expect focused ...` and the handler
// finds its argument at words[2].
void add_device_expects(std::map<std::string, Command, std::less<>>& forms) {
    forms["focused"] = expect_focused;
}

}  // namespace hp::script
