#pragma once

#include <memory>

#include "platform/engine/assets.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/render.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Base of the signal heads: a red and a green lamp, each lit by making the
// second material of its renderer glow. Controllers switch the lamps; the
// head kinds announce changes of their green lamp.
//
// A city switches a few of its thousands of heads each frame, each from cold
// memory: what a switch reads (the lamps' materials, then their glow images)
// comes first, right after the engine's part of the object, and the
// renderers, read only by the creation step, after. The registered order of
// the fields is their own.
class TLGraphicsControl : public Behaviour {
  protected:
    // Run-time: the lamps' glowing materials, cached by the creation step.
    std::shared_ptr<Material> greenMat;
    std::shared_ptr<Material> redMat;

  public:
    // Settings: the glow images and the renderers of the lamps.
    std::shared_ptr<Texture> greenG;
    std::shared_ptr<Texture> redG;
    Ref<MeshRenderer> mshG;
    Ref<MeshRenderer> mshR;

    // Creation step: takes the per-renderer glowing material of each lamp.
    void awake() override;

    // Green lamp on (with its glow image) or off. Head kinds add their event.
    virtual void ChangeGreen(bool greenState);
    // Red lamp on or off. Turning it on works before the creation step too:
    // controllers switch red on in their own creation step.
    void ChangeRed(bool redState);
    // The green lamp's glow alone, for blinking; announces nothing.
    void ChangeGreenEmission(bool enable);

    static void reflect(TypeBuilder<TLGraphicsControl>& t);
};

}  // namespace hp
