// Content scenes are found by name when an engine is made and read and checked
// when first loaded: a broken file fails only its own load.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/cli/play.hpp"
#include "content/content_index.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/app.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"

namespace hp::test {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Asks the game to quit from its third update, after writing a key.
class QuitSoon : public Behaviour {
  public:
    int updates = 0;
    void update() override {
        if (++updates == 3) {
            save_store(engine()).set_int("QuitProbe", 7);
            engine().service<App>().quit();
        }
    }
};

// A copy of the shipped content with files of our own beside it.
class ContentLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hp_content_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(HP_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
        content = dir / "content";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::unique_ptr<Engine> engine() {
        EngineSetup setup;
        setup.content_dir = content;
        setup.scripted = true;
        return make_engine(setup);
    }
    void add_broken_files() {
        write(content / "scenes/not_json.json", "{ \"objects\": [ { \"name\": ");
        write(content / "scenes/truncated.json", "{ \"scene\": \"Truncated\", \"objects\": [");
        write(content / "scenes/bad_type.json", R"({ "scene": "BadType", "objects": [
            { "name": "Gate", "children": [ { "name": "Arm",
              "components": [ { "type": "NoSuchBehaviour" } ] } ] } ] })");
    }
    fs::path dir, content;
};

TEST_F(ContentLoadingTest, ABrokenFileFailsOnlyItsOwnLoad) {
    add_broken_files();
    auto e = engine();
    EXPECT_TRUE(e->has_scene("Yard"));
    EXPECT_TRUE(e->has_scene("BadType"));  // named, not yet read
    // A file whose name cannot be read is reported, naming the file.
    bool reported = false;
    for (const auto& line : e->log().lines())
        reported = reported || (line.find("not_json.json") != std::string::npos &&
                                line.find("cannot be loaded") != std::string::npos);
    EXPECT_TRUE(reported);

    e->load_scene_now("Yard");
    ASSERT_EQ(e->active_scene_name(), "Yard");
    // Named before its fault: the load says what is wrong with the file.
    try {
        e->load_scene_now("Truncated");
        FAIL() << "a truncated scene loaded";
    } catch (const SceneError& err) {
        EXPECT_NE(err.file().find("truncated.json"), std::string::npos);
    }
    try {
        e->load_scene_now("BadType");
        FAIL() << "a scene with an unknown type loaded";
    } catch (const SceneError& err) {
        EXPECT_NE(err.file().find("bad_type.json"), std::string::npos);
        EXPECT_EQ(err.object(), "Gate/Arm");
        EXPECT_NE(std::string(err.what()).find("NoSuchBehaviour"), std::string::npos);
    }
    // The scene that was playing is still there, whole.
    EXPECT_EQ(e->active_scene_name(), "Yard");
    EXPECT_NE(e->find_path("Ground"), nullptr);
    e->frame(0.02);
}

TEST_F(ContentLoadingTest, FilesReadOnFirstLoadKeptUntilChanged) {
    const fs::path file = content / "scenes/lazy.json";
    write(file, R"({ "scene": "Lazy", "objects": [ { "name": "First" } ] })");
    auto e = engine();
    // Changed after the engine was made: the load reads what the file says now.
    write(file, R"({ "scene": "Lazy", "objects": [ { "name": "Second" } ] })");
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
    e->load_scene_now("Lazy");
    EXPECT_NE(e->find_path("Second"), nullptr);

    // A second engine gets the document checked once, not a new reading.
    auto again = engine();
    auto a = checked_scene(e->service<PrefabLibrary>(), file);
    auto b = checked_scene(again->service<PrefabLibrary>(), file);
    EXPECT_EQ(a.get(), b.get());
    write(file, R"({ "scene": "Lazy", "objects": [ { "name": "Third" } ] })");
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(10));
    EXPECT_NE(checked_scene(e->service<PrefabLibrary>(), file).get(), a.get());
}

// A template edited after a scene was checked makes the scene be read again
// (by an engine whose own template cache is fresh).
TEST_F(ContentLoadingTest, AnEditedTemplateIsSeenByTheNextEngine) {
    const fs::path part = content / "scenes/lazy_part.json";
    const fs::path file = content / "scenes/lazy_copy.json";
    write(part, R"({ "objects": [ { "name": "Part", "children": [ { "name": "Old" } ] } ] })");
    write(file,
          R"({ "scene": "LazyCopy", "objects": [ { "prefab": "lazy_part", "name": "P" } ] })");
    auto first = engine();
    first->load_scene_now("LazyCopy");
    EXPECT_NE(first->find_path("P/Old"), nullptr);
    write(part, R"({ "objects": [ { "name": "Part", "children": [ { "name": "New" } ] } ] })");
    fs::last_write_time(part, fs::last_write_time(part) + std::chrono::seconds(5));
    auto second = engine();
    second->load_scene_now("LazyCopy");
    EXPECT_NE(second->find_path("P/New"), nullptr);
    EXPECT_EQ(second->find_path("P/Old"), nullptr);
}

// Out of file handles, the folder cannot be listed: the index says why rather
// than finding no scenes.
TEST_F(ContentLoadingTest, AListingThatFailsSaysWhy) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer runtimes need handles of their own, which this test takes away.
    GTEST_SKIP() << "not under the sanitizers";
#endif
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // One handle more than this process holds: the top folder opens, its
        // subfolders do not.
        const int free_fd = dup(0);
        close(free_fd);
        rlimit limit{static_cast<rlim_t>(free_fd + 1), static_cast<rlim_t>(free_fd + 1)};
        setrlimit(RLIMIT_NOFILE, &limit);
        const ContentIndex index = index_content(content);
        _exit(index.listing_error.find("many open files") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(ContentLoadingTest, PlayRunsBesideABrokenFileNamingIt) {
    add_broken_files();
    cli::PlayOptions o;
    o.content = content;
    o.save = dir / "save.db";
    o.args = {"--headless", "--frames", "5", "--scene", "Yard"};
    std::ostringstream out, err;
    EXPECT_EQ(cli::play(o, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("ran 5 frames of scene Yard"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("not_json.json"), std::string::npos) << err.str();

    o.args = {"--headless", "--frames", "5", "--scene", "BadType"};
    std::ostringstream out2, err2;
    EXPECT_EQ(cli::play(o, out2, err2), 1);
    EXPECT_NE(err2.str().find("bad_type.json"), std::string::npos) << err2.str();
    EXPECT_NE(err2.str().find("Gate/Arm"), std::string::npos) << err2.str();
}

TEST_F(ContentLoadingTest, QuitEndsPlayAfterFrameFlushingStore) {
    engine();  // registers the game's types first
    if (!type_registry().find("QuitSoon")) type_registry().add<QuitSoon, Behaviour>("QuitSoon");
    write(content / "scenes/quit.json", R"({ "scene": "QuitTest", "objects": [
        { "name": "Menu", "components": [ { "type": "QuitSoon" } ] } ] })");
    cli::PlayOptions o;
    o.content = content;
    o.save = dir / "save.db";
    o.args = {"--headless", "--frames", "300", "--scene", "QuitTest"};
    std::ostringstream out, err;
    ASSERT_EQ(cli::play(o, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("ran 3 frames of scene QuitTest (the game quit)"), std::string::npos)
        << out.str();
    Log log;
    SaveStore store = SaveStore::open_file(o.save, log);
    EXPECT_EQ(store.get_int("QuitProbe"), 7);
}

}  // namespace
}  // namespace hp::test
