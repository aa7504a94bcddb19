// `haulpark content check`: each kind of fault a level designer makes, in a
// small broken content folder, is found with its file and object path; the
// shipped content passes, and fails once a type it does not reach loses its
// place in the allowed list.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "../platform/store/store_test_support.hpp"
#include "app/lib/cli/cli.hpp"
#include "app/lib/content_check/content_check.hpp"

namespace hp::content_check {
namespace {

const std::string kBroken = std::string(HP_TEST_DIR) + "/data/content_check/broken";

std::vector<std::string> lines_of(const Report& r) {
    std::vector<std::string> out;
    for (const Finding& f : r.errors) out.push_back(line_of(f));
    return out;
}

bool has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

TEST(ContentCheck, FindsEachKindOfFaultWithItsFileAndPath) {
    const auto lines = lines_of(check_content(kBroken));
    const std::string giris = kBroken + "/scenes/giris.json: ";
    const std::string found[] = {
        // files that do not load: a missing object, a missing template
        kBroken + "/scenes/unloadable.json: does not load: ",
        "unresolved reference \"Missing/Truck\"",
        kBroken + "/prefabs/dangling.json: does not load: ",
        "cannot find template \"prefabs/nowhere\"",
        // bound calls that resolve to nothing
        giris +
            "Canvas/Pick: Button.onClick: the bound call Menu: LevelSelect.SelectLevel "
            "resolves to nothing: Menu has no LevelSelect",
        giris +
            "Canvas/Quit: Button.onClick: the bound call Menu: MainMenu.Exit gives 2 "
            "arguments, MainMenu.Exit takes 0",
        // a clip without its sound, a material without a look
        giris + "Sound: AudioSource.clip: no clip \"nosuch\"",
        giris + "Bare: material \"bare\" is given no colour",
        // lists: on one component, and across the content
        giris + "Tiles: LevelSelect.star2Level has 1 entry, but its LevelSelect.Locks has 2",
        kBroken +
            "/scenes/other.json: Levels: LevelLoader.Levels has 3 entries, but the "
            "content's LevelSelect.Locks has 2",
        // a button another control covers, one that leaves the screen
        giris + "covered: Canvas/Under: a click at its centre reaches Canvas/Over",
        giris + "layout: Canvas/Edge",
        // unreached types: Island is named by nothing, so its Statistics is not used
        kBroken + ": behaviour type Statistics is registered, but no scene reachable from giris",
        // the allowed list's own faults
        kBroken + "/unreached-types.txt: line 3: kaldir is allowed without a reason",
        kBroken + "/unreached-types.txt: NoSuchType is no registered behaviour type",
    };
    for (const std::string& f : found) EXPECT_TRUE(has(lines, f)) << f << "\nin\n" << joined(lines);
    const std::string not_found[] = {
        "material \"painted\"",         // its look is stated
        "Canvas/Play",                  // a good call, to a scene that exists
        "behaviour type MainMenu ",     // giris uses it
        "behaviour type LevelLoader ",  // Other, which giris's Play loads, uses it
        "behaviour type Timer ",        // the template that giris copies uses it
        "behaviour type rastgele ",     // allowed, with its reason
        "LevelSelect.star1Level",       // as long as the locks
    };
    for (const std::string& f : not_found)
        EXPECT_FALSE(has(lines, f)) << f << "\nin\n" << joined(lines);
}

TEST(ContentCheck, TheCommandExitsNonZeroOnAnyProblem) {
    std::ostringstream out, err;
    const std::vector<std::string> args = {"content", "check", "--content", kBroken};
    EXPECT_EQ(cli::run(args, out, err), 1);
    EXPECT_NE(out.str().find("scenes/giris.json: Bare: material"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(" problems\n"), std::string::npos) << out.str();
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"content"},
                                                {"content", "fix"},
                                                {"content", "check", "--content", "/nowhere"}}) {
        std::ostringstream o, e;
        EXPECT_EQ(cli::run(bad, o, e), 2) << bad.back();
        EXPECT_FALSE(e.str().empty());
    }
}

// The shipped content passes; a copy in which a type that no scene reaches is
// taken off the allowed list fails, naming it, and an entry for a type that is
// reached is noted.
TEST(ContentCheck, ShippedPassesUntilATypeLosesItsEntry) {
    const Report shipped = check_content(HP_CONTENT_DIR);
    EXPECT_TRUE(shipped.errors.empty()) << joined(lines_of(shipped));
    EXPECT_TRUE(shipped.notes.empty()) << joined(shipped.notes);
    for (const char* scene : {"giris", "Level", "Garage", "Shop"})
        EXPECT_NE(std::find(shipped.reached.begin(), shipped.reached.end(), scene),
                  shipped.reached.end())
            << scene;

    TempDir tmp;
    const fs::path copy = tmp.path() / "content";
    fs::copy(HP_CONTENT_DIR, copy, fs::copy_options::recursive);
    std::ifstream in(copy / "unreached-types.txt");
    std::ostringstream kept;
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("DemoCounter ")) kept << line << "\n";
    kept << "MainMenu  reached all along\n";
    in.close();
    std::ofstream(copy / "unreached-types.txt") << kept.str();
    const Report r = check_content(copy);
    ASSERT_EQ(r.errors.size(), 1u) << joined(lines_of(r));
    EXPECT_EQ(line_of(r.errors.front())
                  .find(copy.string() + ": behaviour type DemoCounter is registered"),
              0u)
        << line_of(r.errors.front());
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_NE(r.notes.front().find("MainMenu is reached from giris now"), std::string::npos);
}

}  // namespace
}  // namespace hp::content_check
