#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ref.hpp"
#include "platform/reflect/codec.hpp"

namespace hp {
class Component;
class Engine;
class GameObject;
struct TypeInfo;
}  // namespace hp

namespace hp::inspect {

// One object of the scene tree, depth-first in scene order.
struct TreeRow {
    Ref<GameObject> object;
    int depth = 0;
    std::string name;
    bool active = true;  // its own flag
};

// One registered field of a component, with its value now.
struct FieldRow {
    std::string name;
    std::string kind;  // "number", "vector", ...
    json value;
};

// A component as the registry knows it: every registered field, read through
// the registry, so no class needs inspector code of its own.
struct ComponentView {
    Ref<Component> component;
    const TypeInfo* type = nullptr;  // null: not registered (no fields shown)
    std::string type_name;
    bool enabled = true;
    std::vector<FieldRow> fields;
};

// The developer's view into a running game: the scene tree, each object's
// components and fields, editable live; the engine log; the time scale; the
// collider outlines switch; and a copy of the save. It only reads until told
// to change something, and it is created only by the front end's inspector
// (behind --dev or its key), so players and headless runs never meet it.
class Inspector {
  public:
    explicit Inspector(Engine& engine) : engine_(engine) {}

    std::vector<TreeRow> tree() const;
    std::vector<ComponentView> components(const GameObject& object) const;

    // Writes a field as a scene file would (`value` in the scene's JSON form)
    // or as a script's `set` line would (`text`). The game reads the new value
    // from its next hook on. Returns what went wrong, empty on success.
    std::string set_field(GameObject& object, std::string_view type, std::string_view field,
                          const json& value);
    std::string set_field_text(GameObject& object, std::string_view type, std::string_view field,
                               std::string_view text);

    // The last `count` log lines, oldest first.
    std::vector<std::string> log_tail(std::size_t count) const;

    double time_scale() const;
    void set_time_scale(double scale);

    bool colliders_shown() const { return colliders_; }
    void show_colliders(bool on) { colliders_ = on; }

    // Copies every key of the game's store into a new save file at `path`
    // (one `haulpark play --save` can open), with a log line naming it.
    // Returns what went wrong, empty on success. An existing file is left
    // alone.
    std::string write_store(const std::filesystem::path& path) const;

  private:
    Engine& engine_;
    bool colliders_ = false;
};

}  // namespace hp::inspect
