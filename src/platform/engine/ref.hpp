#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

#include "platform/engine/object.hpp"

namespace hp {

// A non-owning handle to a scene object or component. It reads as null once
// the target is destroyed or its scene unloaded. Dereferencing a null Ref is a
// programming error (asserted in debug builds).
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->handle() : nullptr) {}
    Ref(T& target) : handle_(target.handle()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!handle_ || !handle_->target) return nullptr;
        return static_cast<T*>(handle_->target);
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferenced a null Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    void reset() { handle_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace hp
