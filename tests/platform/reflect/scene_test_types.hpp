#pragma once

// Types the scene file tests load: a behaviour with a field of every codec
// type, a small component behaviour it refers to, an abstract type, and a
// journal service that records hooks with what the fields held at the time.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/calls.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/engine_types.hpp"
#include "platform/reflect/enum_info.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::test {

enum class Mode { Off, Slow, Fast };

}  // namespace hp::test

namespace hp {
template <>
inline const EnumInfo& enum_info<test::Mode>() {
    static const EnumInfo info{"Mode", {{"Off", 0}, {"Slow", 1}, {"Fast", 2}}};
    return info;
}
}  // namespace hp

namespace hp::test {

// Hook lines such as "awake Manager target=Goal", in call order.
struct HookJournal : Service {
    std::vector<std::string> lines;
    std::vector<std::string> starting_with(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.starts_with(prefix)) out.push_back(l);
        return out;
    }
};

class Horn : public Behaviour {
  public:
    float pitch = 1;
    Ref<GameObject> owner;

    void awake() override {
        engine().service<HookJournal>().lines.push_back("awake " + game_object().name());
    }
    static void reflect(TypeBuilder<Horn>& t) {
        t.field("pitch", &Horn::pitch).field("owner", &Horn::owner);
    }
};

class Gadget : public Behaviour {
  public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec3 offset;
    Color tint;
    Mode mode = Mode::Off;
    Mode backup = Mode::Off;
    Ref<GameObject> target;
    Ref<Horn> horn;
    std::vector<int> numbers;
    std::vector<Ref<GameObject>> stops;
    PrefabRef spawn;
    CallList<> onClick;
    std::shared_ptr<AudioClip> jingle;

    float pressed = 0;
    Ref<GameObject> picked;

    void Press(float amount) { pressed += amount; }
    void Pick(GameObject* o) { picked = o; }

    void awake() override {
        // Fields are all set before awake: a reference to an object later in
        // the file reads here already.
        record("awake");
    }
    void on_enable() override { record("on_enable"); }

    static void reflect(TypeBuilder<Gadget>& t) {
        t.field("flag", &Gadget::flag)
            .field("count", &Gadget::count)
            .field("speed", &Gadget::speed)
            .field("label", &Gadget::label)
            .field("offset", &Gadget::offset)
            .field("tint", &Gadget::tint)
            .field("mode", &Gadget::mode)
            .field("backup", &Gadget::backup)
            .field("target", &Gadget::target)
            .field("horn", &Gadget::horn)
            .field("numbers", &Gadget::numbers)
            .field("stops", &Gadget::stops)
            .field("spawn", &Gadget::spawn)
            .field("onClick", &Gadget::onClick)
            .field("jingle", &Gadget::jingle)
            .op("Press", &Gadget::Press)
            .op("Pick", &Gadget::Pick);
    }

  private:
    void record(std::string_view hook) {
        std::string line = std::string(hook) + " " + game_object().name() + " label=" + label +
                           " target=" + (target ? target->name() : std::string("null"));
        engine().service<HookJournal>().lines.push_back(std::move(line));
    }
};

// Cannot be created from a file.
class AbstractPart : public Behaviour {
  public:
    virtual void spin() = 0;
};

// When the engine holds a BuildFault, setting `value` fails: a fault that
// checking a file in a throwaway engine cannot see, for the load-time path.
struct BuildFault : Service {};
class Fragile : public Component {
  public:
    int value = 0;
    static void reflect(TypeBuilder<Fragile>& t) {
        t.property<int>(
            "value", [](const Fragile& f) { return f.value; },
            [](Fragile& f, int v) {
                if (f.engine().find_service<BuildFault>()) throw FieldError("fault while building");
                f.value = v;
            });
    }
};

inline void register_scene_test_types() {
    TypeRegistry& r = type_registry();
    register_core_types(r);
    if (r.find("Gadget")) return;
    r.add<Horn, Behaviour>("Horn");
    r.add<Gadget, Behaviour>("Gadget");
    r.add<AbstractPart, Behaviour>("AbstractPart");
    r.add<Fragile, Component>("Fragile");
}

inline std::filesystem::path scene_data(std::string_view name) {
    return std::filesystem::path(HP_TEST_DIR) / "data" / "scenes" / name;
}

}  // namespace hp::test
