#pragma once

#include <memory>

namespace hp {

class Object;

// Shared between an object and every Ref to it; the target is cleared when the
// object is destroyed, so a Ref never reaches freed memory.
struct ObjectHandle {
    Object* target = nullptr;
};

// Base of everything a scene owns (game objects and components).
class Object {
  public:
    Object() : handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { handle_->target = nullptr; }

    // True once destroyed: Refs read null from then on, though the memory may
    // still be readable until the engine frees it.
    bool destroyed() const { return handle_->target == nullptr; }
    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

  protected:
    void mark_destroyed() { handle_->target = nullptr; }

  private:
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace hp
