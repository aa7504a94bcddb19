#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"

namespace hp {

class Engine;

// A scene object: name, tag, active flag, a Transform and an ordered list of
// components. Owned by the engine; everything else holds a Ref.
class GameObject final : public Object {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    // The collision layer, 0 to 31 (CollisionLayers names them); 0, "Default", unless set.
    int layer() const { return layer_; }
    void set_layer(int layer);

    // True from the moment destroy() is called on it or a parent, and after.
    bool being_destroyed() const;

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);

    Transform& transform() const { return *transform_; }
    GameObject* parent() const;
    Engine& engine() const { return *engine_; }
    // Path from the scene root, "Canvas/FinishMenu".
    std::string path() const;
    // Descendant by relative path ("." is this object).
    GameObject* find(std::string_view path) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (!c->removed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->removed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy_) return nullptr;
        if (auto* t = get_component<T>()) return t;
        for (Transform* c : transform_->children_) {
            GameObject& child = c->game_object();
            if (child.destroyed() && !destroyed()) continue;
            if (auto* t = child.get_component_in_children<T>(include_inactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect_in_children<T>(out, include_inactive);
        return out;
    }
    // This object first, then its parents.
    template <class T>
    T* get_component_in_parent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (auto* t = o->get_component<T>()) return t;
        return nullptr;
    }

    template <class T, class... Args>
    T& add_component(Args&&... args) {
        auto owned = make_component<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    Component& add_component(std::unique_ptr<Component> component) {
        Component& ref = *component;
        attach(std::move(component));
        return ref;
    }

  private:
    friend class Engine;
    friend class Transform;
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !active_in_hierarchy_) return;
        for (auto* t : get_components<T>()) out.push_back(t);
        for (Transform* c : transform_->children_) {
            if (c->game_object().destroyed() && !destroyed()) continue;
            c->game_object().collect_in_children<T>(out, include_inactive);
        }
    }
    void attach(std::unique_ptr<Component> component);
    void engine_reparented();

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool in_batch_ = false;  // created by a scene load or copy that has not finished
    bool dying_ = false;     // destroy() has begun: no hook may bring it back
    bool held_ = false;      // destroyed, but kept readable until a trigger exit
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
};

}  // namespace hp
