#pragma once

#include <deque>
#include <filesystem>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/reflect/scene_doc.hpp"

namespace hp {

class Component;
class Engine;
class GameObject;
class PrefabLibrary;

// Builds checked documents into an engine, inside a creation batch the caller
// holds open: first every object and component, depth first in document
// order, then (set_fields) every field in that order. Each `ref` is taken from
// the root of the file that wrote it: the scene root for a scene file, the
// copy's root for a template.
class DocBuilder {
  public:
    DocBuilder(Engine& engine, PrefabLibrary& library) : engine_(engine), library_(library) {}
    DocBuilder(const DocBuilder&) = delete;
    DocBuilder& operator=(const DocBuilder&) = delete;

    // The scene's objects, as root objects.
    void add_scene(const SceneDoc& doc);
    // A copy of a template under `parent`; with a pose, the root is placed at
    // that world position and rotation, else where the template puts it.
    GameObject& add_copy(const PrefabDoc& doc, GameObject* parent = nullptr);
    GameObject& add_copy(const PrefabDoc& doc, Vec3 position, Quat rotation, GameObject* parent);
    // Sets the fields of everything added; throws SceneError naming the file
    // that wrote the value, the object and the key.
    void set_fields();

  private:
    struct Scope {
        const std::filesystem::path* file = nullptr;
        std::filesystem::path dir;
        GameObject* root = nullptr;  // null: the scene root
    };
    struct Pending {
        Component* component;
        const FieldDoc* field;
        const Scope* scope;
        GameObject* object;  // named in messages
    };
    // The winning name and pose keys along a chain of including entries.
    struct Pose {
        const ObjectDoc* name = nullptr;
        const ObjectDoc* tag = nullptr;
        const ObjectDoc* layer = nullptr;
        const ObjectDoc* active = nullptr;
        const ObjectDoc* position = nullptr;
        const ObjectDoc* rotation = nullptr;
        const ObjectDoc* scale = nullptr;
        void take(const ObjectDoc& d);
    };

    GameObject& entry(const ObjectDoc& d, GameObject* parent, Scope& scope, Pose pose);
    GameObject& plain(const ObjectDoc& d, GameObject* parent, Scope& scope, const Pose& pose);
    void set_layer(GameObject& o, const ObjectDoc& d, const Scope& scope);
    Scope& scope_for(const std::filesystem::path& file);
    std::string object_path(const GameObject& o) const;

    Engine& engine_;
    PrefabLibrary& library_;
    std::deque<Scope> scopes_;  // stable addresses for Pending
    std::vector<Pending> pending_;
    std::vector<GameObject*> roots_;  // objects created without a parent
    bool copying_ = false;
    GameObject* copy_root_ = nullptr;
};

// Builds the document into a throwaway engine without running any hook, so
// that every value and reference is checked before a real engine is touched.
// Throws SceneError.
void check_by_building(const SceneDoc& doc, PrefabLibrary& library);
void check_by_building(const PrefabDoc& doc, PrefabLibrary& library);

}  // namespace hp
