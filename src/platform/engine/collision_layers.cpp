/*
 * Stores the layer matrix as one 32-bit mask per layer, where bit j of row i says that i and j
 * pair. Changes to the matrix raise the revision; renaming a layer does not.
 */
#include "platform/engine/collision_layers.hpp"

#include <stdexcept>

namespace hp {

CollisionLayers::CollisionLayers() {
    names_[0] = "Default";
    rows_.fill(~Mask{0});
}

std::size_t CollisionLayers::index(int layer) {
    if (layer < 0 || layer >= kCount)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0 to 31");
    return static_cast<std::size_t>(layer);
}

std::optional<int> CollisionLayers::find(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return std::nullopt;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return std::nullopt;
}

void CollisionLayers::define(int layer, std::string name) {
    names_[index(layer)] = std::move(name);
}

CollisionLayers::Mask CollisionLayers::rows(Mask layers) const {
    Mask out = 0;
    // Stops once no set bits remain: layers 0b101 combines rows 0 and 2.
    for (std::size_t i = 0; layers; ++i, layers >>= 1)
        if (layers & 1u) out |= rows_[i];
    return out;
}

void CollisionLayers::set_pairs(int a, int b, bool pair) {
    // Both indices are checked before any write, so a bad layer throws with the matrix unchanged.
    const std::size_t i = index(a), j = index(b);
    const Mask bit_i = Mask{1} << i, bit_j = Mask{1} << j;
    rows_[i] = pair ? rows_[i] | bit_j : rows_[i] & ~bit_j;
    rows_[j] = pair ? rows_[j] | bit_i : rows_[j] & ~bit_i;
    ++revision_;
}

void CollisionLayers::take(const CollisionLayers& table) {
    names_ = table.names_;
    rows_ = table.rows_;
    loaded = true;
    ++revision_;
}

}  // namespace hp
