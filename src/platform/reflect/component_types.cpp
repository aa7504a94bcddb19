/*
 * Tells the type registry which fields, properties and operations of the engine's components
 * scenes and scripts can reach by name. Each component is first added with Component as its base
 * and then extended with its members. Plain members are bound directly, while values that need
 * work on access go through getter and setter lambdas. Operations unpack their arguments by
 * position with arg. The enumeration tables come first because the codecs for the alignment and
 * light type fields rely on them. register_engine_components is the single way in and runs the
 * groups once per registry.
 */
#include "platform/reflect/component_types.hpp"

#include <string>

#include "platform/engine/animation.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/render_settings.hpp"
#include "platform/engine/ui_events.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/enum_info.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

// The codec casts these numbers straight to the enumeration, so they must match its declared
// values: "MiddleCenter" is read as 4 and becomes static_cast<TextAnchor>(4). The specialisation
// must stay above the first use of the alignment field, since C++ requires it to be declared
// before the template would be instantiated.
template <>
inline const EnumInfo& enum_info<TextAnchor>() {
    static const EnumInfo info{"TextAnchor",
                               {{"UpperLeft", 0},
                                {"UpperCenter", 1},
                                {"UpperRight", 2},
                                {"MiddleLeft", 3},
                                {"MiddleCenter", 4},
                                {"MiddleRight", 5},
                                {"LowerLeft", 6},
                                {"LowerCenter", 7},
                                {"LowerRight", 8}}};
    return info;
}

// The names are what scene files write for "lightType", so renaming one breaks scenes that use it.
// "Point" becomes 2.
template <>
inline const EnumInfo& enum_info<LightType>() {
    static const EnumInfo info{"LightType", {{"Spot", 0}, {"Directional", 1}, {"Point", 2}}};
    return info;
}

namespace {

// Text is drawn from a glyph atlas made at its size: larger is refused at load.
constexpr double kLargestFontSize = 512;

using Args = std::span<const Value>;
using reflect_detail::arg_from;

// Reads argument i as type A. An index past the end yields an empty Value instead of reading
// outside the span, and arg_from decides what that means; it also receives the index.
template <class A>
A arg(Args args, std::size_t i) {
    return arg_from<A>(i < args.size() ? args[i] : Value{}, i);
}

// "rect" reads where the widget is now on the canvas (reference pixels) and
// places it there when written; the anchor fields lay it out in its parent's
// rectangle from then on.
void reflect_rect_transform(TypeBuilder<RectTransform> t) {
    t.property<Rect>(
        "rect", [](const RectTransform& rt) { return reference_rect(rt); },
        [](RectTransform& rt, Rect v) {
            // Storing a rectangle drops the anchors, so anchor fields written earlier are lost. A
            // scene or script that wants anchors must write them after "rect".
            rt.rect = v;
            rt.anchors.reset();
        });
    using Get = Vec2 (*)(const RectAnchors&);
    using Set = void (*)(RectAnchors&, Vec2);
    // Builds one Vec2 property from a pair of plain functions; the lambdas passed below convert to
    // these pointers because they capture nothing. The accessors copy get and set, since they
    // outlive this call and a reference would dangle.
    auto anchor_field = [&t](const char* name, Get get, Set set) {
        t.property<Vec2>(
            name,
            [get](const RectTransform& rt) { return get(rt.anchors.value_or(RectAnchors{})); },
            [set](RectTransform& rt, Vec2 v) { set(rt.anchored(), v); });
    };
    anchor_field(
        "anchorMin", [](const RectAnchors& a) { return a.anchorMin; },
        [](RectAnchors& a, Vec2 v) { a.anchorMin = v; });
    anchor_field(
        "anchorMax", [](const RectAnchors& a) { return a.anchorMax; },
        [](RectAnchors& a, Vec2 v) { a.anchorMax = v; });
    anchor_field(
        "pivot", [](const RectAnchors& a) { return a.pivot; },
        [](RectAnchors& a, Vec2 v) { a.pivot = v; });
    anchor_field(
        "anchoredPosition", [](const RectAnchors& a) { return a.anchoredPosition; },
        [](RectAnchors& a, Vec2 v) { a.anchoredPosition = v; });
    anchor_field(
        "sizeDelta", [](const RectAnchors& a) { return a.sizeDelta; },
        [](RectAnchors& a, Vec2 v) { a.sizeDelta = v; });
    // The two offsets are reached through functions of RectAnchors instead of a member, so reading
    // and writing them runs its conversion code.
    anchor_field(
        "offsetMin", [](const RectAnchors& a) { return a.offset_min(); },
        [](RectAnchors& a, Vec2 v) { a.set_offset_min(v); });
    anchor_field(
        "offsetMax", [](const RectAnchors& a) { return a.offset_max(); },
        [](RectAnchors& a, Vec2 v) { a.set_offset_max(v); });
}

// Adding a type must come before extending it, here and in the groups below, because extend works
// on the entry that add has made.
void register_ui(TypeRegistry& r) {
    r.add<RectTransform, Component>("RectTransform");
    reflect_rect_transform(r.extend<RectTransform>());

    r.add<EventTrigger, Component>("EventTrigger");
    r.extend<EventTrigger>()
        .field("onPointerDown", &EventTrigger::onPointerDown)
        .field("onPointerUp", &EventTrigger::onPointerUp)
        .field("dragArea", &EventTrigger::dragArea);

    // The limits given by within belong to the field named just before, so that call must stay
    // directly behind "fontSize": a size of 600 lies outside 0 to 512.
    r.add<Text, Component>("Text");
    r.extend<Text>()
        .field("text", &Text::text)
        .field("color", &Text::color)
        .field("fontSize", &Text::fontSize)
        .within(0, kLargestFontSize)
        .field("alignment", &Text::alignment);

    r.add<Button, Component>("Button");
    r.extend<Button>()
        .field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick);

    // The limits and the value use Slider's own accessors, so a write from a scene or script takes
    // the same path as one from C++. Binding the stored numbers directly would bypass set_value
    // and its companions.
    r.add<Slider, Component>("Slider");
    r.extend<Slider>()
        .field("interactable", &Slider::interactable)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .property<float>(
            "minValue", [](const Slider& s) { return s.min_value(); },
            [](Slider& s, float v) { s.set_min_value(v); })
        .property<float>(
            "maxValue", [](const Slider& s) { return s.max_value(); },
            [](Slider& s, float v) { s.set_max_value(v); })
        .property<float>(
            "value", [](const Slider& s) { return s.value(); },
            [](Slider& s, float v) { s.set_value(v); })
        .field("onValueChanged", &Slider::onValueChanged);

    r.add<InputField, Component>("InputField");
    r.extend<InputField>().property<std::string>(
        "text", [](const InputField& f) { return f.text(); },
        [](InputField& f, std::string v) { f.set_text(std::move(v)); });

    // The sprite and material are asset handles and use the asset codec. The fill amount goes
    // through its setter, whereas the other entries are written straight into the component.
    r.add<Image, Component>("Image");
    r.extend<Image>()
        .field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("material", &Image::material)
        .field("raycastTarget", &Image::raycastTarget)
        .property<float>(
            "fillAmount", [](const Image& i) { return i.fill_amount(); },
            [](Image& i, float v) { i.set_fill_amount(v); });
}

// "isPlaying" has a null setter, which makes it read-only: playback is changed through the
// operations, not by writing the flag.
void register_audio(TypeRegistry& r) {
    r.add<AudioSource, Component>("AudioSource");
    r.extend<AudioSource>()
        .field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .property<float>(
            "volume", [](const AudioSource& s) { return s.volume(); },
            [](AudioSource& s, float v) { s.set_volume(v); })
        .field("pitch", &AudioSource::pitch)
        .property<float>(
            "spatialBlend", [](const AudioSource& s) { return s.spatial_blend(); },
            [](AudioSource& s, float v) { s.set_spatial_blend(v); })
        .field("playOnAwake", &AudioSource::playOnAwake)
        .property<bool>(
            "isPlaying", [](const AudioSource& s) { return s.is_playing(); }, nullptr)
        .op("Play", &AudioSource::Play)
        .op("Stop", &AudioSource::Stop)
        .op("Pause", &AudioSource::Pause)
        .op("UnPause", &AudioSource::UnPause)
        // PlayOneShot(clip name [, volume scale]).
        .op("PlayOneShot", 1,
            [](AudioSource& s, Args a) {
                // The clip is given by name and fetched from the Assets service of the source's
                // own engine. The two forms share one name and are told apart by argument count;
                // this one leaves the volume scale to PlayOneShot's default.
                s.PlayOneShot(s.engine().service<Assets>().get<AudioClip>(arg<std::string>(a, 0)));
            })
        .op("PlayOneShot", 2, [](AudioSource& s, Args a) {
            s.PlayOneShot(s.engine().service<Assets>().get<AudioClip>(arg<std::string>(a, 0)),
                          arg<float>(a, 1));
        });
}

// The materials are read and written as one list. An entry that cannot be read is reported with
// its index, so a fault in the second material starts with "[1]: ".
void register_rendering(TypeRegistry& r) {
    using Materials = std::vector<std::shared_ptr<Material>>;
    r.add<MeshRenderer, Component>("MeshRenderer");
    r.extend<MeshRenderer>().property<Materials>(
        "materials", [](const MeshRenderer& m) { return m.materials(); },
        [](MeshRenderer& m, Materials v) { m.set_materials(std::move(v)); });

    r.add<MeshFilter, Component>("MeshFilter");
    r.extend<MeshFilter>()
        .field("mesh", &MeshFilter::mesh)
        .field("size", &MeshFilter::size)
        .field("center", &MeshFilter::center);

    r.add<Light, Component>("Light");
    r.extend<Light>()
        // "type" names the component in scene files, so the kind is "lightType".
        .field("lightType", &Light::type)
        .field("intensity", &Light::intensity)
        .field("color", &Light::color)
        .field("range", &Light::range);

    // These are plain members, so writing them runs no Camera code; whatever depends on them has
    // to read the current values.
    r.add<Camera, Component>("Camera");
    r.extend<Camera>()
        .field("aspect", &Camera::aspect)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("depth", &Camera::depth)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("rect", &Camera::rect)
        .field("mirrored", &Camera::mirrored);
}

// Registers both animation components. Animator operations take a parameter or state name first,
// with the new value second where there is one, and the number beside each name is the argument
// count it answers to.
void register_animation(TypeRegistry& r) {
    r.add<Animator, Component>("Animator");
    r.extend<Animator>()
        .field("speed", &Animator::speed)
        .op("SetTrigger", 1, [](Animator& a, Args x) { a.set_trigger(arg<std::string>(x, 0)); })
        .op("ResetTrigger", 1, [](Animator& a, Args x) { a.reset_trigger(arg<std::string>(x, 0)); })
        .op("SetBool", 2,
            [](Animator& a, Args x) { a.set_bool(arg<std::string>(x, 0), arg<bool>(x, 1)); })
        .op("SetFloat", 2,
            [](Animator& a, Args x) { a.set_float(arg<std::string>(x, 0), arg<float>(x, 1)); })
        .op("SetInteger", 2,
            [](Animator& a, Args x) { a.set_integer(arg<std::string>(x, 0), arg<int>(x, 1)); })
        .op("Play", 1, [](Animator& a, Args x) { a.play(arg<std::string>(x, 0)); });

    r.add<Animation, Component>("Animation");
    r.extend<Animation>()
        .field("clip", &Animation::clip)
        .field("clips", &Animation::clips)
        .field("playAutomatically", &Animation::playAutomatically)
        .property<bool>(
            "isPlaying", [](const Animation& a) { return a.is_playing(); }, nullptr)
        .op("Play", 0, [](Animation& a, Args) { a.Play(); })
        .op("Play", 1, [](Animation& a, Args x) { a.Play(arg<std::string>(x, 0)); })
        .op("Stop", 0, [](Animation& a, Args) { a.Stop(); });
}

// The scene-wide settings: the sky.
void register_scene_settings(TypeRegistry& r) {
    // Registered as a component like the rest, so the sky is set through the same field mechanism.
    // The setter takes the handle by value and moves it on, which avoids a second reference count
    // change.
    r.add<RenderSettings, Component>("RenderSettings");
    r.extend<RenderSettings>().property<std::shared_ptr<Material>>(
        "skybox", [](const RenderSettings& s) { return s.skybox(); },
        [](RenderSettings& s, std::shared_ptr<Material> sky) { s.set_skybox(std::move(sky)); });
}

}  // namespace

void register_engine_components(TypeRegistry& r) {
    // AudioSource stands for the whole set: once it is known, a repeated call does nothing and no
    // type is added twice. If that name changes in register_audio, it must change here too. A type
    // registered earlier under this name would keep all five groups from being added.
    if (r.find("AudioSource")) return;
    register_ui(r);
    register_audio(r);
    register_rendering(r);
    register_animation(r);
    register_scene_settings(r);
}

}  // namespace hp
