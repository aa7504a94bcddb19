/*
 * Ties an object to its engine, its Transform and its components. The Transform made in the
 * constructor holds the parent link, so parent and path lookups go through it. Activity changes,
 * new components and new parents are handed on to the engine.
 */
#include "platform/engine/game_object.hpp"

#include <stdexcept>
#include <string>

#include "platform/engine/collision_layers.hpp"
#include "platform/engine/engine.hpp"

namespace hp {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->owner_ = this;
    t->clock_ = &engine.transform_clock_;
    t->touch();  // new: every reader sees it as changed
    // First in the list, so the destructor, popping from the back, frees it last.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go in reverse order; the Transform last.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer >= CollisionLayers::kCount)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0 to 31");
    if (layer_ == layer) return;
    layer_ = layer;
    ++engine_->layer_changes_;
}

void GameObject::set_active(bool active) {
    if (active_self_ == active) return;
    if (destroyed()) {
        // A destroyed object only records the flag; the engine is not told.
        active_self_ = active;
        return;
    }
    engine_->set_object_active(*this, active);
}

bool GameObject::being_destroyed() const {
    // Ancestors count too, so a child answers true even when only a parent carries the flag.
    for (const GameObject* o = this; o; o = o->parent())
        if (o->dying_ || o->destroyed()) return true;
    return false;
}

GameObject* GameObject::parent() const {
    Transform* p = transform_->parent();
    return p ? &p->game_object() : nullptr;
}

std::string GameObject::path() const {
    // Names from here up, then joined root first: linear in the path's length.
    std::size_t length = 0;
    for (const GameObject* o = this; o; o = o->parent()) length += o->name_.size() + 1;
    // The sum counts one slash per name, one too many. For "Canvas/FinishMenu" it is 18, so 17
    // slashes are laid down; FinishMenu then goes in at 7 and Canvas at 0, leaving the slash at 6.
    std::string out(length - 1, '/');
    std::size_t end = out.size();
    for (const GameObject* o = this; o; o = o->parent()) {
        end -= o->name_.size();
        out.replace(end, o->name_.size(), o->name_);
        if (end > 0) --end;  // the slash before it
    }
    return out;
}

GameObject* GameObject::find(std::string_view path) const {
    Transform* t = transform_->find(path);
    return t ? &t->game_object() : nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // Comes last so that the engine finds the component already owned and listed. c stays valid
    // because moving the pointer does not move the component.
    engine_->attach_component(*this, c);
}

void GameObject::engine_reparented() {
    engine_->reparented(*this);
}

}  // namespace hp
