#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/callback_queue.hpp"
#include "platform/engine/object.hpp"

namespace hp {

// A multicast event, called in subscription order. A subscriber tied to an
// object is never called once that object is destroyed. A subscriber that
// throws ends alone: the others are still called. One tied to an object is
// logged in that object's engine with the object; the first fault of one tied
// to nothing leaves the call once every subscriber has been called.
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
        std::exception_ptr unowned;
        {
            // Subscribers added during the call are not called this time.
            const std::size_t count = subs_.size();
            ++depth_;
            Leave leave{*this};
            for (std::size_t i = 0; i < count && i < subs_.size(); ++i) {
                if (!alive(subs_[i])) continue;
                Fn fn = subs_[i].fn;  // copy: the subscriber may unsubscribe itself
                if (!subs_[i].owner) {
                    try {
                        fn(args...);
                    } catch (...) {
                        if (!unowned) unowned = std::current_exception();
                    }
                    continue;
                }
                std::shared_ptr<ObjectHandle> owner = subs_[i].owner;
                run_callback(
                    owner_log(*owner->target), [&] { fn(args...); },
                    [&] {
                        return owner->target ? "a subscriber on " + owner_name(*owner->target)
                                             : std::string("a subscriber destroyed by its call");
                    });
            }
        }
        if (unowned) std::rethrow_exception(unowned);
    }

  private:
    // Ends a call, by return or by a throw: the outermost one compacts.
    struct Leave {
        Event& event;
        ~Leave() {
            if (--event.depth_ == 0) event.compact();
        }
    };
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
