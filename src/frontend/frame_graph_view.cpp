/*
 * Turns the snapshot's timing stats into ordinary UI draws appended to the same snapshot: the
 * panel first, then the text, the 1/60 s line and the stacked columns. It must therefore run
 * before the frame's UI is drawn. Positions count upwards from the bottom of the screen, which is
 * why the panel is placed by subtracting from the screen height and the columns grow by adding to
 * y.
 */
#include "frontend/frame_graph_view.hpp"

#include <algorithm>
#include <cstdio>

namespace hp::frontend {

namespace {

constexpr float kColumn = 2;  // pixels per frame
constexpr float kGraphHeight = 100;
constexpr double kLeastRangeMs = 1000.0 / 30;  // the graph shows at least 0..33 ms
constexpr float kTextHeight = 44;
constexpr float kMargin = 8;
constexpr Color kSimulation{0.3f, 0.6f, 1.0f, 1};
constexpr Color kPhysics{1.0f, 0.6f, 0.2f, 1};
constexpr Color kRender{0.35f, 0.85f, 0.4f, 1};

UiDraw box(Rect r, Color c) {
    UiDraw d;
    d.rect = r;
    d.color = c;
    return d;
}

}  // namespace

std::string frame_counter_text(const SnapshotStats& stats) {
    const FrameSample& mean = stats.mean;
    char text[160];
    // Sample times are in seconds, so 0.0167 prints as 16.7 ms; text beyond the buffer would be
    // cut off, still terminated.
    std::snprintf(text, sizeof text,
                  "%.0f fps  %.1f ms\nsimulation %.2f  physics %.2f  render %.2f ms",
                  stats.framesPerSecond, mean.interval * 1000, mean.simulation * 1000,
                  mean.physics * 1000, mean.render * 1000);
    return text;
}

void add_frame_graph(FrameSnapshot& frame) {
    const SnapshotStats& stats = frame.stats;
    if (!stats.shown) return;
    const float width = kColumn * static_cast<float>(stats.history);
    // The graph is as wide as the full history, but the panel keeps room for the text: 120 frames
    // need only 240 pixels, so the panel becomes 330 + 16 = 346 wide.
    const float panel_w = std::max(width, 330.0f) + 2 * kMargin;
    const float panel_h = kGraphHeight + kTextHeight + 3 * kMargin;
    const float top = static_cast<float>(frame.screenHeight);
    const Rect panel{kMargin, top - kMargin - panel_h, panel_w, panel_h};
    frame.ui.push_back(box(panel, {0, 0, 0, 0.65f}));

    UiDraw label;
    label.kind = UiDraw::Kind::Text;
    label.rect = {panel.x + kMargin, panel.y + panel_h - kMargin - kTextHeight,
                  panel_w - 2 * kMargin, kTextHeight};
    label.text = frame_counter_text(stats);
    label.color = {1, 1, 1, 1};
    label.fontSize = 15;
    frame.ui.push_back(label);

    // The height fits the slowest recorded frame, so a slow machine's graph
    // still shows its three parts.
    const std::size_t n = stats.samples.size();
    // Starting from the least range also keeps the division below away from zero when there are no
    // samples. At 33.3 ms a millisecond is 3 pixels and the 1/60 s line sits at 50; a 100 ms frame
    // shrinks that to 1 pixel and 16.7.
    double range_ms = kLeastRangeMs;
    for (std::size_t age = 0; age < n; ++age) {
        const FrameSample& s = stats.samples[age];
        range_ms = std::max(range_ms, (s.simulation + s.physics + s.render) * 1000);
    }
    const float per_ms = kGraphHeight / static_cast<float>(range_ms);
    const float x0 = panel.x + kMargin, y0 = panel.y + kMargin;
    frame.ui.push_back(box({x0, y0 + 1000.0f / 60 * per_ms, width, 1}, {1, 1, 1, 0.5f}));
    // Oldest on the left: the newest frame is sample(0).
    for (std::size_t age = 0; age < n; ++age) {
        const FrameSample& s = stats.samples[age];
        // With a history of 120, age 0 starts at x0 + 238 and age 119 at x0; a shorter record
        // leaves the left side empty.
        const float x = x0 + width - kColumn * static_cast<float>(age + 1);
        float y = y0;
        for (auto [seconds, color] :
             {std::pair{s.simulation, kSimulation}, std::pair{s.physics, kPhysics},
              std::pair{s.render, kRender}}) {
            // The range already covers the largest sum, so this cap just keeps rounding from
            // pushing a column past the top.
            const float h =
                std::min(static_cast<float>(seconds * 1000) * per_ms, y0 + kGraphHeight - y);
            if (h <= 0) continue;
            frame.ui.push_back(box({x, y, kColumn, h}, color));
            y += h;
        }
    }
}

}  // namespace hp::frontend
