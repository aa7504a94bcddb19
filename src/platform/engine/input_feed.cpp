/*
 * Replays what a front end recorded between two frames as calls on the engine's services. One pass
 * over the feed picks a handler by the type each entry holds. Keys, pointer, wheel, tilt and pad
 * entries only queue up in Input until its next frame_begin, while checkpoints are called during
 * the pass itself.
 */
#include "platform/engine/input_feed.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/control_scheme.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/frame_stats.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/window_focus.hpp"

namespace hp {

namespace {

// Merges several lambdas into one callable for std::visit. The using declaration puts their call
// operators in one overload set; without it the call would be ambiguous. There is no catch-all, so
// a new Entry alternative without a handler fails to compile.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <class... F>
Overload(F...) -> Overload<F...>;

}  // namespace

void apply_feed(Engine& engine, InputFeed& feed) {
    Input& input = engine.service<Input>();
    App& app = engine.service<App>();
    using F = InputFeed;
    // Walks the feed's own vector, so a handler must not add to or clear the feed.
    for (const F::Entry& entry : feed.entries()) {
        std::visit(
            Overload{
                [&](const F::KeyChange& k) { k.down ? input.press(k.key) : input.release(k.key); },
                [&](const F::Pointer& p) {
                    switch (p.phase) {
                        case F::Pointer::Phase::Down:
                            input.pointer_down(p.point, p.id);
                            break;
                        case F::Pointer::Phase::Move:
                            input.pointer_move(p.point, p.id);
                            break;
                        case F::Pointer::Phase::Up:
                            input.pointer_up(p.point, p.id);
                            break;
                    }
                },
                [&](const F::Scroll& s) { input.scroll(s.amount); },
                [&](const F::Tilt& t) { input.set_tilt(t.acceleration); },
                [&](const F::PadPlug& p) {
                    p.connected ? input.pad_connected(p.pad) : input.pad_disconnected(p.pad);
                },
                [&](const F::PadPress& p) { input.pad_button(p.pad, p.button, p.down); },
                [&](const F::PadMove& p) { input.pad_axis(p.pad, p.axis, p.value); },
                [&](const F::Focus& f) {
                    // The checkpoint comes before the focus change: window_focus(false, true) does
                    // both, window_focus(false) only the second.
                    if (f.lost) engine.checkpoint(Checkpoint::FocusLost);
                    engine.service<WindowFocus>().set_focused(f.focused);
                },
                [&](const F::Screen& s) {
                    app.set_screen_size(s.width, s.height);
                    app.set_screen_density(s.density);
                },
                [&](const F::Scheme& s) {
                    engine.service<ControlScheme>().report(s.device == ControlDevice::Touch
                                                               ? ControlScheme::Device::Touch
                                                               : ControlScheme::Device::Keys);
                },
                [&](const F::FullScreen& f) { app.set_full_screen(f.on); },
                [&](const F::RenderTime& r) {
                    engine.service<FrameStats>().add_render_time(r.seconds);
                },
                [&](const F::ShowStats& s) { engine.service<FrameStats>().set_shown(s.on); },
                [&](const F::Closing&) { engine.checkpoint(Checkpoint::Quit); },
            },
            entry);
    }
    // Cleared only after the loop; entries left behind would be replayed by the next call, so a
    // scroll of 2 would count as 4.
    feed.clear();
}

}  // namespace hp
