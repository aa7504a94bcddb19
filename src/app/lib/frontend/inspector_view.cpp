/*
 * Draws the developer's panel along the right edge and handles the presses, wheel turns and typing
 * meant for it. Each draw builds the panel anew from the model and refills hot_ with rectangles
 * and their callbacks; press and scroll search that list, so they answer for the frame last drawn.
 * A click on a tree row selects an object, a click on one of its fields flips a boolean or opens
 * an edit, and text and key then work on that edit. Changes go through the model, whose answer
 * becomes the status line.
 */
#include "app/lib/frontend/inspector_view.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/physics/colliders.hpp"

namespace hp::frontend {

namespace {

constexpr float kPanelWidth = 460;
constexpr float kRow = 18;
constexpr float kPad = 8;
constexpr int kLogLines = 6;
constexpr Color kText{0.92f, 0.92f, 0.92f, 1};
constexpr Color kDim{0.6f, 0.6f, 0.62f, 1};
constexpr Color kHeading{1.0f, 0.8f, 0.35f, 1};
constexpr Color kEditing{0.55f, 0.85f, 1.0f, 1};
constexpr Color kCollider{0.2f, 0.9f, 1.0f, 1};
constexpr Color kTrigger{0.3f, 1.0f, 0.35f, 1};

UiDraw rect_draw(Rect r, Color c) {
    UiDraw d;
    d.rect = r;
    d.color = c;
    return d;
}

// The bits of i give each corner its signs: bit 0 for x, bit 1 for y, bit 2 for z, so corner 5 is
// (+x, -y, +z). Each corner goes through the transform, which carries the object's rotation and
// scale into the lines.
void box_lines(const Transform& t, Vec3 center, Vec3 half, Color c, std::vector<WorldLine>& out) {
    Vec3 p[8];
    for (int i = 0; i < 8; ++i)
        p[i] = t.transform_point(center + Vec3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                               i & 4 ? half.z : -half.z});
    // Each pair differs in one bit: the first four edges run along x, the next four along y, the
    // last four along z.
    const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (auto& e : edges) out.push_back({p[e[0]], p[e[1]], c});
}

void sphere_lines(const Transform& t, Vec3 center, float radius, Color c,
                  std::vector<WorldLine>& out) {
    const Vec3 s = t.lossy_scale();
    // A sphere stays round under uneven scale by taking the largest factor: radius 0.5 at scale
    // (1, -3, 2) gives 1.5.
    const float r = radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    const Vec3 o = t.transform_point(center);
    const Vec3 axes[3] = {t.right(), t.up(), t.forward()};
    constexpr int kSegments = 24;
    // Three circles, in the right-up, up-forward and forward-right planes, make 72 lines a sphere.
    for (int a = 0; a < 3; ++a) {
        const Vec3 u = axes[a], v = axes[(a + 1) % 3];
        for (int k = 0; k < kSegments; ++k) {
            const float a0 = 6.2831853f * static_cast<float>(k) / kSegments;
            const float a1 = 6.2831853f * static_cast<float>(k + 1) / kSegments;
            out.push_back({o + (u * std::cos(a0) + v * std::sin(a0)) * r,
                           o + (u * std::cos(a1) + v * std::sin(a1)) * r, c});
        }
    }
}

// Local time, largest unit first, so that file names sort by time.
std::string stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Floats get four decimals, then lose their trailing zeros: 1.5000 becomes 1.5. The point stops
// the trimming, so 100.0000 becomes 100 and not 1. A tiny negative such as -0.00001 ends as -0 and
// is shown as 0.
std::string number_text(const json& v) {
    if (!v.is_number_float()) return v.dump();
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v.get<double>());
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

}  // namespace

std::string field_text(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return number_text(value);
    // [1.0, 0.5, 0] becomes 1,0.5,0. The empty array is kept out because all_of is true for it and
    // the text would be blank; it comes out as [] below.
    if (value.is_array() && !value.empty() &&
        std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); })) {
        std::string out;
        for (const json& v : value) {
            if (!out.empty()) out += ",";
            out += number_text(v);
        }
        return out;
    }
    return value.dump();
}

// The engine is held by reference and must outlive the view.
InspectorView::InspectorView(Engine& engine, std::filesystem::path store_dir)
    : engine_(engine), model_(engine), store_dir_(std::move(store_dir)) {}

// Closing drops a half-typed value unset. text and key look at edit_ and not at open_, so an edit
// left behind would go on taking keys for a hidden panel.
void InspectorView::set_open(bool on) {
    open_ = on;
    if (!on) edit_.reset();
}

// The click runs after this draw has returned, so it must hold copies of any locals it needs.
void InspectorView::button(FrameSnapshot& f, Rect r, std::string label,
                           std::function<void()> click) {
    f.ui.push_back(rect_draw(r, {0.25f, 0.28f, 0.36f, 1}));
    UiDraw t;
    t.kind = UiDraw::Kind::Text;
    t.rect = r;
    t.text = std::move(label);
    t.color = kText;
    t.fontSize = 13;
    t.alignment = TextAnchor::MiddleCenter;
    f.ui.push_back(std::move(t));
    hot_.push_back({r, std::move(click)});
}

void InspectorView::row_text(FrameSnapshot& f, Rect r, std::string s, Color c, int size) {
    UiDraw t;
    t.kind = UiDraw::Kind::Text;
    t.rect = r;
    t.text = std::move(s);
    t.color = c;
    t.fontSize = size;
    t.alignment = TextAnchor::MiddleLeft;
    f.ui.push_back(std::move(t));
}

void InspectorView::draw(FrameSnapshot& f) {
    // Emptied even when closed, so no callback outlives the frame it was made for.
    hot_.clear();
    if (!open_) return;
    const float W = static_cast<float>(f.screenWidth), H = static_cast<float>(f.screenHeight);
    panel_ = {W - kPanelWidth, 0, kPanelWidth, H};
    f.ui.push_back(rect_draw(panel_, {0.07f, 0.08f, 0.11f, 0.97f}));
    const float x = panel_.x + kPad, w = kPanelWidth - 2 * kPad;
    // The origin is at the bottom, so rows go down by lowering y. On a screen 1080 high the first
    // row sits at 1054.
    float y = H - kPad - kRow;

    char scale[48];
    std::snprintf(scale, sizeof scale, "Inspector   time scale %.2f", model_.time_scale());
    row_text(f, {x, y, w, kRow}, scale, kHeading, 14);
    y -= kRow + 4;
    float bx = x;
    for (double s : {0.0, 0.25, 0.5, 1.0, 2.0}) {
        char label[16];
        std::snprintf(label, sizeof label, "%gx", s);
        button(f, {bx, y, 46, kRow + 2}, label, [this, s] { model_.set_time_scale(s); });
        bx += 50;
    }
    button(f, {bx, y, 100, kRow + 2}, model_.colliders_shown() ? "Outlines on" : "Outlines off",
           [this] { model_.show_colliders(!model_.colliders_shown()); });
    bx += 104;
    // Takes the rest of the row: 444 less 250 for the speeds and 104 for the outlines leaves 90
    // pixels.
    button(f, {bx, y, x + w - bx, kRow + 2}, "Write store", [this] {
        status_ = model_.write_store(store_dir_ / ("haulpark-store-" + stamp() + ".db"));
    });
    y -= kRow + 4;
    if (!status_.empty()) {
        row_text(f, {x, y, w, kRow}, status_, {1, 0.45f, 0.4f, 1});
        y -= kRow;
    }

    // The scene tree.
    const auto tree = model_.tree();
    const int tree_rows = std::max(4, static_cast<int>((H * 0.32f) / kRow));
    // The wheel handler sets no bounds and the tree can shrink between frames, so the offset is
    // brought back here. At least the last row stays in view; an empty tree gives 0.
    tree_scroll_ = std::clamp(tree_scroll_, 0, std::max(0, static_cast<int>(tree.size()) - 1));
    const float tree_top = y;
    for (int i = 0; i < tree_rows && tree_scroll_ + i < static_cast<int>(tree.size()); ++i) {
        const inspect::TreeRow& row = tree[static_cast<std::size_t>(tree_scroll_ + i)];
        const Rect r{x, y, w, kRow};
        if (row.object == selected_.get()) f.ui.push_back(rect_draw(r, {0.2f, 0.35f, 0.6f, 0.8f}));
        row_text(f, {x + 4 + 12.0f * static_cast<float>(row.depth), y, w, kRow}, row.name,
                 row.active ? kText : kDim);
        // tree is a local and gone when the click comes, so the handler takes its own copy of the
        // object's handle.
        hot_.push_back({r, [this, o = row.object] { select(o.get()); }});
        y -= kRow;
    }
    const Rect tree_area{x, y + kRow, w, tree_top - y};
    // Comes after the rows because press takes the first match: a row gets the click, while scroll
    // passes over entries without a wheel and ends here. One notch moves three rows.
    hot_.push_back(
        {tree_area, [] {}, [this](float a) { tree_scroll_ -= static_cast<int>(a * 3); }});
    f.ui.push_back(rect_draw({x, y + kRow - 3, w, 1}, kDim));
    y -= 4;

    // The selected object's fields, down to the log.
    const float log_top = kPad + kLogLines * kRow;
    // log_top is 8 + 6 * 18 = 116, so component and field rows start only while y is at least 134,
    // clear of the log.
    field_rows(f, x, y, log_top + kRow, w);

    // The log.
    f.ui.push_back(rect_draw({x, log_top + 2, w, 1}, kDim));
    // Six lines run from 98 down to 8, the last one resting on kPad.
    float ly = log_top - kRow;
    for (const std::string& line : model_.log_tail(kLogLines)) {
        row_text(f, {x, ly, w, kRow}, line, kDim, 12);
        ly -= kRow;
    }
}

// y is the caller's and moves down as rows are drawn; no component or field row starts below
// bottom.
void InspectorView::field_rows(FrameSnapshot& f, float x, float& y, float bottom, float w) {
    GameObject* o = selected_.get();
    // The object can be destroyed while it is selected, so this is checked on each draw.
    if (!o || o->destroyed()) {
        row_text(f, {x, y, w, kRow}, "Click an object of the tree.", kDim);
        return;
    }
    row_text(f, {x, y, w, kRow}, o->path(), kHeading);
    y -= kRow;
    const float top = y;
    // Counts the rows still to pass over, headings included. At 2, the first component's heading
    // and first field are left out and its second field takes the top row.
    int skip = field_scroll_;
    for (const inspect::ComponentView& view : model_.components(*o)) {
        if (y < bottom) break;
        if (skip-- <= 0) {
            row_text(f, {x, y, w, kRow}, view.type_name + (view.enabled ? "" : " (disabled)"),
                     kHeading);
            y -= kRow;
        }
        for (const inspect::FieldRow& field : view.fields) {
            if (y < bottom) break;
            if (skip-- > 0) continue;
            const Rect r{x, y, w, kRow};
            const bool typing = edit_ && edit_->object == o && edit_->type == view.type_name &&
                                edit_->field == field.name;
            row_text(f, {x + 12, y, 170, kRow}, field.name, kDim);
            // The bar marks the end of the typed text on screen only; it is not part of the edit.
            const std::string shown = typing ? edit_->text + "|" : field_text(field.value);
            row_text(f, {x + 186, y, w - 186, kRow}, shown, typing ? kEditing : kText);
            // The click must not lean on view or field, which belong to this draw. It holds
            // copies, and a Ref through which it can tell that the object has gone.
            std::string type = view.type_name, name = field.name;
            json value = field.value;
            Ref<GameObject> ref(o);
            hot_.push_back({r, [this, ref, type, name, value] {
                                GameObject* target = ref.get();
                                if (!target) return;
                                if (value.is_boolean())
                                    set(*target, type, name, !value.get<bool>());
                                else
                                    begin_edit(*target, type, name, value);
                            }});
            y -= kRow;
        }
    }
    hot_.push_back({{x, y, w, top - y + kRow},
                    [] {},
                    [this](float a) {
                        field_scroll_ = std::max(0, field_scroll_ - static_cast<int>(a * 3));
                    }});
}

// Typing starts from the text as shown, with floats cut to four decimals, not from the full value.
void InspectorView::begin_edit(GameObject& object, const std::string& type,
                               const std::string& field, const json& value) {
    edit_ = Edit{Ref<GameObject>(&object), type, field, field_text(value)};
}

// The model's answer replaces the status line; an empty one hides it in the next draw.
void InspectorView::set(GameObject& object, const std::string& type, const std::string& field,
                        const json& value) {
    status_ = model_.set_field(object, type, field, value);
}

std::vector<WorldLine> InspectorView::outlines() const {
    std::vector<WorldLine> out;
    if (!open_ || !model_.colliders_shown()) return out;
    for (GameObject* o : engine_.all_objects()) {
        if (!o->active_in_hierarchy()) continue;
        for (auto* c : o->get_components<PhysicsCollider>()) {
            if (!c->participating()) continue;
            const Color color = c->isTrigger ? kTrigger : kCollider;
            const Transform& t = o->transform();
            if (auto* box = dynamic_cast<const BoxCollider*>(c)) {
                box_lines(t, box->center, box->size * 0.5f, color, out);
            } else if (auto* s = dynamic_cast<const SphereCollider*>(c)) {
                sphere_lines(t, s->center, s->radius, color, out);
            } else if (auto* cap = dynamic_cast<const CapsuleCollider*>(c)) {
                Vec3 half{cap->radius, cap->radius, cap->radius};
                // A capsule is drawn as its bounding box, with height taken end to end. Radius 0.5
                // and height 2 give 1 along the axis; height 0.6 would give 0.3, less than the
                // radius, so 0.5 is used. Direction 0 is x, 2 is z, anything else y.
                const float along = std::max(cap->height / 2, cap->radius);
                (cap->direction == 0 ? half.x : cap->direction == 2 ? half.z : half.y) = along;
                box_lines(t, cap->center, half, color, out);
            }
        }
    }
    return out;
}

// A press on a bare part of the panel is taken too, so it does not reach what lies beneath.
bool InspectorView::press(Vec2 point) {
    if (!open_ || !panel_.contains(point)) return false;
    // A click leaves the field being typed into (unset), whatever it then does.
    edit_.reset();
    // The edit is cleared before the click because a click on a field opens a new one, which a
    // later reset would throw away. A handler must not change hot_, since h refers into it.
    for (const Hot& h : hot_)
        if (h.rect.contains(point)) {
            h.click();
            break;
        }
    return true;
}

bool InspectorView::scroll(Vec2 point, float amount) {
    if (!open_ || !panel_.contains(point)) return false;
    for (const Hot& h : hot_)
        if (h.wheel && h.rect.contains(point)) {
            h.wheel(amount);
            break;
        }
    return true;
}

bool InspectorView::text(std::string_view typed) {
    if (!edit_) return false;
    edit_->text += typed;
    return true;
}

// Needs an open edit, which key checks first. Whole numbers move by 1 and others by 0.1: 7 goes up
// to 8, 0.5 down to 0.4. The new value is set at once and the edit stays open.
void InspectorView::step(int direction) {
    const std::string& t = edit_->text;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // strtod must use up the whole text, so a list such as 1,0.5,0 stops at the comma and is left
    // alone.
    if (t.empty() || end != t.c_str() + t.size()) return;  // not a number: nothing to step
    const bool whole = t.find_first_of(".eE") == std::string::npos;
    const double next = v + direction * (whole ? 1.0 : 0.1);
    edit_->text = whole ? std::to_string(static_cast<long long>(next)) : number_text(json(next));
    if (GameObject* o = edit_->object.get())
        status_ = model_.set_field_text(*o, edit_->type, edit_->field, edit_->text);
}

bool InspectorView::key(EditKey key) {
    if (!edit_) return false;
    switch (key) {
        case EditKey::Backspace: {
            std::string& s = edit_->text;
            // Drop one whole UTF-8 letter.
            while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80)
                s.pop_back();
            // The loop stops at the letter's first byte, which goes here: for the bytes C3 A9 it
            // drops A9, and this drops C3.
            if (!s.empty()) s.pop_back();
            break;
        }
        case EditKey::Return: {
            // Copied out because the reset destroys the original. The edit ends even when the
            // object has gone, and then nothing is set.
            Edit e = *edit_;
            edit_.reset();
            if (GameObject* o = e.object.get())
                status_ = model_.set_field_text(*o, e.type, e.field, e.text);
            break;
        }
        // Drops the typed text, but values already set by Up or Down stay.
        case EditKey::Escape:
            edit_.reset();
            break;
        case EditKey::Up:
        case EditKey::Down:
            step(key == EditKey::Up ? 1 : -1);
            break;
    }
    return true;
}

}  // namespace hp::frontend
