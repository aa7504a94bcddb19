/*
 * Implements a material's property and keyword storage. Properties with a public field of their
 * own are routed to that field, so named access and direct access see the same value; other names
 * go into maps. Keywords are split the same way, between bits for the known ones and a list of
 * strings for the rest.
 */
#include "platform/engine/assets.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace hp {

void Material::set_texture(std::string_view property, std::shared_ptr<Texture> texture) {
    // These two names never enter textures_. An entry there would be a second value that readers
    // of the public fields would miss.
    if (property == "_MainTex") {
        mainTexture = std::move(texture);
        return;
    }
    if (property == "_EmissionMap") {
        emissionMap = std::move(texture);
        return;
    }
    if (auto it = textures_.find(property); it != textures_.end())
        it->second = std::move(texture);
    else
        textures_.emplace(std::string(property), std::move(texture));
}

std::shared_ptr<Texture> Material::get_texture(std::string_view property) const {
    if (property == "_MainTex") return mainTexture;
    if (property == "_EmissionMap") return emissionMap;
    auto it = textures_.find(property);
    // Null also comes back when a null texture was stored under the name.
    return it == textures_.end() ? nullptr : it->second;
}

void Material::set_color(std::string_view property, Color value) {
    if (property == "_Color") {
        color = value;
        return;
    }
    if (auto it = colors_.find(property); it != colors_.end())
        it->second = value;
    else
        colors_.emplace(std::string(property), value);
}

Color Material::get_color(std::string_view property) const {
    if (property == "_Color") return color;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{} : it->second;
}

bool Material::has_color(std::string_view property) const {
    // "_Color" counts as present even if nobody set it, since its field always exists.
    return property == "_Color" || colors_.contains(property);
}

void Material::set_float(std::string_view property, float value) {
    if (auto it = floats_.find(property); it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(property), value);
}

float Material::get_float(std::string_view property) const {
    auto it = floats_.find(property);
    // An unset property reads as 0, the same as one that was set to 0.
    return it == floats_.end() ? 0.0f : it->second;
}

namespace {

// The order must match Material::Keyword, because known_keyword casts the index to that enum.
// "_ALPHATEST_ON" at index 2 becomes AlphaTest, which set_keyword stores as bit value 4.
constexpr std::array<std::string_view, 4> kKnownKeywords = {"_EMISSION", "_NORMALMAP",
                                                            "_ALPHATEST_ON", "_ALPHABLEND_ON"};

std::optional<Material::Keyword> known_keyword(std::string_view name) {
    for (std::size_t i = 0; i < kKnownKeywords.size(); ++i)
        if (kKnownKeywords[i] == name) return static_cast<Material::Keyword>(i);
    return std::nullopt;
}

}  // namespace

void Material::EnableKeyword(std::string_view keyword) {
    if (auto k = known_keyword(keyword))
        set_keyword(*k, true);
    else if (!IsKeywordEnabled(keyword))
        keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Uses the same split as EnableKeyword, so a known name is cleared in the bits and never
    // searched for in the list.
    if (auto k = known_keyword(keyword))
        set_keyword(*k, false);
    else
        std::erase_if(keywords_, [&](const std::string& other) { return other == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    if (auto k = known_keyword(keyword)) return has_keyword(*k);
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

std::vector<std::string> Material::keywords() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < kKnownKeywords.size(); ++i)
        if (has_keyword(static_cast<Keyword>(i))) out.emplace_back(kKnownKeywords[i]);
    out.insert(out.end(), keywords_.begin(), keywords_.end());
    return out;
}

std::shared_ptr<Material> Material::copy() const {
    // The maps and keywords are duplicated, but texture pointers still refer to the same Texture
    // objects, so renaming a texture shows in both materials.
    auto m = std::make_shared<Material>(*this);
    m->name = name + " (Instance)";
    return m;
}

}  // namespace hp
