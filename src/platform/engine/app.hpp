#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets.hpp"
#include "platform/engine/quality.hpp"
#include "platform/engine/service.hpp"

namespace hp {

class Engine;

// The application around the game: quitting, web addresses, the package
// identifier, graphics quality, the master volume, the sky, the screen and
// configuration values.
//
// Web addresses are only recorded and logged ("open url: ..."); nothing here
// hands them to a shell, a browser or the operating system.
class App final : public Service {
  public:
    static constexpr std::string_view kDefaultPackageIdentifier = "com.haulpark.game";

    explicit App(Engine& engine) : engine_(engine) {}

    // --- quitting
    void quit();
    bool quit_requested() const { return quit_requested_; }

    // --- web addresses
    void open_url(std::string_view url);
    // The last address asked for (empty when none).
    const std::string& last_opened_url() const;
    const std::vector<std::string>& opened_urls() const { return opened_; }

    // --- package identifier: the "packageIdentifier" configuration value,
    // or kDefaultPackageIdentifier when that is unset or empty.
    std::string package_identifier() const;
    void set_package_identifier(std::string_view id) { set_config("packageIdentifier", id); }

    // --- graphics quality: an index into quality_presets(), 0 the lowest.
    // Out-of-range levels are clamped into the list. A new level is in force
    // at once (quality() reads it) and lasts for the run, across scene loads.
    int quality_level() const { return quality_; }
    void set_quality_level(int level);
    const std::vector<QualityPreset>& quality_presets() const { return quality_presets_; }
    // The preset in force: what the front end draws with.
    const QualityPreset& quality() const { return quality_presets_[quality_]; }
    // Replaces the list (a non-empty one); the level is clamped into it.
    void set_quality_presets(std::vector<QualityPreset> presets);
    const std::vector<std::string>& quality_names() const { return quality_names_; }
    // Renames the levels (a non-empty list): level i keeps the settings of the
    // old level i, or of the old highest one beyond the old list.
    void set_quality_names(std::vector<std::string> names);

    // --- master volume: what every sound is heard at, 0..1 (1 at start), as a
    // common engine's listener volume; the front end applies it on top of each
    // source's own volume. Values outside 0..1 (and NaN, as 1) are kept within it.
    float master_volume() const { return master_volume_; }
    void set_master_volume(float volume);

    // --- the scene-wide sky material; a scene load clears it.
    const std::shared_ptr<Material>& sky_material() const { return sky_; }
    void set_sky_material(std::shared_ptr<Material> sky) { sky_ = std::move(sky); }

    // --- screen
    int screen_width() const { return width_; }
    int screen_height() const { return height_; }
    // Sizes below 1 pixel are raised to 1.
    void set_screen_size(int width, int height);
    bool full_screen() const { return full_screen_; }
    void set_full_screen(bool on) { full_screen_ = on; }
    // Screen pixels per density-independent pixel (1 at 160 dots per inch);
    // values below 0.5 are raised to it.
    float screen_density() const { return density_; }
    void set_screen_density(float density) { density_ = density < 0.5f ? 0.5f : density; }

    // --- configuration values (the runner's `config NAME VALUE` and the
    // command line): ad unit ids, store host, "debugKeys", ...
    // Empty when unset.
    std::string config(std::string_view name) const;
    bool has_config(std::string_view name) const;
    void set_config(std::string_view name, std::string_view value);
    // "true"/"1" and "false"/"0"; `fallback` when unset or anything else.
    bool config_bool(std::string_view name, bool fallback = false) const;

    void scene_unloaded() override { sky_.reset(); }

  private:
    static std::vector<std::string> names_of(const std::vector<QualityPreset>& presets);

    Engine& engine_;
    bool quit_requested_ = false;
    std::vector<std::string> opened_;
    std::vector<QualityPreset> quality_presets_ = default_quality_presets();
    std::vector<std::string> quality_names_ = names_of(quality_presets_);
    int quality_ = 2;
    float master_volume_ = 1;
    std::shared_ptr<Material> sky_;
    int width_ = 1280, height_ = 720;
    bool full_screen_ = false;
    float density_ = 1;
    std::map<std::string, std::string, std::less<>> config_;
};

}  // namespace hp
