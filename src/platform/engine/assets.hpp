#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/service.hpp"

namespace hp {

// Assets stand for media that a headless engine never loads: each is a name
// plus the state the game reads and changes. They are shared (std::shared_ptr)
// by everything that names them and live as long as the engine's Assets.

// A sound. Lasts `length` seconds of game time when played.
struct AudioClip {
    std::string name;
    double length = 1.0;
};

// An animation of an Animation component; lasts `length` seconds of game time.
struct AnimationClip {
    std::string name;
    double length = 1.0;
};

struct Texture {
    std::string name;
};

// A picture for an Image.
struct Sprite {
    std::string name;
};

// Colour, textures and shader keywords of a surface. "_Color" is `color`
// and "_MainTex" is `mainTexture` for the named accessors.
class Material {
  public:
    explicit Material(std::string name_) : name(std::move(name_)) {}

    std::string name;
    Color color{};
    std::shared_ptr<Texture> mainTexture;
    Vec2 mainTextureOffset{};
    Vec2 mainTextureScale{1, 1};

    void set_texture(std::string_view property, std::shared_ptr<Texture> texture);
    // Null when the property holds none.
    std::shared_ptr<Texture> get_texture(std::string_view property) const;
    void set_color(std::string_view property, Color value);
    // White when the property was never set.
    Color get_color(std::string_view property) const;
    bool has_color(std::string_view property) const;
    void set_float(std::string_view property, float value);
    float get_float(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // The engine's known keywords, switched by a bit without a name compare
    // (signal lamps switch "_EMISSION" several times a second).
    enum class Keyword : std::uint8_t { Emission, NormalMap, AlphaTest, AlphaBlend };
    void set_keyword(Keyword keyword, bool on) {
        const auto bit = static_cast<std::uint32_t>(1u << static_cast<unsigned>(keyword));
        known_keywords_ = on ? known_keywords_ | bit : known_keywords_ & ~bit;
    }
    bool has_keyword(Keyword keyword) const {
        return (known_keywords_ >> static_cast<unsigned>(keyword)) & 1u;
    }
    // Every enabled keyword: the known ones first, then the others as enabled.
    std::vector<std::string> keywords() const;
    // "_EmissionMap", kept in a slot of its own like "_MainTex", next to the
    // known keywords' flags: a lamp switched on writes both.
    std::shared_ptr<Texture> emissionMap;

    // An independent copy named "<name> (Instance)".
    std::shared_ptr<Material> copy() const;

  private:
    std::uint32_t known_keywords_ = 0;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    // Other keywords: a short list whose storage stays where a set would
    // allocate a node each time.
    std::vector<std::string> keywords_;
};

// The engine's assets by kind and name, created on first use.
//   auto clip = engine.service<Assets>().get<AudioClip>("jingle");
class Assets final : public Service {
  public:
    // The asset of that name, created (with its defaults) when there is none.
    template <class T>
    std::shared_ptr<T> get(std::string_view name) {
        auto& store = std::get<Store<T>>(stores_);
        if (auto it = store.find(name); it != store.end()) return it->second;
        auto created = make<T>(std::string(name));
        store.emplace(std::string(name), created);
        return created;
    }
    // Null when no asset of that name exists yet.
    template <class T>
    std::shared_ptr<T> find(std::string_view name) const {
        auto& store = std::get<Store<T>>(stores_);
        auto it = store.find(name);
        return it == store.end() ? nullptr : it->second;
    }
    template <class T>
    std::size_t count() const {
        return std::get<Store<T>>(stores_).size();
    }

  private:
    template <class T>
    using Store = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    template <class T>
    static std::shared_ptr<T> make(std::string name) {
        if constexpr (std::is_constructible_v<T, std::string>)
            return std::make_shared<T>(std::move(name));
        else {
            auto made = std::make_shared<T>();
            made->name = std::move(name);
            return made;
        }
    }

    std::tuple<Store<AudioClip>, Store<AnimationClip>, Store<Texture>, Store<Sprite>,
               Store<Material>>
        stores_;
};

}  // namespace hp
