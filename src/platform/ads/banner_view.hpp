#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/ad_request.hpp"
#include "platform/engine/event.hpp"

namespace hp {

class Ads;

// A banner advertisement on the screen, made by Ads::create_banner and kept
// by the service for the process: nothing in the game destroys it.
//
// It is visible once a load has filled and as long as it is not hidden. A
// banner hidden before its load completes stays hidden when the load
// completes; show() brings it back. A failed load leaves it invisible and
// nothing retries. Load results come at step 2 of a later frame.
class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    BannerView(Ads& ads, std::string_view unit_id, AdSize size, AdPosition position)
        : ads_(ads), unit_id_(unit_id), size_(size), position_(position) {}
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    const std::string& unit_id() const { return unit_id_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    // A load while one is in progress joins it.
    void load(const AdRequest& request);
    void show() { hidden_ = false; }
    void hide() { hidden_ = true; }

    bool loading() const { return loading_; }
    bool loaded() const { return loaded_; }
    bool hidden() const { return hidden_; }
    bool visible() const { return loaded_ && !hidden_; }
    std::uint64_t request_count() const { return request_count_; }

    Event<> on_loaded;
    Event<const AdError&> on_failed_to_load;

  private:
    void resolve(bool fill);

    Ads& ads_;
    std::string unit_id_;
    AdSize size_;
    AdPosition position_;
    bool loading_ = false;
    bool loaded_ = false;
    bool hidden_ = false;
    std::uint64_t request_count_ = 0;
};

}  // namespace hp
