#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class BannerView;

// A standard banner at the bottom of the screen, made and loaded in awake; it
// shows itself once loaded. The view belongs to the advertising service and
// outlives this component and its scene.
class banner : public Behaviour {
  public:
    BannerView* reklamObjesi = nullptr;

    void awake() override;

    // Hides the banner and logs "banner kapandı".
    void bannerkapat();
    // Shows it again (no new load).
    void bannerac();

    static void reflect(TypeBuilder<banner>& t);
};

// Hides the banner of the scene's first `banner` at its start; nothing when
// there is none or it has no view yet.
class removebanner : public Behaviour {
  public:
    Ref<banner> bannerreklam;

    void start() override;

    static void reflect(TypeBuilder<removebanner>& t);
};

}  // namespace hp
