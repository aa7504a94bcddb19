#include "app/lib/cli/run_autopilot.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <vector>

#include "app/lib/autopilot/autopilot.hpp"
#include "app/lib/autopilot/level_drive.hpp"
#include "app/lib/autopilot/menu_walker.hpp"
#include "app/lib/cli/attempt_result.hpp"
#include "app/lib/cli/level_count.hpp"
#include "app/lib/cli/level_spawns.hpp"
#include "app/lib/cli/run_progress.hpp"
#include "app/lib/cli/save_at_exit.hpp"
#include "app/lib/replay/attempt_state.hpp"
#include "app/lib/replay/recorder.hpp"
#include "app/lib/replay/replay_file.hpp"
#include "content/content_index.hpp"
#include "content/engine_setup.hpp"
#include "garage/spawn_choice.hpp"
#include "level/kargo.hpp"
#include "level/parking_manager.hpp"
#include "level/time_trial.hpp"
#include "platform/engine/app.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/save_hold.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/ownership.hpp"

namespace hp::cli {

const std::string_view kRunHelp = &R"(
usage: haulpark run [--scene NAME|FILE] [--level N | --levels A-B] [--spawn K|all]
                   [--truck N|shortest|longest] [--seed N] [--trace FILE] [--save PATH]
                   [--record DIR] [--content DIR]
The autopilot plays the game headless. Without --scene it starts at the main menu "giris",
presses its way through the level select into level A (default 0) as a player would, and
after each win presses the success panel's continue into the next level, up to B. With
--scene it loads that level scene at each level directly. For each level it reads the
parking place and obstacles, plans a
drive for the truck (forward and reverse, on its turning circle), drives it on the real
physics, holds it in the place, and prints a line per level: the result, stars, time left,
collisions and coins. It exits 1 when a level is not won, or when --save was given and a
change did not reach the save.
  --scene NAME|FILE  play this level scene directly (a scene name, or a scene file)
  --level N          the level to play ("TruckLevelID"; default 0)
  --levels A-B       play levels A to B, one after the other
  --spawn K          the truck starts at spawn point K of each level (counted from 0), not at a
                     random one; "all" (with --scene) plays each level from each of its points
  --truck N          buy and select truck N (counted from 0) before the first level; "shortest"
                     or "longest" picks the truck by its hull length
  --seed N           the random seed (spawn points, start bonus)
  --trace FILE       write the road of each attempt, one line per frame
  --record DIR       write a recording of each attempt into DIR (with --scene), for
                     `haulpark replay`
  --save PATH        play with this save file (default: a fresh store in memory)
examples:
  haulpark run --levels 0-29
  haulpark run --scene tests/scenes/autopilot/reverse_bay.json
  haulpark run --scene Level --levels 0-4 --trace /tmp/road.csv
  haulpark run --scene Level --level 3 --seed 7 --save /tmp/try.db --content ~/levels
  haulpark run --scene Level --levels 10-14 --spawn all --truck longest
  haulpark run --scene Level --levels 0-1 --record /tmp/rec
)"[1];

namespace {

constexpr double kDt = 0.02;
constexpr int kSettleFrames = 10;
constexpr const char* kStartScene = "giris";

// The text must be used up to its end: "12" gives 12, while "12a" and an empty text give nullopt.
// A minus sign is accepted here, so callers test the range themselves.
std::optional<long long> whole(std::string_view s) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

struct Attempt {
    bool won = false;
    std::string result;
    std::optional<autopilot::Difficulty> difficulty;
    int coins_before = 0;  // the store's coins as the drive began
};

// ", difficulty D" (one decimal) where the drive was planned, else nothing.
std::string difficulty_text(const Attempt& a) {
    if (!a.difficulty) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, ", difficulty %.1f", a.difficulty->total());
    return buf;
}

// Drives the level that is loaded and settled until it is won or lost.
Attempt drive_level(Engine& engine, int level, std::ostream& out, std::ofstream* trace) {
    SaveStore& store = save_store(engine);
    const int coins_before = store.get_int(keys::kCoins);
    // The level starts for its progress lines when the pilot takes it over, once it settled.
    RunProgress progress(level, engine.time());
    const autopilot::DriveEnd end =
        autopilot::drive_to_win(engine, kDt, [&](const autopilot::Autopilot& pilot) {
            // The judge of the level shown: a level scene holds one per level, all but one hidden.
            const ParkingManager* judge = ParkingManager::instance.get();
            if (trace && *trace) {
                const autopilot::Pose2 r = pilot.rear();
                const auto& c = pilot.last_command();
                *trace << level << ',' << engine.frame_count() << ',' << engine.time() << ',' << r.x
                       << ',' << r.z << ',' << r.h << ',' << pilot.speed() << ',' << c.throttle
                       << ',' << c.steer << ',' << c.hand_brake << ','
                       << pilot.tracker().remaining();
                if (judge)
                    *trace << ',' << judge->t0 << judge->t1 << judge->t2 << judge->t3
                           << judge->tFront << judge->tBack << ',' << judge->CollisionCount;
                *trace << '\n';
            }
            if (auto line = progress.line_at(engine.time(), pilot.tracker().remaining()))
                out << *line << "\n";
        });
    if (end.difficulty)
        out << "  level " << level << ": difficulty " << autopilot::breakdown(*end.difficulty)
            << "\n";
    const ParkingManager* judge = ParkingManager::instance.get();
    if (!end.won || !judge) return {false, end.result, end.difficulty, coins_before};
    return {true, won_text(engine, level, coins_before), end.difficulty, coins_before};
}

// The level scene by name, at level `level`.
Attempt play_level(Engine& engine, const std::string& scene, int level, std::ostream& out,
                   std::ofstream* trace, replay::Recorder* recorder,
                   const std::optional<std::filesystem::path>& scene_file) {
    save_store(engine).set_int(keys::kTruckLevelID, level);
    // The attempt's recording starts here: the store holds the level, the load is still to come.
    if (recorder)
        recorder->begin(replay::capture_start(
            engine, scene, scene_file ? std::filesystem::absolute(*scene_file).string() : "",
            level));
    engine.load_scene(scene);
    // The first frames settle the level: the chase camera reloads the scene
    // once on a first start, and the truck comes to rest on its wheels.
    autopilot::MenuWalker(engine).settle(kSettleFrames);
    return drive_level(engine, level, out, trace);
}

// From the main menu through the level select into level `first`, as a
// player would. Empty when it got there; else what stopped it.
std::optional<std::string> walk_to_level(Engine& engine, int first, std::ostream& out) {
    autopilot::MenuWalker walker(engine);
    if (!engine.has_scene(kStartScene)) return std::string("no start scene \"giris\"");
    engine.load_scene(kStartScene);
    walker.settle(kSettleFrames);
    SaveStore& store = save_store(engine);
    if (first > 0 && store.get_int(keys::kTruckLevelNum) < first + 1) {
        // Levels before the first one asked for count as won before, which
        // opens the first one's tile (the count of open tiles is one more
        // than the levels won).
        store.set_int(keys::kTruckLevelNum, first + 1);
        out << "levels 0 to " << first - 1 << " taken as won (TruckLevelNum " << first + 1 << ")\n";
        engine.load_scene(kStartScene);
        walker.settle(kSettleFrames);
    }
    const std::string pick = "LevelSelect.SelectLevel(" + std::to_string(first) + ")";
    for (int hop = 0; hop < 6; ++hop) {
        if (engine.find_object_of_type<ParkingManager>()) return std::nullopt;
        if (walker.press(pick)) {
            if (!walker.press("LevelSelect.SelectLevelNow") && !walker.press("MainMenu.LoadLevel("))
                return "picked level " + std::to_string(first) + " but found no way to play it";
            walker.settle(kSettleFrames);
            continue;
        }
        // Not on this screen: go on to a scene the menus lead to, away from
        // the garage and the shop.
        if (!walker.press_scene_load({"Garage", "Shop"}))
            return "found no level select in " + engine.active_scene_name();
        walker.settle(kSettleFrames);
    }
    if (engine.find_object_of_type<ParkingManager>()) return std::nullopt;
    return std::string("the menus did not lead to a level");
}

// The document of the level scene that a run plays: the scene asked for, or
// the content's level scene for a run through the menus. Null when there is
// none to read (a scene name that no content file registers).
std::shared_ptr<const SceneDoc> level_scene_doc(Engine& engine,
                                                const std::filesystem::path& content,
                                                const std::string& scene,
                                                const std::optional<std::filesystem::path>& file) {
    PrefabLibrary& library = engine.service<PrefabLibrary>();
    if (file) return checked_scene(library, *file);
    const std::optional<std::string> name =
        scene.empty() ? content_level_scene(library, content) : scene;
    if (!name) return nullptr;
    std::optional<std::filesystem::path> found;
    // A content scene: the last file registered under the name is the one loaded.
    for (const ContentScene& s : index_content(content).scenes)
        if (s.name == *name) found = s.file;
    return found ? checked_scene(library, *found) : nullptr;
}

// What --spawn and --truck ask for, as given.
struct SpawnArg {
    bool all = false;
    std::size_t index = 0;
};
struct TruckArg {
    enum class Pick { Index, Shortest, Longest } pick = Pick::Index;
    int index = 0;
};

// The spawn points a level is played from, one after the other.
std::vector<std::optional<std::size_t>> spawns_of(const std::optional<SpawnArg>& arg,
                                                  const std::optional<SpawnerDoc>& spawner) {
    if (!arg) return {std::nullopt};
    if (!arg->all) return {arg->index};
    std::vector<std::optional<std::size_t>> all;
    for (std::size_t k = 0; spawner && k < spawner->spawn_points; ++k) all.emplace_back(k);
    if (all.empty()) all.emplace_back(std::nullopt);  // a spawner with no points fails its drive
    return all;
}

// The options of a run, as given.
struct RunArgs {
    std::string scene;
    std::optional<std::filesystem::path> trace_file;
    std::optional<std::filesystem::path> record_dir;
    long long first = 0, last = 0;
    std::optional<long long> seed;
    std::optional<SpawnArg> spawn;
    std::optional<TruckArg> truck;
};

// The options; none (with the reason written) when one is refused.
std::optional<RunArgs> parse_run_args(std::span<const std::string> args, std::ostream& err) {
    RunArgs r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool has_value = i + 1 < args.size();
        if (a == "--scene" && has_value) {
            r.scene = args[++i];
        } else if (a == "--trace" && has_value) {
            r.trace_file = args[++i];
        } else if (a == "--record" && has_value) {
            r.record_dir = args[++i];
        } else if ((a == "--level" || a == "--seed") && has_value) {
            auto v = whole(args[++i]);
            if (!v || *v < 0) {
                err << "run: " << a << " needs a whole number of 0 or more, not \"" << args[i]
                    << "\"\n";
                return std::nullopt;
            }
            if (a == "--seed")
                r.seed = *v;
            else
                r.first = r.last = *v;
        } else if ((a == "--spawn" || a == "--truck") && has_value) {
            const std::string& v = args[++i];
            const auto n = whole(v);
            if (a == "--spawn" && (v == "all" || (n && *n >= 0))) {
                r.spawn =
                    v == "all" ? SpawnArg{true, 0} : SpawnArg{false, static_cast<std::size_t>(*n)};
            } else if (a == "--truck" &&
                       (v == "shortest" || v == "longest" || (n && *n >= 0 && *n <= 1000000))) {
                r.truck = v == "shortest"  ? TruckArg{TruckArg::Pick::Shortest, 0}
                          : v == "longest" ? TruckArg{TruckArg::Pick::Longest, 0}
                                           : TruckArg{TruckArg::Pick::Index, static_cast<int>(*n)};
            } else {
                err << "run: " << a << " needs a whole number of 0 or more or "
                    << (a == "--spawn" ? "\"all\"" : "\"shortest\" or \"longest\"") << ", not \""
                    << v << "\"\n";
                return std::nullopt;
            }
        } else if (a == "--levels" && has_value) {
            const std::string& range = args[++i];
            auto dash = range.find('-');
            auto lo = whole(std::string_view(range).substr(0, dash));
            auto hi =
                dash == std::string::npos ? lo : whole(std::string_view(range).substr(dash + 1));
            if (!lo || !hi || *lo < 0 || *hi < *lo) {
                err << "run: --levels needs a range such as 0-4, not \"" << range << "\"\n";
                return std::nullopt;
            }
            r.first = *lo;
            r.last = *hi;
        } else {
            const bool known = a == "--scene" || a == "--trace" || a == "--level" ||
                               a == "--levels" || a == "--seed" || a == "--spawn" ||
                               a == "--truck" || a == "--record";
            err << "run: " << (known ? a + " needs a value" : "unknown option \"" + a + "\"")
                << "\n"
                << kRunHelp;
            return std::nullopt;
        }
    }
    return r;
}

// The levels' truck spawners, read from their files for --spawn and --truck
// (`where` names their scene); false (with the reason written) when one of
// them cannot take the option.
bool read_spawners(Engine& engine, const RunOptions& o, const RunArgs& r, const std::string& scene,
                   const std::optional<std::filesystem::path>& scene_file,
                   std::vector<std::optional<SpawnerDoc>>& spawners, std::string& where,
                   std::ostream& err) {
    const long long first = r.first, last = r.last;
    if (!r.spawn && !r.truck) return true;
    if (r.spawn && r.spawn->all && scene.empty()) {
        err << "run: --spawn all plays each level directly: give --scene too (the game's "
               "level scene is \"Level\")\n";
        return false;
    }
    std::shared_ptr<const SceneDoc> doc;
    try {
        doc = level_scene_doc(engine, o.content, scene, scene_file);
    } catch (const SceneError& e) {
        err << "run: cannot read the level scene: " << e.what() << "\n";
        return false;
    }
    where = doc ? " of scene " + doc->scene : std::string();
    for (long long level = first; level <= last; ++level) {
        spawners.push_back(doc ? level_spawner(*doc, level) : std::nullopt);
        const auto& spawner = spawners.back();
        const std::string name = "level " + std::to_string(level) + where;
        if (!spawner) {
            err << "run: " << name << " has no truck spawner (VehicleLoader) for "
                << (r.spawn ? "--spawn" : "--truck") << " to set\n";
            return false;
        }
        if (r.spawn && !r.spawn->all && r.spawn->index >= spawner->spawn_points) {
            err << "run: --spawn " << r.spawn->index << " is past the end: " << name << " has "
                << spawner->spawn_points << " spawn point"
                << (spawner->spawn_points == 1 ? "" : "s");
            if (spawner->spawn_points > 0) err << " (0 to " << spawner->spawn_points - 1 << ")";
            err << "\n";
            return false;
        }
    }
    return true;
}

// The truck --truck names (by index, or the shortest or longest hull); false
// (with the reason written) when there is none such.
bool choose_truck(Engine& engine, const RunArgs& r, const SpawnerDoc& spawner,
                  const std::string& where, std::optional<int>& truck, std::ostream& out,
                  std::ostream& err) {
    const long long first = r.first;
    if (r.truck->pick == TruckArg::Pick::Index) {
        if (r.truck->index >= static_cast<int>(spawner.trucks.size())) {
            err << "run: truck " << r.truck->index << " is not in the truck list of level " << first
                << where << " (" << spawner.trucks.size() << " trucks)\n";
            return false;
        }
        truck = r.truck->index;
    } else {
        std::optional<TruckEnds> ends;
        try {
            ends = truck_ends(engine.service<PrefabLibrary>(), spawner);
        } catch (const std::exception& e) {
            err << "run: cannot read the trucks of level " << first << where << ": " << e.what()
                << "\n";
            return false;
        }
        if (!ends) {
            err << "run: no truck of level " << first << where
                << " has a hull (a solid box beside its drive controller)\n";
            return false;
        }
        const bool shortest = r.truck->pick == TruckArg::Pick::Shortest;
        truck = shortest ? ends->shortest : ends->longest;
        char length[32];
        std::snprintf(length, sizeof length, "%.2f",
                      shortest ? ends->shortest_length : ends->longest_length);
        out << "truck " << *truck << " is the " << (shortest ? "shortest" : "longest") << " (hull "
            << length << " m long)\n";
    }
    return true;
}

// The trace file (its header written) and the recordings' folder, made
// ready before the save is touched; false (with the reason written) when one
// cannot be.
bool open_outputs(const RunArgs& r, const std::string& scene, std::ofstream& trace,
                  std::ostream& err) {
    if (r.trace_file) {
        trace.open(*r.trace_file);
        if (!trace) {
            err << "run: cannot write the trace " << r.trace_file->string() << "\n";
            return false;
        }
        trace << "level,frame,time,x,z,heading,speed,throttle,steer,hand_brake,to_go,flags,"
                 "collisions\n";
    }
    if (r.record_dir) {
        if (scene.empty()) {
            err << "run: --record records levels played directly: give --scene too (the game's "
                   "level scene is \"Level\")\n";
            return false;
        }
        std::error_code ec;
        std::filesystem::create_directories(*r.record_dir, ec);
        if (!std::filesystem::is_directory(*r.record_dir, ec)) {
            err << "run: cannot write recordings into " << r.record_dir->string() << "\n";
            return false;
        }
    }
    return true;
}

// What the result lines add for the options given.
std::string result_tail(const std::optional<int>& truck, std::optional<std::size_t> spawn) {
    std::string t;
    if (truck) t += ", truck " + std::to_string(*truck);
    if (spawn) t += ", spawn " + std::to_string(*spawn);
    return t;
}

// The whole game: the menus, then each level and its continue. The number of
// levels lost, or -1 when the menus did not lead to the first level.
int play_through_menus(Engine& engine, const RunArgs& r, const std::optional<int>& truck,
                       std::ofstream* road, std::ostream& out, std::ostream& err) {
    const long long first = r.first, last = r.last;
    int lost = 0;
    // The whole game: the menus, then each level and its continue.
    std::optional<std::string> stop;
    try {
        stop = walk_to_level(engine, static_cast<int>(first), out);
    } catch (const SceneError& e) {
        stop = std::string("a scene did not load: ") + e.what();
    }
    if (stop) {
        err << "run: " << *stop << "\n";
        return -1;
    }
    autopilot::MenuWalker walker(engine);
    for (long long level = first; level <= last; ++level) {
        const int shown = save_store(engine).get_int(keys::kTruckLevelID);
        Attempt a = shown == level
                        ? drive_level(engine, static_cast<int>(level), out, road)
                        : Attempt{false, "level " + std::to_string(shown) + " was shown instead",
                                  std::nullopt};
        out << "level " << level << " (" << engine.active_scene_name() << "): " << a.result
            << result_tail(truck, r.spawn ? std::optional(r.spawn->index) : std::nullopt)
            << difficulty_text(a) << "\n";
        if (!a.won) {
            ++lost;
            break;
        }
        if (level < last) {
            if (!walker.press("Success.Continue")) {
                err << "run: no continue control after level " << level << "\n";
                ++lost;
                break;
            }
            walker.settle(kSettleFrames);
        }
    }
    return lost;
}

// Each level loaded directly, from each spawn point asked for; its recording
// written when one is made. Counts the drives and the ones lost.
void play_scenes(Engine& engine, const RunArgs& r, const std::string& scene,
                 const std::optional<std::filesystem::path>& scene_file,
                 const std::vector<std::optional<SpawnerDoc>>& spawners,
                 const std::optional<int>& truck, replay::Recorder* recorder, std::ofstream* road,
                 int& drives, int& lost, std::ostream& out, std::ostream& err) {
    const long long first = r.first, last = r.last;
    for (long long level = first; level <= last; ++level) {
        const auto& spawner =
            spawners.empty() ? std::nullopt : spawners[static_cast<std::size_t>(level - first)];
        for (const std::optional<std::size_t> spawn : spawns_of(r.spawn, spawner)) {
            if (spawn) engine.service<SpawnChoice>().index = *spawn;
            Attempt a;
            try {
                a = play_level(engine, scene, static_cast<int>(level), out, road, recorder,
                               scene_file);
            } catch (const SceneError& e) {
                a = {false, std::string("the scene did not load: ") + e.what(), std::nullopt};
            }
            out << "level " << level << " (" << scene << "): " << a.result
                << result_tail(truck, spawn) << difficulty_text(a) << "\n";
            if (recorder && recorder->recording()) {
                // What a replay reads from the game alone: the outcome and the state's check
                // sum.
                const replay::Recording recording = recorder->finish(
                    {attempt_outcome(engine, static_cast<int>(level), a.coins_before),
                     replay::state_checksum(engine)});
                const std::filesystem::path file =
                    *r.record_dir / ("level-" + std::to_string(level) +
                                     (spawn ? "-spawn-" + std::to_string(*spawn) : "") + ".hpr");
                std::string problem;
                if (replay::write_recording(file, recording, problem))
                    out << "  level " << level << ": recorded " << file.string() << "\n";
                else
                    err << "run: " << problem << "\n";
            }
            ++drives;
            if (!a.won) ++lost;
        }
    }
}

}  // namespace

int run_autopilot(const RunOptions& o, std::span<const std::string> args, std::ostream& out,
                  std::ostream& err) {
    const std::optional<RunArgs> parsed = parse_run_args(args, err);
    if (!parsed) return 2;
    const RunArgs& r = *parsed;
    const long long first = r.first, last = r.last;
    const auto& scene_arg = r.scene;
    const auto& record_dir = r.record_dir;
    const auto& spawn_arg = r.spawn;
    // Declared before the engine, so that the engine's last save happens while it is held.
    std::optional<SaveHold> hold;
    EngineSetup setup;
    setup.content_dir = o.content;
    setup.scripted = true;  // a fixed device clock: runs repeat exactly
    auto engine = make_engine(setup);
    // Every option is checked before the save is opened, so that a refused
    // run neither creates nor changes it.
    std::string scene = scene_arg;
    std::optional<std::filesystem::path> scene_file;
    if (!scene.empty() && !engine->has_scene(scene_arg)) {
        try {
            scene = register_scene_file(*engine, scene_arg);
            scene_file = scene_arg;
        } catch (const std::exception& e) {
            err << "run: no scene " << scene_arg << ": " << e.what() << "\n";
            return 2;
        }
    }
    if (auto problem = level_problem(*engine, o.content, scene, scene_file, last)) {
        err << "run: " << *problem << "\n";
        return 2;
    }
    // The levels' truck spawners, read from their files for --spawn and --truck.
    std::vector<std::optional<SpawnerDoc>> spawners;
    std::string where;
    if (!read_spawners(*engine, o, r, scene, scene_file, spawners, where, err)) return 2;
    std::optional<int> truck;
    if (r.truck && !choose_truck(*engine, r, *spawners.front(), where, truck, out, err)) return 2;
    std::ofstream trace;
    if (!open_outputs(r, scene, trace, err)) return 2;
    replay::Recorder* recorder =
        record_dir ? &engine->install_service(std::make_unique<replay::Recorder>(*engine))
                   : nullptr;
    if (o.save) {
        auto taken = SaveHold::take(*o.save, "haulpark run");
        if (!taken.hold) {
            err << "run: " << taken.refusal << "; one game at a time can use a save\n";
            return 1;
        }
        hold = std::move(taken.hold);
        engine->service<StoreService>().replace(SaveStore::open_file(*o.save, engine->log()));
    }
    if (r.seed) engine->random().set_seed(static_cast<std::uint64_t>(*r.seed));
    if (truck) {
        // Bought and chosen, as the garage's buy and select leave the store.
        SaveStore& store = save_store(*engine);
        set_owned(store, keys::truck(*truck));
        store.set_int(keys::kTruckID, *truck);
    }
    if (spawn_arg && !spawn_arg->all) engine->service<SpawnChoice>().index = spawn_arg->index;
    // Past this point the run may have changed the save: a change that did not
    // reach it fails the run whatever else happened.
    const auto finish = [&](int code) {
        return o.save && !saved_at_exit(*engine, *o.save, "run", err) ? 1 : code;
    };
    int lost = 0;
    int drives = 0;
    std::ofstream* road = r.trace_file ? &trace : nullptr;
    if (scene.empty()) {
        lost = play_through_menus(*engine, r, truck, road, out, err);
        if (lost < 0) return finish(1);
    } else {
        play_scenes(*engine, r, scene, scene_file, spawners, truck, recorder, road, drives, lost,
                    out, err);
    }
    if (spawn_arg && spawn_arg->all)
        out << (drives - lost) << " of " << drives << " drives won (every spawn point)\n";
    else
        out << (last - first + 1 - lost) << " of " << (last - first + 1) << " levels won\n";
    return finish(lost ? 1 : 0);
}

}  // namespace hp::cli
