/*
 * Copies the engine's state into a FrameSnapshot. take_snapshot() makes a SnapshotBuilder for the
 * one call; build() reads the game-wide values first, then walks the objects, and the take_
 * methods append what they find to the lists of the shared out_. The game-wide values have to come
 * first, because the text sizes use the UI scale stored there. Draws name their material by its
 * index in out_.materials, and index_ makes sure that a shared material is copied once. The order
 * of the walk becomes the order of the UI list.
 */
#include "platform/render/frame_snapshot.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "platform/engine/app.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/frame_stats.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/ui_reach.hpp"
#include "platform/engine/window_focus.hpp"
#include "platform/render/take_snapshot.hpp"
#include "platform/render/ui_control.hpp"

namespace hp {

namespace {

// In the order of MeshShape: mesh_shape_of() casts the index of the matching name straight to the
// enum, so the two lists must change together.
constexpr std::array<std::string_view, kMeshShapeCount> kShapeNames{
    "Cube", "Cylinder", "Sphere", "Capsule", "Plane", "Cone", "Wheel"};

// The emission colour is filled in even when the keyword is off, so a reader has to test
// `emissive` before using it.
SnapshotMaterial material_view(const Material& m) {
    SnapshotMaterial v;
    v.name = m.name;
    v.color = m.color;
    v.emissive = m.IsKeywordEnabled("_EMISSION");
    v.emission = m.has_color("_EmissionColor") ? m.get_color("_EmissionColor") : m.color;
    if (m.mainTexture) v.texture = m.mainTexture->name;
    v.tiling = m.mainTextureScale;
    v.offset = m.mainTextureOffset;
    return v;
}

// Good for one build() only: that call moves out_ away, while index_ would still hold positions in
// the list that left.
class SnapshotBuilder {
  public:
    explicit SnapshotBuilder(Engine& engine) : engine_(engine) {}

    FrameSnapshot build() {
        App& app = engine_.service<App>();
        out_.frame = engine_.frame_count();
        out_.screenWidth = app.screen_width();
        out_.screenHeight = app.screen_height();
        out_.uiScale = ui_scale(engine_);
        out_.qualityLevel = app.quality_level();
        out_.quality = app.quality();
        out_.masterVolume = app.master_volume();
        // A level outside the list leaves qualityName empty: with three names, levels 0 to 2 get
        // one and 3 does not. The test for a negative level comes before the cast, which would
        // turn -1 into a huge index.
        if (auto& names = app.quality_names();
            out_.qualityLevel >= 0 && static_cast<std::size_t>(out_.qualityLevel) < names.size())
            out_.qualityName = names[static_cast<std::size_t>(out_.qualityLevel)];
        out_.fullScreen = app.full_screen();
        out_.quitRequested = app.quit_requested();
        // find_service() may give null, here and below; the snapshot's default (not muted, nothing
        // typed into) then stands.
        if (const auto* focus = engine_.find_service<WindowFocus>()) out_.muted = focus->muted();
        if (const auto* control = engine_.find_service<UiControl>())
            out_.typing = control->typing();
        take_focus();
        take_stats();
        take_camera();
        if (const auto& sky = app.sky_material()) {
            out_.sky.present = true;
            out_.sky.material = sky->name;
            out_.sky.color = sky->color;
        }
        // Objects inactive in the hierarchy are dropped here, so the four methods below check only
        // whether each component is enabled.
        for (GameObject* o : engine_.all_objects()) {
            if (!o->active_in_hierarchy()) continue;
            take_renderers(*o);
            take_lights(*o);
            take_widgets(*o);
            take_sounds(*o);
        }
        // out_ is a member, so a plain return would copy all the lists; the move hands them over
        // instead.
        return std::move(out_);
    }

  private:
    // The pad's menu focus: a button that can be clicked, with a rectangle.
    void take_focus() {
        const Button* focused = engine_.service<Input>().menu_focus().focused();
        if (!focused || !focused->can_click()) return;
        const auto* rect = focused->game_object().get_component<RectTransform>();
        if (!rect || !rect->enabled()) return;
        out_.focusPresent = true;
        out_.focusRect = screen_rect(*rect);
    }

    // The frame counter's figures, once a front end asked for them and
    // while they are shown.
    void take_stats() {
        const auto* stats = engine_.find_service<FrameStats>();
        if (!stats || !stats->shown()) return;
        SnapshotStats& s = out_.stats;
        s.shown = true;
        s.framesPerSecond = stats->frames_per_second();
        s.mean = stats->average();
        s.history = FrameStats::kHistory;
        // Age 0 is the newest frame, so counting up gives the newest-first order that
        // SnapshotStats promises.
        for (std::size_t age = 0; age < stats->size(); ++age)
            s.samples.push_back(stats->sample(age));
    }

    static SnapshotCamera camera_view(const Camera& cam) {
        const Transform& t = cam.transform();
        // Filled by position, in the order of SnapshotCamera's members; the leading `true` is
        // `present`. Reordering that struct means changing this list too.
        return {
            true, t.position(), t.rotation(), cam.fieldOfView, cam.nearClipPlane, cam.farClipPlane};
    }

    // Picks the main view and collects the insets in one pass over the cameras. An inset is never
    // the main view, even if Camera::main() returns it.
    void take_camera() {
        Camera* cam = Camera::main(engine_);
        if (cam && cam->is_inset()) cam = nullptr;
        // Fixed before the loop, because `cam` stops being null once a first candidate is found,
        // and the search must still go on to deeper ones. With depths 0, 2 and 2 the first camera
        // of depth 2 wins, since an equal depth does not replace it.
        const bool look_further = !cam;
        std::vector<Camera*> insets;
        for (Camera* c : engine_.find_objects_of_type<Camera>()) {
            if (c->is_inset()) {
                if (c->is_active_and_enabled()) insets.push_back(c);
            } else if (look_further && c->enabled() && (!cam || c->depth > cam->depth)) {
                // No main camera: the enabled camera of the highest depth.
                cam = c;
            }
        }
        if (cam) out_.camera = camera_view(*cam);
        // Stable, so insets of equal depth keep the order they were found in: A, B, C with depths
        // 1, 0, 1 become B, A, C.
        std::stable_sort(insets.begin(), insets.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        for (const Camera* c : insets)
            out_.insets.push_back({camera_view(*c), c->rect, c->mirrored});
    }

    // Gives a material's index in out_.materials and copies it there on first use. The size is
    // read before the push, so it is the position the new entry gets: materials A, B, A give 0, 1,
    // 0 and two entries. Materials are told apart by address, so two with equal values stay
    // separate.
    std::uint32_t material_index(const Material& m) {
        auto [it, added] =
            index_.try_emplace(&m, static_cast<std::uint32_t>(out_.materials.size()));
        if (added) out_.materials.push_back(material_view(m));
        return it->second;
    }

    void take_renderers(const GameObject& o) {
        for (auto* r : o.get_components<MeshRenderer>()) {
            if (!r->enabled()) continue;
            const MeshFilter* f = o.get_component<MeshFilter>();
            // A renderer without a MeshFilter is drawn as a unit cube centred on its object.
            MeshShape shape = f ? mesh_shape_of(f->mesh) : MeshShape::Cube;
            Vec3 size = f ? f->size : Vec3::one(), center = f ? f->center : Vec3{};
            const Transform& t = o.transform();
            // The mesh's own size and centre apply first, then the object's pose, so the centre is
            // scaled and turned along with the object. With centre (0, 1, 0), scale (1, 3, 1), no
            // rotation and position (5, 0, 0), the middle of the mesh lands at (5, 3, 0).
            Mat4 world = Mat4::trs(t.position(), t.rotation(), t.lossy_scale()) *
                         Mat4::trs(center, Quat{}, size);
            const auto& slots = r->materials();
            // An empty slot gives no draw, but the others keep their numbers: A, none, B give
            // slots 0 and 2. Slots past 255 are recorded as 255, as a plain cast to eight bits
            // would wrap 300 round to 44.
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (slots[i])
                    out_.draws.push_back({shape, material_index(*slots[i]),
                                          static_cast<std::uint8_t>(std::min<std::size_t>(i, 255)),
                                          world});
        }
    }

    void take_lights(const GameObject& o) {
        for (auto* l : o.get_components<Light>()) {
            if (!l->enabled()) continue;
            const Transform& t = o.transform();
            out_.lights.push_back(
                {l->type, t.position(), t.forward(), l->color, l->intensity, l->range});
        }
    }

    void take_sounds(const GameObject& o) {
        for (auto* a : o.get_components<AudioSource>()) {
            // Silent sources are taken too: only a disabled one is left out, and the playing and
            // paused flags tell the rest apart.
            if (!a->enabled()) continue;
            SnapshotSound s;
            s.id = a->id();
            if (a->clip) {
                s.clip = a->clip->name;
                s.clipLength = a->clip->length;
            }
            s.playing = a->is_playing();
            s.paused = a->is_paused();
            s.loop = a->loop;
            s.volume = a->volume();
            s.pitch = a->pitch;
            s.spatialBlend = a->spatial_blend();
            s.position = o.transform().position();
            s.playTime = a->play_time();
            s.starts = a->played_total();
            const auto& played = a->played();
            // Start of the last kRecentStarts entries: 11 played clips give 3, so entries 3 to 10
            // are copied. With 8 or fewer it is 0; the comparison keeps the unsigned subtraction
            // from wrapping below zero.
            std::size_t from = played.size() > kRecentStarts ? played.size() - kRecentStarts : 0;
            s.recent.assign(played.begin() + static_cast<std::ptrdiff_t>(from), played.end());
            out_.sounds.push_back(std::move(s));
        }
    }

    // Whether an image has a label of its own: a Text on it, or on a child
    // laid out over it (no rectangle of its own). A child label hidden for
    // now (a locked level's number) still counts: the picture is not to
    // read its sprite's name meanwhile.
    static bool labelled(const GameObject& o) {
        auto has_text = [](const GameObject& g) {
            for (auto* t : g.get_components<Text>())
                if (t->enabled() && !t->text.empty()) return true;
            return false;
        };
        if (has_text(o)) return true;
        // Only direct children are searched; a text deeper down does not count as the image's
        // label.
        for (const Transform* c : o.transform().children())
            if (const GameObject& child = c->game_object();
                !child.get_component<RectTransform>() && has_text(child))
                return true;
        return false;
    }

    // Adds an object's widgets, which all share one rectangle, in a fixed order: images, sliders,
    // text boxes, then texts. Since the list is in draw order, a text on the same object as an
    // image lies over it.
    void take_widgets(const GameObject& o) {
        const RectTransform* rt = layout_of(o);
        if (!rt || !rt->enabled()) return;
        const Rect rect = screen_rect(*rt);
        const Button* button = o.get_component<Button>();
        for (auto* img : o.get_components<Image>()) {
            if (!img->enabled()) continue;
            UiDraw d;
            d.kind = UiDraw::Kind::Image;
            d.rect = rect;
            d.color = button_tint(button, img->color, o);
            if (img->sprite) d.sprite = img->sprite->name;
            d.labelled = labelled(o);
            d.fill = img->fill_amount();
            // An image without a Button counts as interactable, so it is not marked as disabled.
            d.interactable = !button || button->interactable;
            out_.ui.push_back(std::move(d));
        }
        for (auto* s : o.get_components<Slider>()) {
            if (!s->enabled()) continue;
            UiDraw d;
            d.kind = UiDraw::Kind::Slider;
            d.rect = rect;
            // Places the value within its range: 15 between 10 and 30 gives 5 / 20 = 0.25. A range
            // of no width would divide by zero, so it shows as empty.
            float span = s->max_value() - s->min_value();
            d.fill = span != 0 ? clamp01((s->value() - s->min_value()) / span) : 0;
            d.interactable = s->interactable;
            d.widget = widget_id(*s);
            out_.ui.push_back(std::move(d));
        }
        for (auto* f : o.get_components<InputField>()) {
            if (!f->enabled()) continue;
            UiDraw d;
            d.kind = UiDraw::Kind::InputField;
            d.rect = rect;
            d.text = f->text();
            d.widget = widget_id(*f);
            out_.ui.push_back(std::move(d));
        }
        // Each size is rounded after scaling and kept at 1 or more: 14 at a scale of 1.5 becomes
        // 21, and 1 at a scale of 0.3 rounds to 0 but is raised to 1.
        for (auto* text : o.get_components<Text>()) {
            if (!text->enabled() || text->text.empty()) continue;
            UiDraw d;
            d.kind = UiDraw::Kind::Text;
            d.rect = rect;
            d.color = text->color;
            d.text = text->text;
            // Scene font sizes are reference pixels; the snapshot is in screen pixels.
            d.fontSize = std::max(
                1,
                static_cast<int>(std::lround(static_cast<float>(text->fontSize) * out_.uiScale)));
            d.alignment = text->alignment;
            out_.ui.push_back(std::move(d));
        }
    }

    // A button's picture: darker while pressed, faded while it cannot be
    // clicked (the usual colour tints of common engines).
    Color button_tint(const Button* button, Color c, const GameObject& o) {
        // Without a button the colour passes through unchanged. The clickable test comes before
        // the held one, so a button that is held but cannot be clicked still looks faded: white
        // turns to 0.78 grey at half alpha, against full alpha for a press.
        if (!button) return c;
        if (!button->can_click()) return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a * 0.5f};
        if (engine_.service<Input>().router().holds(o))
            return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a};
        return c;
    }

    Engine& engine_;
    FrameSnapshot out_;
    // Keyed by addresses it does not own, which is enough because the map is used only while
    // build() runs.
    std::unordered_map<const Material*, std::uint32_t> index_;
};

}  // namespace

// The match is exact, so "sphere" in lower case ends up as Cube, just like an unknown name.
MeshShape mesh_shape_of(std::string_view name) {
    for (std::size_t i = 0; i < kShapeNames.size(); ++i)
        if (kShapeNames[i] == name) return static_cast<MeshShape>(i);
    return MeshShape::Cube;
}

FrameSnapshot take_snapshot(Engine& engine) {
    return SnapshotBuilder(engine).build();
}

}  // namespace hp
