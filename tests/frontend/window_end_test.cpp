// How a window's run ends: a frame that throws fails the window (the caller
// then stops instead of playing on headless); only a display that cannot be
// reached at all counts as no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "frontend/desktop.hpp"
#include "gl_driver_pin.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/engine_door.hpp"

namespace hp::frontend {
namespace {

TEST(WindowEnd, AFrameThatThrowsFailsTheWindow) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine engine;
    DesktopOptions o;
    o.visible = false;
    o.maxFrames = 5;
    int frames = 0;
    EngineDoor failing(engine, [&](Engine& e, double dt) {
        test::keep_gl_driver_loaded();  // loaded by now (see gl_driver_pin.hpp)
        if (++frames == 2) throw std::runtime_error("a hook broke");
        e.frame(dt);
    });
    std::ostringstream err;
    EXPECT_EQ(run_desktop(failing, err, o), WindowEnd::Failed);
    EXPECT_NE(err.str().find("the window failed: a hook broke"), std::string::npos) << err.str();
    EXPECT_EQ(frames, 2);
    EngineDoor fine(engine);
    std::ostringstream quiet;
    EXPECT_EQ(run_desktop(fine, quiet, o), WindowEnd::Closed);
}

TEST(WindowEnd, NoVideoIsNoDisplay) {
    Engine engine;
    EngineDoor door(engine);
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::ostringstream err;
    EXPECT_EQ(run_desktop(door, err, {}), WindowEnd::NoDisplay);
    EXPECT_NE(err.str().find("no display: "), std::string::npos) << err.str();
    // A display that is named but not there: SDL's fallback shows nothing.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", ":999", 1);
    std::ostringstream fallback;
    DesktopOptions few;
    few.maxFrames = 3;  // should a window open after all, the test ends
    EXPECT_EQ(run_desktop(door, fallback, few), WindowEnd::NoDisplay) << fallback.str();
}

}  // namespace
}  // namespace hp::frontend
