#pragma once

#include <memory>

#include "ads/rewarded_video_controller.hpp"
#include "platform/engine/math.hpp"

namespace hp {

class Material;

// The two wheel-colour rewards, `odullured` and `odullusari`: a watched video
// sets the colour of the wheel material `teker` (in memory only, never
// stored); `reds` and `yellov` set red or yellow at once, without a video.
class WheelPaintReward : public RewardedVideoController {
  public:
    std::shared_ptr<Material> teker;

    void reds();
    void yellov();

    static void reflect(TypeBuilder<WheelPaintReward>& t);

  protected:
    void paint(const Color& color);
};

// The engine's standard red, (1, 0, 0, 1).
class odullured : public WheelPaintReward {
  private:
    void OyuncuyuOdullendir(const AdReward& reward) override;
};

// The engine's standard yellow, (1, 235/255, 4/255, 1).
class odullusari : public WheelPaintReward {
  private:
    void OyuncuyuOdullendir(const AdReward& reward) override;
};

}  // namespace hp
