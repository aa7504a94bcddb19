#pragma once

#include <functional>

namespace hp {

// Static fields of game classes (an `instance`, a shared counter) register a
// reset here so that each scenario file starts from a fresh process state.
void register_static_reset(std::function<void()> reset);
void reset_statics();

// Registers at load time: `static StaticReset r{[] { Foo::count = 0; }};`
struct StaticReset {
    explicit StaticReset(std::function<void()> reset) { register_static_reset(std::move(reset)); }
};

}  // namespace hp
