#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/service.hpp"

namespace hp {

// The engine's 32 collision layers: their names and the layer-collision
// matrix that says which layers pair. Every object is on one layer
// (GameObject::layer); physics contacts and triggers of two colliders whose
// layers do not pair are never found. Until something defines them, layer 0
// is "Default" and every layer pairs with every layer. The game's table comes
// from one content file, content/layers.json (see docs/physics.md).
class CollisionLayers : public Service {
  public:
    static constexpr int kCount = 32;
    using Mask = std::uint32_t;

    CollisionLayers();

    // The layer of that name, or nothing.
    std::optional<int> find(std::string_view name) const;
    const std::string& name(int layer) const { return names_[index(layer)]; }
    void define(int layer, std::string name);

    bool pairs(int a, int b) const { return (rows_[index(a)] >> index(b)) & 1u; }
    // The layers that pair with `layer`, one bit each.
    Mask row(int layer) const { return rows_[index(layer)]; }
    // The layers that pair with any layer of `layers`.
    Mask rows(Mask layers) const;
    // Sets whether two layers pair (both ways).
    void set_pairs(int a, int b, bool pair);

    // Takes the names and the matrix of `table` and counts as loaded.
    void take(const CollisionLayers& table);

    // Counts changes to the matrix, so the physics world knows when to refilter.
    std::uint64_t revision() const { return revision_; }
    // Set once the table was read from its file (or defined by code): the
    // file is then not looked for again.
    bool loaded = false;

  private:
    static std::size_t index(int layer);
    std::array<std::string, kCount> names_;
    std::array<Mask, kCount> rows_;
    std::uint64_t revision_ = 0;
};

}  // namespace hp
