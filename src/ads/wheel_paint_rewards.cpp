/*
 * Colours a wheel material by two routes, the reward hooks of the derived classes and the directly
 * callable operations, which meet in `paint`.
 */
#include "ads/wheel_paint_rewards.hpp"

#include "platform/engine/assets.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {
constexpr Color kRed{1, 0, 0, 1};
// Channels run from 0 to 1, so 235 of 255 becomes about 0.92.
constexpr Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
}  // namespace

void WheelPaintReward::paint(const Color& color) {
    // Without a material nothing happens; with one, every holder of the same shared object sees
    // the new colour.
    if (teker) teker->color = color;
}

void WheelPaintReward::reds() {
    paint(kRed);
}

void WheelPaintReward::yellov() {
    paint(kYellow);
}

void odullured::OyuncuyuOdullendir(const AdReward&) {
    paint(kRed);
}

void odullusari::OyuncuyuOdullendir(const AdReward&) {
    paint(kYellow);
}

void WheelPaintReward::reflect(TypeBuilder<WheelPaintReward>& t) {
    t.field("teker", &WheelPaintReward::teker)
        .op("reds", &WheelPaintReward::reds)
        .op("yellov", &WheelPaintReward::yellov);
}

}  // namespace hp
