#include "app/lib/cli/store_tool.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace hp::cli {
namespace {

struct ToolRun {
    int code;
    std::string out, err;
};

ToolRun tool(const std::filesystem::path& save, std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = run_store_tool(args, save, out, err);
    return {code, out.str(), err.str()};
}

TEST(StoreTool, SetsListsGetsAndErases) {
    auto dir = std::filesystem::temp_directory_path() / "hp_store_tool_test";
    std::filesystem::remove_all(dir);
    auto save = dir / "save.db";
    EXPECT_EQ(tool(save, {"set", "int", "Coins", "1400"}).code, 0);
    EXPECT_EQ(tool(save, {"set", "float", "TruckSeconds3", "12.5"}).code, 0);
    EXPECT_EQ(tool(save, {"set", "string", "username", "34 HP 2024"}).code, 0);
    ToolRun list = tool(save, {"list"});
    EXPECT_EQ(list.out,
              "Coins\tint\t1400\nTruckSeconds3\tfloat\t12.5\nusername\tstring\t34 HP 2024\n");
    EXPECT_EQ(tool(save, {"get", "Coins"}).out, "int\t1400\n");
    ToolRun absent = tool(save, {"get", "Nothing"});
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(absent.out, "absent\n");
    EXPECT_EQ(tool(save, {"erase", "Coins"}).code, 0);
    EXPECT_EQ(tool(save, {"get", "Coins"}).code, 1);
    EXPECT_EQ(tool(save, {"erase", "--all"}).code, 0);
    EXPECT_EQ(tool(save, {"list"}).out, "");
    std::filesystem::remove_all(dir);
}

TEST(StoreTool, RefusesBadValuesWithUsage) {
    auto dir = std::filesystem::temp_directory_path() / "hp_store_tool_bad";
    std::filesystem::remove_all(dir);
    auto save = dir / "save.db";
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"set", "int", "Coins", "99999999999"},
                                               {"set", "int", "Coins", "12abc"},
                                               {"set", "float", "X", "nan"},
                                               {"set", "bool", "X", "1"},
                                               {"frobnicate"},
                                               {}}) {
        ToolRun r = tool(save, args);
        EXPECT_EQ(r.code, 2);
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(tool(save, {"list"}).out, "");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hp::cli
