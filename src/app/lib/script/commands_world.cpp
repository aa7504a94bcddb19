// Commands that set up and drive the world: store, time, scenes, fields, calls.
#include <algorithm>
#include <fstream>

#include "app/lib/script/commands.hpp"
#include "app/lib/script/words.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/collider.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"

namespace hp::script {

namespace {

void cmd_store_file(Session& s, const Line& l) {
    need(l, 2, 2, "store-file PATH");
    auto path = s.resolve_file(l.words[1]);
    // The opened store takes the place of the current one and no keys are carried across here, so
    // this line belongs before the `store` lines meant to fill it.
    s.e().service<StoreService>().replace(SaveStore::open_file(path, s.e().log()));
}

void cmd_store_memory(Session& s, const Line& l) {
    need(l, 1, 1, "store-memory");
    // A new store made without a path, put in place of the current one in the same way.
    s.e().service<StoreService>().replace(SaveStore::memory());
}

void cmd_seed(Session& s, const Line& l) {
    need(l, 2, 2, "seed N");
    // A negative seed is accepted and wraps: -1 becomes 18446744073709551615, the same on each
    // run.
    s.e().random().set_seed(static_cast<std::uint64_t>(integer(l.words[1], "seed")));
}

void cmd_dt(Session& s, const Line& l) {
    need(l, 2, 2, "dt SECONDS");
    double dt = number(l.words[1], "dt");
    // cmd_seconds divides by this value and counts on each frame moving time forward, so zero or
    // less is refused here.
    if (dt <= 0) throw ScriptError("dt must be above 0, got " + l.words[1]);
    s.dt = dt;
}

void cmd_store(Session& s, const Line& l) {
    SaveStore& store = save_store(s.e());
    // `store erase` has only two words, so it must be handled before the length check below, which
    // asks for four.
    if (l.words.size() == 2 && l.words[1] == "erase") {
        store.erase_all();
        return;
    }
    need(l, 4, 4, "store int|float|string KEY VALUE  or  store erase");
    const std::string& kind = l.words[1];
    const std::string& key = l.words[2];
    const std::string& value = l.words[3];
    if (kind == "int") {
        long long v = integer(value, "store int");
        // Tested while still a long long, so 2147483648 is refused and does not reach the cast to
        // int.
        if (v < INT32_MIN || v > INT32_MAX)
            throw ScriptError("store int: " + value + " is outside 32 bits");
        store.set_int(key, static_cast<int>(v));
    } else if (kind == "float") {
        store.set_float(key, static_cast<float>(number(value, "store float")));
    } else if (kind == "string") {
        store.set_string(key, value);
    } else {
        throw ScriptError("store: expected int, float, string or erase, got \"" + kind + "\"");
    }
}

void cmd_load(Session& s, const Line& l) {
    need(l, 2, 2, "load SCENE-NAME-OR-FILE");
    const std::string& what = l.words[1];
    std::string name = what;
    auto path = s.resolve_file(what);
    bool looks_like_file = what.ends_with(".json") || what.find('/') != std::string::npos;
    // A word with a slash or ending in .json is always taken as a file. Any other word is a scene
    // name first, and a file only when no scene has that name and the file exists. So `load
    // Garage` prefers the registered scene, while `load levels/a.json` goes to the file.
    if (looks_like_file || (!s.e().has_scene(what) && std::filesystem::is_regular_file(path))) {
        // Still needed: a word that only looks like a file gets into this branch without its
        // existence having been tested.
        if (!std::filesystem::is_regular_file(path))
            throw ScriptError("no scene file " + path.string());
        try {
            name = register_scene_file(s.e(), path);
        } catch (const std::exception& e) {
            throw ScriptError(std::string("load error: ") + e.what());
        }
    } else if (!s.e().has_scene(what)) {
        throw ScriptError("no scene named \"" + what + "\" and no file " + path.string());
    }
    s.e().load_scene(name);
    try {
        // Runs one frame so that an error raised while the scene loads is reported on this line.
        // It is an ordinary frame of s.dt, so a script that counts frames must count it too.
        step_frames(s, 1);
    } catch (const SceneError& e) {
        // A content scene is read and checked when it is first loaded.
        throw ScriptError(std::string("load error: ") + e.what());
    }
}

void cmd_frames(Session& s, const Line& l) {
    need(l, 2, 2, "frames N");
    long long n = integer(l.words[1], "frames");
    if (n < 0) throw ScriptError("frames: expected a count of 0 or more");
    if (n > kMaxFrames)
        throw ScriptError("frames: at most " + std::to_string(kMaxFrames) +
                          " frames in one line, got " + l.words[1]);
    step_frames(s, n);
}

// Runs whole frames until game time has moved on by the wanted amount, so it can overshoot by part
// of a frame: at a dt of 0.02 and a time scale of 1, `seconds 0.05` takes 3 frames and ends at
// 0.06.
void cmd_seconds(Session& s, const Line& l) {
    need(l, 2, 2, "seconds S");
    double secs = number(l.words[1], "seconds");
    if (secs < 0) throw ScriptError("seconds: expected 0 or more, got " + l.words[1]);
    // Refused up front when even time at its present scale cannot get there.
    const double needed = secs / (s.dt * std::max(s.e().time_scale(), 1e-300));
    // For example, 10 s at a dt of 0.02 and a scale of 0.5 needs 10 / 0.01 = 1000 frames. The
    // extra 1 leaves room for rounding when the wait comes to exactly the cap. A scale of 0 is
    // left to the loop, which has its own message.
    if (s.e().time_scale() > 0 && needed > static_cast<double>(kMaxFrames) + 1)
        throw ScriptError("seconds " + l.words[1] + ": needs more than the runner's cap of " +
                          std::to_string(kMaxFrames) +
                          " frames at this frame duration and time scale");
    double start = s.e().time();
    long long frames = 0;
    // The small slack absorbs rounding: ten steps of 0.1 add up to slightly less than 1, and
    // without it an eleventh frame would run.
    while (s.e().time() - start < secs - 1e-9) {
        // Asked before each frame, because the game can stop time during one; the loop would
        // otherwise run on to the cap without getting closer.
        if (s.e().time_scale() <= 0)
            throw ScriptError("seconds " + l.words[1] +
                              " while the time scale is 0: game time does not pass");
        // The estimate above used the scale at the start, so this catches a wait that became too
        // long when the game slowed time later.
        if (frames == kMaxFrames)
            throw ScriptError("seconds " + l.words[1] + ": stopped at the runner's cap of " +
                              std::to_string(kMaxFrames) + " frames after " +
                              std::to_string(s.e().time() - start) +
                              " s of game time (time scale " + std::to_string(s.e().time_scale()) +
                              ")");
        step_frames(s, 1);
        ++frames;
    }
}

void cmd_clock(Session& s, const Line& l) {
    need(l, 2, 2, "clock TICKS | clock +MS");
    const std::string& w = l.words[1];
    // A leading plus moves the clock on from where it stands, so `clock +1500` adds 1500 ms; a
    // bare number sets it outright. Both are read as unsigned.
    if (!w.empty() && w[0] == '+')
        s.e().clock().advance_ms(unsigned_integer(w.substr(1), "clock +MS"));
    else
        s.e().clock().set_manual(unsigned_integer(w, "clock"));
}

// "Type.member" on an object: the first component that is a Type.
struct Member {
    // Neither pointer is owned; a Member is used up within the command that asked for it.
    Component* component;
    const TypeInfo* type;
    std::string name;
};

// Splits at the first dot and wants text on both sides: "Door.open" is accepted, ".open" and
// "Door." are not. The name is returned without a lookup, because it is a field for `set` and an
// operation for `call`.
Member member_of(Session& s, const std::string& path, const std::string& qualified) {
    auto dot = qualified.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == qualified.size())
        throw ScriptError("expected Type.name, got \"" + qualified + "\"");
    std::string type_name = qualified.substr(0, dot);
    const TypeInfo* type = type_registry().find(type_name);
    if (!type) throw ScriptError("unknown type \"" + type_name + "\"");
    GameObject& o = s.object(path);
    Component* c = type_registry().component_of(o, *type);
    if (!c) throw ScriptError("\"" + path + "\" has no " + type_name);
    return {c, type, qualified.substr(dot + 1)};
}

void cmd_set(Session& s, const Line& l) {
    need(l, 4, 4, "set PATH Type.field VALUE");
    Member m = member_of(s, l.words[1], l.words[2]);
    const FieldInfo* f = m.type->field(m.name);
    if (!f) throw ScriptError(m.type->name + " has no field \"" + m.name + "\"");
    SceneContext ctx(s.e());
    try {
        // Reading the text and writing the field can both throw; either way the error comes out as
        // a ScriptError naming the field.
        f->set(*m.component, f->from_text(l.words[3]), ctx);
    } catch (const std::exception& e) {
        throw ScriptError("set " + l.words[2] + ": " + e.what());
    }
}

// The word's shape decides its type, tried in this order: @path is an object, true and false are
// bools, a word that is a number from end to end is a double, and the rest stays text. So "3.5" is
// a number but "3.5m" is a string.
Value arg_value(Session& s, const std::string& w) {
    if (!w.empty() && w[0] == '@') return Ref<GameObject>(&s.object(w.substr(1)));
    if (w == "true") return true;
    if (w == "false") return false;
    char* end = nullptr;
    double d = std::strtod(w.c_str(), &end);
    // The end test rejects words that only start with a number, and isfinite keeps "inf" and
    // "nan", which strtod accepts, as text.
    if (!w.empty() && end == w.c_str() + w.size() && std::isfinite(d)) return d;
    return w;
}

void cmd_call(Session& s, const Line& l) {
    if (l.words.size() < 3) throw ScriptError("usage: call PATH Type.Operation [ARGS...]");
    Member m = member_of(s, l.words[1], l.words[2]);
    std::vector<Value> args;
    for (std::size_t i = 3; i < l.words.size(); ++i) args.push_back(arg_value(s, l.words[i]));
    // The arguments are built first because the lookup takes their count. What it returns is still
    // checked for arity, so a wrong count gets a message with both numbers and invoke never sees
    // it.
    const OpInfo* op = m.type->op(m.name, args.size());
    if (!op) throw ScriptError(m.type->name + " has no operation \"" + m.name + "\"");
    if (op->arity != args.size())
        throw ScriptError(l.words[2] + " takes " + std::to_string(op->arity) +
                          " argument(s), got " + std::to_string(args.size()));
    try {
        op->invoke(*m.component, args);
    } catch (const FieldError& e) {
        // Only a FieldError is reworded here; other exceptions from the operation go up unchanged.
        throw ScriptError("call " + l.words[2] + ": " + e.what());
    }
}

void cmd_place(Session& s, const Line& l) {
    need(l, 5, 6, "place PATH X Y Z [YAW]");
    GameObject& o = s.object(l.words[1]);
    Vec3 p = vec3(l, 2, "place");
    // Stays empty without a YAW word, which is not the same as a yaw of 0: that one passes a real
    // rotation to place_object.
    std::optional<Quat> rot;
    if (l.words.size() == 6)
        rot = Quat::euler(0, static_cast<float>(number(l.words[5], "place yaw")), 0);
    place_object(s.e(), o, p, rot);
}

// Returns a reference, so callers need no null test; an object without a collider ends the line
// with an error.
Collider& first_collider(Session& s, const std::string& path) {
    GameObject& o = s.object(path);
    Collider* c = o.get_component<Collider>();
    if (!c) throw ScriptError("\"" + path + "\" has no collider");
    return *c;
}

void cmd_trigger(Session& s, const Line& l) {
    need(l, 4, 4, "trigger enter|exit|stay TRIGGER-PATH OTHER-PATH");
    // Order matters: the trigger's collider comes first and the other object's second, and they
    // are handed on that way.
    Collider& a = first_collider(s, l.words[2]);
    Collider& b = first_collider(s, l.words[3]);
    const std::string& what = l.words[1];
    if (what == "enter")
        s.e().contacts().script_begin(a, b);
    else if (what == "exit")
        s.e().contacts().script_end(a, b);
    else if (what == "stay")
        s.e().contacts().script_stay_once(a, b);
    else
        throw ScriptError("trigger: expected enter, exit or stay, got \"" + what + "\"");
}

void cmd_contact(Session& s, const Line& l) {
    need(l, 3, 4, "contact PATH OTHER-PATH [SPEED]");
    Collider& a = first_collider(s, l.words[1]);
    Collider& b = first_collider(s, l.words[2]);
    double speed = l.words.size() == 4 ? number(l.words[3], "contact speed") : 1.0;
    // The closing velocity points from the other object towards this one.
    Vec3 dir = (a.transform().position() - b.transform().position()).normalized();
    // Two objects at the same spot give no direction, so forward is used and the contact still has
    // the asked speed.
    if (dir.length_sq() < 1e-12f) dir = Vec3::forward();
    // With this object at (3,0,0), the other at (1,0,0) and a speed of 4, the velocity is (4,0,0).
    s.e().contacts().script_contact(a, b, dir * static_cast<float>(speed));
}

}  // namespace

// Each frame gets the session's present dt, so a `dt` line affects the frames after it. A count of
// 0 runs nothing.
void step_frames(Session& s, long long n) {
    for (long long i = 0; i < n; ++i) s.e().frame(s.dt);
}

void add_world_commands(CommandTable& t) {
    t["store-file"] = cmd_store_file;
    t["store-memory"] = cmd_store_memory;
    t["seed"] = cmd_seed;
    t["dt"] = cmd_dt;
    t["store"] = cmd_store;
    t["load"] = cmd_load;
    t["frames"] = cmd_frames;
    t["seconds"] = cmd_seconds;
    t["clock"] = cmd_clock;
    t["set"] = cmd_set;
    t["call"] = cmd_call;
    t["place"] = cmd_place;
    t["trigger"] = cmd_trigger;
    t["contact"] = cmd_contact;
}

}  // namespace hp::script
