#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.hpp"

namespace hp {

struct FieldInfo;
struct TypeInfo;
struct PrefabDoc;

// A scene or template file after it was read and checked: every type and field
// is looked up, every included template is read. Field values stay JSON until
// the objects exist, because references need the objects.

// One field value as written; set with FieldInfo::set once all objects exist.
struct FieldDoc {
    const FieldInfo* field = nullptr;
    std::string key;  // "ParkingManager.minutes", as messages name it
    nlohmann::json value;
};

struct ComponentDoc {
    const TypeInfo* type = nullptr;  // Transform: the object's own Transform
    bool enabled = true;
    std::vector<FieldDoc> fields;  // in file order
};

// A field set on a copy of a template after the template's own fields.
struct OverrideDoc {
    std::string path;  // object from the copy's root; empty for the root
    const TypeInfo* type = nullptr;
    FieldDoc field;  // key: the override's key as written
};

// An object entry. A plain entry always has a name; an entry that copies a
// template (`prefab` set) takes its objects from the template, and the keys it
// gives win over the template root's.
struct ObjectDoc {
    std::optional<std::string> name;
    std::optional<std::string> tag;
    // "layer": a name from the layer table, or a number 0 to 31.
    std::optional<std::string> layer_name;
    std::optional<int> layer_number;
    std::optional<bool> active;
    std::optional<Vec3> position;  // local
    std::optional<Vec3> rotation;  // local, Euler degrees
    std::optional<Vec3> scale;
    std::vector<ComponentDoc> components;
    std::vector<ObjectDoc> children;
    std::shared_ptr<const PrefabDoc> prefab;
    std::string prefab_name;
    std::vector<OverrideDoc> overrides;
};

struct SceneDoc {
    std::filesystem::path file;
    std::string scene;
    std::vector<ObjectDoc> objects;
};

// A template file: exactly one root object.
struct PrefabDoc {
    std::filesystem::path file;
    ObjectDoc root;
};

// The name an object built from the entry gets.
const std::string& effective_name(const ObjectDoc& entry);
// Whether an object built from the entry has a component that is a `type`.
bool has_component(const ObjectDoc& entry, const TypeInfo& type);
// The entry an object path leads to from `root` ("." or "" is the root), in
// the order a copy creates children; null when it names nothing.
const ObjectDoc* find_entry(const ObjectDoc& root, std::string_view path);

}  // namespace hp
