#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hp {

// A list of calls bound in a scene (a button's onClick, a slider's
// onValueChanged). Each entry keeps a description for people ("Menu/Play:
// LevelSelect.SetLevel(3)").
template <class... Args>
struct CallList {
    struct Call {
        std::string description;
        std::function<void(Args...)> fn;
    };
    std::vector<Call> calls;

    void add(std::string description, std::function<void(Args...)> fn) {
        calls.push_back({std::move(description), std::move(fn)});
    }
    // Calls run in order; a call may change the list (a copy is taken).
    void invoke(Args... args) const {
        auto copy = calls;
        for (auto& c : copy)
            if (c.fn) c.fn(args...);
    }
    bool empty() const { return calls.empty(); }
};

}  // namespace hp
