#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Scrolls the texture of the UI image on its object sideways: the offset is
// `start` + `speed` × the game time since the application started (texture
// widths), so two images with the same settings always show the same offset,
// whenever each appeared. The image is looked up every frame; without one, or
// when it has no material of its own, only `offset` moves.
class Parallax : public Behaviour {
  public:
    float speed = 0.5f;
    float start_offset = 0;  // "start" in scenes
    Vec2 offset{};

    void update() override;

    static void reflect(TypeBuilder<Parallax>& t);
};

}  // namespace hp
