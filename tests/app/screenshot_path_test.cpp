/*
 * Checks that a screenshot is named from the save's folder and the local time to the second, with
 * a number added when the name is taken.
 */
#include "app/lib/capture/screenshot_path.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace hp::capture {
namespace {

namespace fs = std::filesystem;

TEST(ScreenshotPath, BesideTheSaveByTimeNeverOverAnother) {
    std::string tmpl = (fs::temp_directory_path() / "hp_shot.XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    // Pins the zone so the expected name holds on any machine; tzset applies the change.
    setenv("TZ", "UTC", 1);
    tzset();
    const std::time_t t = 1798129805;  // 2026-12-24 16:30:05 UTC
    const fs::path first = screenshot_path(dir / "save.db", t);
    EXPECT_EQ(first, dir / "haulpark-20261224-163005.png");
    std::ofstream(first) << "x";
    EXPECT_EQ(screenshot_path(dir / "save.db", t), dir / "haulpark-20261224-163005-2.png");
    EXPECT_EQ(screenshot_path("save.db", t).parent_path(), fs::path());
    EXPECT_EQ(screenshot_log_line(first), "screenshot: " + first.string());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hp::capture
