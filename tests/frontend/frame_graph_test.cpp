// The frame counter: off by default; its text reads the recorded figures and
// each frame's column stacks its three parts in proportion.
#include "frontend/frame_graph_view.hpp"

#include <gtest/gtest.h>

#include "content/engine_setup.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/frame_stats.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/take_snapshot.hpp"

namespace hp::test {
namespace {

TEST(FrameGraph, ShownOnlyWhenSwitchedOnWithPartsInProportion) {
    auto engine = make_engine({default_content_dir(), true});
    FrameStats& stats = engine->service<FrameStats>();
    FrameSnapshot frame = take_snapshot(*engine);
    frontend::add_frame_graph(frame);
    EXPECT_TRUE(frame.ui.empty());
    stats.set_shown(true);
    for (int i = 0; i < 10; ++i) stats.record({0.02, 0.004, 0.002, 0.008});
    frame = take_snapshot(*engine);
    frontend::add_frame_graph(frame);
    EXPECT_EQ(frontend::frame_counter_text(frame.stats),
              "50 fps  20.0 ms\nsimulation 4.00  physics 2.00  render 8.00 ms");
    // Panel, text, the 1/60 s line, then three parts a column for each frame.
    ASSERT_EQ(frame.ui.size(), 3u + 10 * 3);
    const UiDraw& sim = frame.ui[3];
    const UiDraw& physics = frame.ui[4];
    const UiDraw& render = frame.ui[5];
    EXPECT_NEAR(physics.rect.height * 2, sim.rect.height, 0.01f);
    EXPECT_NEAR(render.rect.height, sim.rect.height * 2, 0.01f);
    EXPECT_FLOAT_EQ(physics.rect.y, sim.rect.y + sim.rect.height);
}

}  // namespace
}  // namespace hp::test
