/*
 * Keeps application-wide settings and requests in memory, and logs quit and web address requests.
 * Replacing and renaming the quality levels both end in set_quality_presets, which rebuilds the
 * name list and clamps the level again, so presets, names and the index in force stay in step.
 * Configuration values are plain strings in one map, interpreted each time they are read.
 */
#include "platform/engine/app.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"

namespace hp {

void App::quit() {
    if (!quit_requested_) engine_.log().write("quit requested");
    quit_requested_ = true;
}

void App::open_url(std::string_view url) {
    opened_.emplace_back(url);
    engine_.log().write("open url: " + std::string(url));
}

const std::string& App::last_opened_url() const {
    // The returned reference needs a string that outlives the call; a later open_url can
    // invalidate one taken from the list.
    static const std::string kNone;
    return opened_.empty() ? kNone : opened_.back();
}

std::string App::package_identifier() const {
    std::string id = config("packageIdentifier");
    return id.empty() ? std::string(kDefaultPackageIdentifier) : id;
}

void App::set_quality_level(int level) {
    // The list must not be empty, as clamp needs top to be at least 0. With three presets, level 7
    // becomes 2 and -1 becomes 0.
    int top = static_cast<int>(quality_presets_.size()) - 1;
    quality_ = std::clamp(level, 0, top);
}

void App::set_master_volume(float volume) {
    // NaN is tested first because clamp would return it unchanged.
    master_volume_ = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}

std::vector<std::string> App::names_of(const std::vector<QualityPreset>& presets) {
    std::vector<std::string> names;
    for (const QualityPreset& p : presets) names.push_back(p.name);
    return names;
}

void App::set_quality_presets(std::vector<QualityPreset> presets) {
    if (presets.empty()) return;
    quality_presets_ = std::move(presets);
    quality_names_ = names_of(quality_presets_);
    set_quality_level(quality_);
}

void App::set_quality_names(std::vector<std::string> names) {
    if (names.empty()) return;
    std::vector<QualityPreset> presets;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With three old presets and five names, levels 3 and 4 both copy old level 2.
        presets.push_back(quality_presets_[std::min(i, quality_presets_.size() - 1)]);
        presets.back().name = std::move(names[i]);
    }
    set_quality_presets(std::move(presets));
}

void App::set_screen_size(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

std::string App::config(std::string_view name) const {
    auto it = config_.find(name);
    return it == config_.end() ? std::string() : it->second;
}

bool App::has_config(std::string_view name) const {
    return config_.find(name) != config_.end();
}

void App::set_config(std::string_view name, std::string_view value) {
    if (auto it = config_.find(name); it != config_.end())
        it->second = std::string(value);
    else
        config_.emplace(std::string(name), std::string(value));
}

bool App::config_bool(std::string_view name, bool fallback) const {
    auto it = config_.find(name);
    if (it == config_.end()) return fallback;
    if (it->second == "true" || it->second == "1") return true;
    if (it->second == "false" || it->second == "0") return false;
    return fallback;
}

}  // namespace hp
