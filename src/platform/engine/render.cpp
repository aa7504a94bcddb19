/*
 * Keeps track of which materials a renderer shares and which are its own copies, and finds the
 * main camera. own_ runs parallel to materials_: set_materials resets both together, and
 * material() swaps a shared entry for a copy and flags it.
 */
#include "platform/engine/render.hpp"

#include "platform/engine/engine.hpp"

namespace hp {

void MeshRenderer::set_materials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
}

bool MeshRenderer::in_range(std::size_t i) const {
    if (i < materials_.size()) return true;
    engine().log().write("MeshRenderer on " + game_object().path() + " has no material " +
                         std::to_string(i) + " (it has " + std::to_string(materials_.size()) + ")");
    return false;
}

std::shared_ptr<Material> MeshRenderer::shared_material(std::size_t i) const {
    if (!in_range(i)) return nullptr;
    return materials_[i];
}

std::shared_ptr<Material> MeshRenderer::material(std::size_t i) {
    if (!in_range(i)) return nullptr;
    // The flag makes later calls return the same copy. An empty slot stays null and unflagged.
    if (!own_[i] && materials_[i]) {
        materials_[i] = materials_[i]->copy();
        own_[i] = true;
    }
    return materials_[i];
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::instance_materials() {
    // Called for its effect on the slots; the index is in range, so nothing is logged.
    for (std::size_t i = 0; i < materials_.size(); ++i) material(i);
    return materials_;
}

// Searches on each call, in the order the engine lists the tagged objects; depth plays no part.
// Null if no camera qualifies.
Camera* Camera::main(const Engine& engine) {
    for (GameObject* o : engine.find_all_with_tag("MainCamera"))
        for (Camera* c : o->get_components<Camera>())
            if (c->is_active_and_enabled()) return c;
    return nullptr;
}

}  // namespace hp
