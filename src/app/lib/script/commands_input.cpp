// Commands that act as the player and the device: keys, pointer, tilt and
// button clicks. Input takes effect at the next frame.
#include "app/lib/script/commands.hpp"
#include "app/lib/script/words.hpp"
#include "platform/ads/ad_config.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::script {

namespace {

// The counts passed to `need` include the command word itself, so `key tap KEY` is exactly 3
// words. The key is parsed before the action is looked at, so a line with both wrong reports the
// key.
void cmd_key(Session& s, const Line& l) {
    need(l, 3, 3, "key press|release|tap KEY");
    auto key = parse_key(l.words[2]);
    if (!key)
        throw ScriptError("unknown key \"" + l.words[2] +
                          "\" (keys: " + std::string(key_name_list()) + ")");
    Input& in = s.e().service<Input>();
    const std::string& what = l.words[1];
    if (what == "press")
        in.press(*key);
    else if (what == "release")
        in.release(*key);
    else if (what == "tap")
        in.tap(*key);
    else
        throw ScriptError("key: expected press, release or tap, got \"" + what + "\"");
}

// X and Y are read before the action word is checked. They are narrowed from double to float
// because Vec2 holds floats.
void cmd_pointer(Session& s, const Line& l) {
    need(l, 4, 4, "pointer down|move|up X Y");
    Vec2 p{static_cast<float>(number(l.words[2], "pointer x")),
           static_cast<float>(number(l.words[3], "pointer y"))};
    Input& in = s.e().service<Input>();
    const std::string& what = l.words[1];
    if (what == "down")
        in.pointer_down(p);
    else if (what == "move")
        in.pointer_move(p);
    else if (what == "up")
        in.pointer_up(p);
    else
        throw ScriptError("pointer: expected down, move or up, got \"" + what + "\"");
}

// The 1 is the index of the first number: words 1 to 3 are X, Y and Z, after the command word at
// 0.
void cmd_tilt(Session& s, const Line& l) {
    need(l, 4, 4, "tilt X Y Z");
    s.e().service<Input>().set_tilt(vec3(l, 1, "tilt"));
}

// Goes straight to the object's Button component, without a screen position, whereas `press` sends
// a pointer click to a place on the screen. A path that names nothing already throws inside
// `object`.
void cmd_click(Session& s, const Line& l) {
    need(l, 2, 2, "click PATH");
    GameObject& o = s.object(l.words[1]);
    Button* b = o.get_component<Button>();
    if (!b) throw ScriptError("\"" + l.words[1] + "\" has no Button");
    // A button that cannot be pressed (not interactable, hidden) ignores the click, as on screen.
    b->click();
}

void cmd_config(Session& s, const Line& l) {
    need(l, 3, 3, "config NAME VALUE");
    const std::string& name = l.words[1];
    // Called only for its check: the parsed value is dropped and the word itself is stored below
    // as text.
    if (name == "debugKeys" || name == "devMode") boolean(l.words[2], ("config " + name).c_str());
    if (name == ad_config::kAdLoadFrames && !ad_config::valid_load_frames(l.words[2]))
        throw ScriptError(
            "config adLoadFrames: expected a whole number of frames (0 or more), got \"" +
            l.words[2] + "\"");
    // Names other than the three checked above are passed on as they are, so a misspelt name gets
    // no error from this command.
    s.e().service<App>().set_config(name, l.words[2]);
}

}  // namespace

void add_input_commands(CommandTable& t) {
    t["key"] = cmd_key;
    t["pointer"] = cmd_pointer;
    t["tilt"] = cmd_tilt;
    t["click"] = cmd_click;
    t["config"] = cmd_config;
}

}  // namespace hp::script
