/*
 * Settles once per update which button a pad acts on. With a pad present, update gathers the
 * buttons that can be clicked now, compares them with the previous list to spot new ones, and
 * makes sure the focus is among them before it reads the menu actions. Moves go through nearest,
 * which measures between the centres of screen rects. The list and the focus carry over between
 * updates as Refs.
 */
#include "platform/engine/ui_focus.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp {

namespace {

// Off-axis distance counts this much more than distance along the direction,
// so the button straight ahead wins over a nearer one off to the side.
constexpr float kAcrossWeight = 2;

const RectTransform* rect_of(const Button& b) {
    const auto* r = b.game_object().get_component<RectTransform>();
    return r && r->enabled() ? r : nullptr;
}

bool was_listed(const std::vector<Ref<Button>>& list, const Button* b) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<Button>& r) { return r == b; });
}

}  // namespace

std::vector<Button*> MenuFocus::candidates(const Engine& engine) {
    std::vector<Button*> out;
    for (Button* b : engine.find_objects_of_type<Button>())
        if (b->can_click() && rect_of(*b)) out.push_back(b);
    return out;
}

// Each candidate must have an enabled rect, as those from candidates() do, because its rect is
// used unchecked. On equal scores the earlier candidate stays.
Button* MenuFocus::nearest(const std::vector<Button*>& candidates, const Button& from, Vec2 dir) {
    const Vec2 origin = rect_of(from) ? screen_rect(*rect_of(from)).center() : Vec2{};
    Button* best = nullptr;
    float best_score = 0;
    for (Button* b : candidates) {
        if (b == &from) continue;
        const Vec2 v = screen_rect(*rect_of(*b)).center() - origin;
        const float along = v.x * dir.x + v.y * dir.y;
        const float across = std::abs(v.x * dir.y - v.y * dir.x);
        // Only what lies within 45 degrees of the direction.
        if (along <= 0 || across > along) continue;
        // Going up, a button 100 straight ahead scores 100, while one 60 ahead and 40 aside scores
        // 60 + 2 * 40 = 140 and loses although it is closer.
        const float score = along + kAcrossWeight * across;
        if (!best || score < best_score) {
            best = b;
            best_score = score;
        }
    }
    return best;
}

void MenuFocus::update(Engine& engine, const Input& input) {
    if (!input.pad_present()) {
        // Forgetting the list makes all candidates count as new when a pad returns, so the focus
        // is chosen afresh.
        if (engaged_) {
            focused_.reset();
            last_.clear();
            engaged_ = false;
        }
        return;
    }
    engaged_ = true;
    const std::vector<Button*> now = candidates(engine);
    std::vector<Button*> fresh;
    for (Button* b : now)
        if (!was_listed(last_, b)) fresh.push_back(b);
    last_.assign(now.begin(), now.end());
    // The panel drawn on top is the one created last: its first button.
    Button* first_new = nullptr;
    if (!fresh.empty()) {
        const Transform* panel = fresh.back()->game_object().transform().parent();
        for (Button* b : fresh)
            if (b->game_object().transform().parent() == panel) {
                first_new = b;
                break;
            }
    }
    if (first_new) focused_ = first_new;
    Button* focus = focused_.get();
    // A focused button that can no longer be clicked or has lost its rect gives up the focus; the
    // first candidate then takes it.
    if (focus && std::find(now.begin(), now.end(), focus) == now.end()) focus = nullptr;
    if (!focus && !now.empty()) focus = now.front();
    focused_ = focus;
    if (!focus) return;

    struct Move {
        Action action;
        Vec2 dir;
    };
    static constexpr Move kMoves[] = {{Action::MenuUp, {0, 1}},
                                      {Action::MenuDown, {0, -1}},
                                      {Action::MenuLeft, {-1, 0}},
                                      {Action::MenuRight, {1, 0}}};
    // Moves apply in table order, each from where the last one ended: up and right in the same
    // frame make two steps. Confirm comes after them and clicks the button reached.
    for (const Move& m : kMoves)
        if (input.get_action_down(m.action))
            if (Button* next = nearest(now, *focused_, m.dir)) focused_ = next;
    if (input.get_action_down(Action::Confirm)) focused_->click();
}

}  // namespace hp
