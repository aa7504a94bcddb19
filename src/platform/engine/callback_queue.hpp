#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hp {

class Log;
class Object;

// The one way the engine runs a queue of callbacks (sequences due in a step,
// the stand-ins' queued events, an event's subscribers, contact transitions):
// an entry that throws is logged with its owner and ends alone; the entries
// after it still run in the same call.

// "Garage/Shop (TShop)": a component named by its object's path and its
// type, a game object by its path.
std::string owner_name(const Object& o);
// The log of the engine the object belongs to.
Log& owner_log(const Object& o);

// Writes "<owner> failed: <what>" to the log for the exception in flight.
void log_callback_fault(Log& log, std::string_view owner, const std::exception_ptr& fault);

// Runs `fn()`; a throw is logged with `owner()` (called only then) and
// swallowed. True when `fn` returned normally.
template <class Fn, class Owner>
bool run_callback(Log& log, Fn&& fn, Owner&& owner) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        log_callback_fault(log, owner(), std::current_exception());
        return false;
    }
}

// Restores a counter (or any value) when the scope ends, by return or by a throw.
template <class T>
class ScopedValue {
  public:
    ScopedValue(T& slot, T restored) : slot_(slot), restored_(std::move(restored)) {}
    ~ScopedValue() { slot_ = std::move(restored_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& slot_;
    T restored_;
};

// Runs the entries `queue` holds when called, front first, with `run(entry)`.
// Each entry is counted as taken just before it runs; when the call ends, by
// return or by anything that escapes (only the log itself can fail), the
// taken entries leave the queue, so it holds exactly those not yet run, in
// order. Entries that callbacks append meanwhile stay for the next call.
template <class Entry, class Run, class Owner>
void run_queue(std::vector<Entry>& queue, Log& log, Run&& run, Owner&& owner) {
    struct Taken {
        std::vector<Entry>& queue;
        std::size_t count = 0;
        ~Taken() {
            queue.erase(queue.begin(),
                        queue.begin() + static_cast<std::ptrdiff_t>(std::min(count, queue.size())));
        }
    } taken{queue};
    const std::size_t n = queue.size();
    while (taken.count < n && taken.count < queue.size()) {
        // Out of the queue first: a callback may append to it and move its entries.
        Entry entry = std::move(queue[taken.count++]);
        run_callback(
            log, [&] { run(entry); }, [&] { return owner(entry); });
    }
}

}  // namespace hp
