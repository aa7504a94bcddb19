/*
 * Works out where a click at a control's centre would land, and lists buttons by position or
 * caption. reach_of() asks the same pointer_hit() that routes real presses, so its answer follows
 * the live routing. The button lists are built afresh from the engine's objects on every call and
 * sorted by the centres of their screen rectangles.
 */
#include "platform/engine/ui_reach.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp {

namespace {

std::string point_text(Vec2 p) {
    std::ostringstream s;
    s << std::lround(p.x) << ", " << std::lround(p.y);
    return s.str();
}

// Collects the object's own texts first, then goes depth first through its children. The walk
// stops at a child that takes the pointer now; a child whose Button is disabled is still searched.
void collect_captions(const GameObject& o, std::vector<std::string>& out) {
    for (const Text* t : o.get_components<Text>())
        if (t->enabled() && !t->text.empty()) out.push_back(t->text);
    for (const Transform* c : o.transform().children()) {
        const GameObject& child = c->game_object();
        if (child.active_in_hierarchy() && !takes_pointer(child)) collect_captions(child, out);
    }
}

bool active_button(const GameObject& o) {
    for (const Button* b : o.get_components<Button>())
        if (b->is_active_and_enabled()) return true;
    return false;
}

// Top to bottom, then left to right; centres within half a pixel share a row.
bool reads_before(const GameObject* a, const GameObject* b) {
    auto centre = [](const GameObject* o) {
        const RectTransform* rt = layout_of(*o);
        return rt ? screen_rect(*rt).center() : Vec2{};
    };
    Vec2 ca = centre(a), cb = centre(b);
    // y grows upwards, so the larger one reads first. Rounding makes the rows: 99.6 and 100.4 both
    // give 100 and share one, 100.4 and 100.6 do not. Comparing rounded values also keeps the
    // order consistent across three or more buttons, which the sort needs.
    if (std::lround(ca.y) != std::lround(cb.y)) return ca.y > cb.y;
    return ca.x < cb.x;
}

}  // namespace

// A disabled RectTransform is returned too; reach_of() does its own check for that.
const RectTransform* layout_of(const GameObject& object) {
    for (const GameObject* p = &object; p; p = p->parent())
        if (const auto* rt = p->get_component<RectTransform>()) return rt;
    return nullptr;
}

Rect screen_area(const Engine& engine) {
    if (const App* app = engine.find_service<App>())
        return {0, 0, static_cast<float>(app->screen_width()),
                static_cast<float>(app->screen_height())};
    // Without an App, ui_scale() is 1, so this matches the reference canvas.
    return {0, 0, 1280, 720};
}

Reach reach_of(const Engine& engine, const GameObject& control) {
    Reach r;
    const RectTransform* own = control.get_component<RectTransform>();
    if (!own || !own->enabled()) {
        r.instead = "nothing (it has no rectangle of its own)";
        return r;
    }
    r.centre = screen_rect(*own).center();
    // pointer_hit() knows nothing of the screen's edges and would find a widget out there, so the
    // centre is checked first.
    if (!screen_area(engine).contains(r.centre)) {
        r.instead = "nothing (its centre " + point_text(r.centre) + " is off the screen)";
        return r;
    }
    r.hit = pointer_hit(engine, r.centre);
    // Compares identity: a nested control at the centre takes the click, and the outer one then
    // counts as not reached. `instead` stays empty when the control is reached.
    r.reached = r.hit.control == &control;
    if (r.hit.control && !r.reached)
        r.instead = r.hit.control->path() + " (a control over it)";
    else if (r.hit.blocker)
        r.instead = r.hit.blocker->path() + " (a blocker)";
    else if (!r.reached)
        r.instead = "nothing";
    return r;
}

std::vector<std::string> captions_of(const GameObject& button) {
    std::vector<std::string> out;
    collect_captions(button, out);
    return out;
}

std::vector<GameObject*> buttons_in_reading_order(const Engine& engine) {
    std::vector<GameObject*> out;
    for (GameObject* o : engine.all_objects())
        if (o->active_in_hierarchy() && active_button(*o)) out.push_back(o);
    // Stable, so buttons with equal centres keep their creation order.
    std::stable_sort(out.begin(), out.end(), reads_before);
    return out;
}

std::vector<GameObject*> buttons_reading(const Engine& engine, std::string_view caption) {
    std::vector<GameObject*> out;
    for (GameObject* o : buttons_in_reading_order(engine)) {
        auto captions = captions_of(*o);
        // One text must equal the caption in full; parts spread over two Texts do not match.
        if (std::find(captions.begin(), captions.end(), caption) != captions.end())
            out.push_back(o);
    }
    return out;
}

void click_at(Input& input, Vec2 point) {
    input.pointer_down(point);
    input.pointer_up(point);
}

}  // namespace hp
