#pragma once

// An engine with every type registered, a memory store and the advertising
// stand-in, for the reward tests; objects are built in code as a scene load
// builds them.

#include <gtest/gtest.h>

#include <string>

#include "content/register_types.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/statics.hpp"
#include "platform/store/store_service.hpp"

namespace hp::test {

class AdsGameTest : public ::testing::Test {
  protected:
    AdsGameTest() {
        register_all_types();
        reset_statics();
    }

    Engine engine;
    Ads& ads = engine.service<Ads>();
    RewardedVideo& video = ads.rewarded();

    SaveStore& store() { return save_store(engine); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(0.02);
    }
    template <class T>
    T& add(std::string name) {
        return engine.create_object(std::move(name)).add_component<T>();
    }
    // Frames until the video has loaded, then shown and watched to its end (or skipped).
    void play_video(bool watched = true) {
        for (int i = 0; i < 5 && !video.is_loaded(); ++i) frames();
        video.show();
        ASSERT_EQ(video.state(), AdState::Showing);
        watched ? ads.watch() : ads.skip();
        frames();
    }
    std::vector<std::string> units_since(std::size_t from) const {
        const auto& all = video.requests().all();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
};

}  // namespace hp::test
