#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace hp {

class Engine;
class GameObject;
struct PrefabDoc;

// What converting a field value needs from its surroundings: resolving an
// object path (from the scene root, or from a prefab copy's root), finding a
// template file, and the engine (for assets).
class FieldContext {
  public:
    virtual ~FieldContext() = default;
    virtual Engine& engine() = 0;
    // Null when the path names nothing.
    virtual GameObject* resolve(std::string_view path) = 0;
    // Throws FieldError when the template cannot be found or loaded.
    virtual std::shared_ptr<const PrefabDoc> prefab(std::string_view name) = 0;
    // Path of an object as a reference in this context would name it.
    virtual std::string path_of(const GameObject& object);
};

// Paths from the scene root of the engine's active scene.
class SceneContext : public FieldContext {
  public:
    explicit SceneContext(Engine& engine) : engine_(engine) {}
    Engine& engine() override { return engine_; }
    GameObject* resolve(std::string_view path) override;
    std::shared_ptr<const PrefabDoc> prefab(std::string_view name) override;

  private:
    Engine& engine_;
};

}  // namespace hp
