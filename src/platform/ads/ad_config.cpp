/*
 * Looks up advertising settings in the app's configuration and supplies a fallback for whatever is
 * unset or unusable.
 */
#include "platform/ads/ad_config.hpp"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"

namespace hp::ad_config {

namespace {

// Test identifiers: distinct, so a log or a test can tell the units apart.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kTestValues{{
    {kRewardedUnitId, "test-rewarded-video"},
    {kColorRewardedUnitId, "test-rewarded-video-color"},
    {kFuelRewardedUnitId, "test-rewarded-video-fuel"},
    {kBannerUnitId, "test-banner"},
    {kInterstitialUnitId, "test-interstitial"},
    {kAdAppId, "test-app"},
}};

constexpr int kDefaultLoadFrames = 1;
// A guard against a value that would never resolve in a run.
constexpr int kMaxLoadFrames = 1'000'000;

// Accepts only text that is a whole number from end to end. "12x" stops at the x and is rejected,
// as are a leading space or plus sign and a number too big for int. "-1" parses but fails the
// range check; 1000000 is the largest value accepted.
std::optional<int> parse_frames(std::string_view text) {
    int v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc{} || r.ptr != text.data() + text.size()) return {};
    if (v < 0 || v > kMaxLoadFrames) return {};
    return v;
}

}  // namespace

std::string_view test_value(std::string_view name) {
    for (auto& [n, v] : kTestValues)
        if (n == name) return v;
    // An unknown name, kAdLoadFrames included, gives an empty view, so value() returns an empty
    // string when that name is also unconfigured.
    return {};
}

std::string value(Engine& engine, std::string_view name) {
    std::string configured = engine.service<App>().config(name);
    return configured.empty() ? std::string(test_value(name)) : configured;
}

int load_frames(Engine& engine) {
    return parse_frames(engine.service<App>().config(kAdLoadFrames)).value_or(kDefaultLoadFrames);
}

bool valid_load_frames(std::string_view text) {
    // Shares the parser with load_frames(), so a text accepted here is never replaced by the
    // default there.
    return parse_frames(text).has_value();
}

}  // namespace hp::ad_config
