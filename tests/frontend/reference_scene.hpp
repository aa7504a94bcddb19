#pragma once

// The tests' small scenes state their rectangles and font sizes in the
// pixels of the small screen they are drawn on (320 x 180, say). Scenes lay
// the UI out in reference pixels, 720 to the screen's height (the canvas
// scaler, see ui_rect.hpp): this turns the one into the other, so that on
// that screen every widget lands on the pixels the test states.

#include <cmath>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hp::test {

inline void scale_layout(nlohmann::ordered_json& j, double k) {
    static constexpr std::string_view kLengths[] = {"rect", "anchoredPosition", "sizeDelta",
                                                    "offsetMin", "offsetMax"};
    if (j.is_array()) {
        for (auto& e : j) scale_layout(e, k);
        return;
    }
    if (!j.is_object()) return;
    for (auto& [key, value] : j.items()) {
        bool length = false;
        for (std::string_view l : kLengths) length = length || key == l;
        if (length && value.is_array()) {
            for (auto& v : value) v = v.get<double>() * k;
        } else if (key == "fontSize" && value.is_number()) {
            value = static_cast<int>(std::lround(value.get<double>() * k));
        } else {
            scale_layout(value, k);
        }
    }
}

inline std::string in_reference_pixels(std::string_view scene_json, int screen_height) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(scene_json);
    scale_layout(j, 720.0 / screen_height);
    return j.dump();
}

}  // namespace hp::test
