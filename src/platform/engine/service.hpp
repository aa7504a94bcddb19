#pragma once

namespace hp {

// Moments at which the game's progress should be made durable, whatever the
// game code does (the store commits; see StoreService).
enum class Checkpoint { SceneLoad, Pause, FocusLost, Quit };

// An engine-wide service (input, UI, audio, store, advertising stand-in, ...),
// created on first use by Engine::service<T>() and kept for the engine's life.
class Service {
  public:
    virtual ~Service() = default;
    // Before step 1 of a frame (input latches its new state here).
    virtual void frame_begin() {}
    // At step 2, after time advances and before start (queued events).
    virtual void before_start() {}
    // After step 9.
    virtual void frame_end() {}
    // After the objects of a scene were destroyed by a scene load.
    virtual void scene_unloaded() {}
    // At Engine::checkpoint: after a scene load, when time stops (pause), when
    // the window loses focus or is closed.
    virtual void checkpoint(Checkpoint) {}
};

// The physics world as the frame loop sees it; the physics layer fills it.
class ContactDispatcher;
class PhysicsHook {
  public:
    virtual ~PhysicsHook() = default;
    // One fixed step; report every touching pair to the dispatcher.
    virtual void step(double dt, ContactDispatcher& contacts) = 0;
    virtual void scene_unloaded() {}
};

}  // namespace hp
