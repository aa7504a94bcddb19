#pragma once

#include <map>
#include <string>
#include <vector>

namespace hp {

// What an ad load asks the network for. The game builds every request with
// no options; the stand-in ignores them all and decides by its fill.
struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::string> test_devices;
    std::map<std::string, std::string> extras;
};

// Why a load failed.
struct AdError {
    int code = 0;
    std::string message;
};

// What a watched rewarded video reports. The game ignores both values.
struct AdReward {
    std::string type;
    double amount = 0;
};

// A banner's size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    // The network's standard banner.
    static constexpr AdSize banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace hp
