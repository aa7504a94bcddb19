#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/object.hpp"

namespace hp {

// A multicast event, called in subscription order. A subscriber tied to an
// object is never called once that object is destroyed.
template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id subscribe(Fn fn) { return add(nullptr, std::move(fn)); }
    Id subscribe(const Object& owner, Fn fn) { return add(owner.handle(), std::move(fn)); }
    void unsubscribe(Id id) {
        for (auto& s : subs_)
            if (s.id == id) s.fn = nullptr;
    }
    // Drops every subscription tied to this owner.
    void unsubscribe_all(const Object& owner) {
        for (auto& s : subs_)
            if (s.owner == owner.handle()) s.fn = nullptr;
    }
    // Inside a call, the subscribers not yet called are skipped.
    void clear() {
        if (depth_ > 0)
            for (auto& s : subs_) s.fn = nullptr;
        else
            subs_.clear();
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& s : subs_)
            if (alive(s)) ++n;
        return n;
    }

    void operator()(Args... args) {
        // Subscribers added during the call are not called this time.
        std::size_t count = subs_.size();
        ++depth_;
        for (std::size_t i = 0; i < count && i < subs_.size(); ++i) {
            if (!alive(subs_[i])) continue;
            Fn fn = subs_[i].fn;  // copy: the subscriber may unsubscribe itself
            fn(args...);
        }
        if (--depth_ == 0) compact();
    }

  private:
    struct Sub {
        Id id;
        std::shared_ptr<ObjectHandle> owner;
        Fn fn;
    };
    static bool alive(const Sub& s) { return s.fn && (!s.owner || s.owner->target); }
    Id add(std::shared_ptr<ObjectHandle> owner, Fn fn) {
        Id id = ++next_;
        subs_.push_back({id, std::move(owner), std::move(fn)});
        return id;
    }
    void compact() {
        std::erase_if(subs_, [](const Sub& s) { return !alive(s); });
    }
    std::vector<Sub> subs_;
    Id next_ = 0;
    int depth_ = 0;
};

}  // namespace hp
