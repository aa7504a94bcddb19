#pragma once

#include <string>
#include <string_view>

namespace hp {

class Engine;

// The advertising network's identifiers, read from the configuration values
// (the runner's `config NAME VALUE`, the command line). Each has a test value
// that is used when the configuration leaves it unset or empty.
namespace ad_config {

inline constexpr std::string_view kRewardedUnitId = "rewardedUnitId";
inline constexpr std::string_view kColorRewardedUnitId = "colorRewardedUnitId";
inline constexpr std::string_view kFuelRewardedUnitId = "fuelRewardedUnitId";
inline constexpr std::string_view kBannerUnitId = "bannerUnitId";
inline constexpr std::string_view kInterstitialUnitId = "interstitialUnitId";
inline constexpr std::string_view kAdAppId = "adAppId";
// Frames until a load resolves (a whole number, 0 or more; default 1).
inline constexpr std::string_view kAdLoadFrames = "adLoadFrames";

// The test value of one of the six identifiers above; empty for any other name.
std::string_view test_value(std::string_view name);

// The configured value of an identifier, or its test value.
std::string value(Engine& engine, std::string_view name);

// `adLoadFrames`, or 1 when it is unset or not a whole number of 0 or more.
int load_frames(Engine& engine);

// Whether a text is a valid `adLoadFrames` value.
bool valid_load_frames(std::string_view text);

}  // namespace ad_config

}  // namespace hp
