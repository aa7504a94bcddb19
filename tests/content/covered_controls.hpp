#pragma once

// The covered-control check of the layout tests: in the screen as it stands,
// an active control that a later-drawn picture or text overlaps (unless that is
// a modal panel's blocker, which covers on purpose), or that leaves the screen.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "content/engine_setup.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ui_reach.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::test {
namespace covered_detail {

struct Widget {
    const GameObject* object;
    Rect rect;
    bool control;
    bool blocker;
};

inline bool visible_widget(const GameObject& o) {
    for (const auto* t : o.get_components<Text>())
        if (t->enabled() && !t->text.empty()) return true;
    for (const auto* i : o.get_components<Image>())
        if (i->enabled()) return true;
    return o.get_component<InputField>() != nullptr;
}

// Active widgets with a rectangle of their own, in drawing order (depth first).
inline void collect(const GameObject& o, std::vector<Widget>& out) {
    if (!o.active_in_hierarchy()) return;
    if (const auto* rt = o.get_component<RectTransform>(); rt && visible_widget(o)) {
        bool blocker = false;
        for (const auto* i : o.get_components<Image>()) blocker = blocker || i->raycastTarget;
        const auto* b = o.get_component<Button>();
        out.push_back({&o, screen_rect(*rt),
                       (b && b->can_click()) || o.get_component<InputField>() != nullptr, blocker});
    }
    for (const Transform* c : o.transform().children()) collect(c->game_object(), out);
}

inline bool inside(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

inline bool overlap(const Rect& a, const Rect& b) {
    constexpr float kSlack = 0.5f;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
           a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

inline std::string path_of(const GameObject& o) {
    std::string p = o.name();
    for (const GameObject* q = o.parent(); q; q = q->parent()) p = q->name() + "/" + p;
    return p;
}

}  // namespace covered_detail

// What is wrong with the screen as it stands: covered controls, controls off the screen.
inline std::vector<std::string> covered_controls(Engine& e) {
    using namespace covered_detail;
    std::vector<Widget> ws;
    for (const GameObject* root : e.root_objects()) collect(*root, ws);
    const Rect screen = screen_area(e);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < ws.size(); ++i) {
        if (!ws[i].control) continue;
        const Rect& r = ws[i].rect;
        if (r.x < screen.x || r.y < screen.y || r.x + r.width > screen.x + screen.width ||
            r.y + r.height > screen.y + screen.height)
            out.push_back(path_of(*ws[i].object) + " leaves the screen");
        for (std::size_t j = i + 1; j < ws.size(); ++j) {
            if (inside(*ws[j].object, *ws[i].object) || !overlap(r, ws[j].rect)) continue;
            if (ws[j].blocker) break;  // behind a modal panel: not a control just now
            out.push_back(path_of(*ws[j].object) + " lies over " + path_of(*ws[i].object));
        }
    }
    return out;
}

// The shipped content in a scripted engine on a canvas `width` wide (the
// canvas is 720 high; the window's width sets its width).
inline std::unique_ptr<Engine> content_engine(int width) {
    EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    auto e = make_engine(setup);
    e->service<App>().set_screen_size(width, 720);
    return e;
}

}  // namespace hp::test
