/*
 * Plays a recording on a fresh engine and reports what came of it. run_replay reads the arguments
 * and the file, builds the engine, makes sure it knows the recorded scene and hands both to
 * play_back, which restores the start, loads the scene and feeds in the frames in order. Results
 * go to out and complaints to err. The exit code is 2 for a wrong command line, 1 for a failure
 * or, with --check, a mismatch, and 0 otherwise.
 */
#include "app/lib/replay/replay_command.hpp"

#include <ostream>

#include "app/lib/cli/attempt_result.hpp"
#include "app/lib/replay/attempt_state.hpp"
#include "app/lib/replay/replay_file.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::cli {

// The raw string opens with a newline so that its text can start on a line of its own; pointing at
// element 1 skips it.
const std::string_view kReplayHelp = &R"(
usage: haulpark replay FILE [--check] [--content DIR]
Plays a recorded attempt (one that `haulpark run --record DIR` wrote) again headless, from
the state it started in, with the frame durations and input it recorded, and prints the
attempt's result line and the check sum of the poses and state at its end. It exits 1 when
the file cannot be read (damaged or truncated: the message says where it stopped).
  --check            compare the result and the check sum with those the recording stored,
                     and exit 1 when either differs (a recording made by another build says so)
examples:
  haulpark run --scene Level --levels 0-1 --record /tmp/rec
  haulpark replay /tmp/rec/level-0.hpr --check
  haulpark replay /tmp/rec/level-1.hpr --content ~/levels
)"[1];

namespace {

struct Replayed {
    std::string result;
    std::uint64_t checksum = 0;
};

// The start is restored before the scene is loaded, so the load already meets the recorded store,
// generator and clocks.
Replayed play_back(Engine& engine, const replay::Recording& rec) {
    replay::restore_start(engine, rec.start);
    engine.load_scene(rec.start.scene);
    // The coins as the pilot took the truck over: the level's pay-out counts from there.
    int coins_before = save_store(engine).get_int(keys::kCoins);
    // A frame's events go in before the frame runs, in the order they were noted. A frame without
    // events still has to run, because its duration moves the engine on.
    for (const replay::ReplayFrame& frame : rec.frames) {
        for (const replay::ReplayEvent& event : frame.events) {
            if (std::holds_alternative<replay::TakeOver>(event))
                coins_before = save_store(engine).get_int(keys::kCoins);
            replay::apply_input(engine, event);
        }
        engine.frame(frame.dt);
    }
    // A braced list is evaluated left to right, so the outcome is worked out before the check sum
    // is taken.
    return {attempt_outcome(engine, rec.start.level, coins_before), replay::state_checksum(engine)};
}

}  // namespace

int run_replay(const std::filesystem::path& content, std::span<const std::string> args,
               std::ostream& out, std::ostream& err) {
    std::optional<std::filesystem::path> file;
    bool check = false;
    for (const std::string& a : args) {
        if (a == "--check") {
            check = true;
        } else if (a == "--headless") {
            // Replays run headless; the window replay is still to come.
        } else if (!a.starts_with("--") && !file) {
            // The first word without leading dashes is the file; a second one falls through to the
            // error below.
            file = a;
        } else {
            err << "replay: "
                << (a.starts_with("--") ? "unknown option \"" + a + "\"" : "one file at a time")
                << "\n"
                << kReplayHelp;
            return 2;
        }
    }
    if (!file) {
        err << "replay: name the recording to play\n" << kReplayHelp;
        return 2;
    }
    const replay::Decoded decoded = replay::read_recording(*file);
    if (!decoded.recording) {
        err << "replay: " << decoded.error << "\n";
        return 1;
    }
    // This refers into decoded, which therefore has to live until the last use of rec.
    const replay::Recording& rec = *decoded.recording;
    EngineSetup setup;
    setup.content_dir = content;
    setup.scripted = true;  // the fixed device clock the recording was made with
    auto engine = make_engine(setup);
    Replayed replayed;
    try {
        // The recorded scene file is read just when the engine lacks the scene, so a scene it
        // already has wins over the path. The registered name must equal the recorded one, because
        // play_back loads by that name.
        if (!rec.start.scene_file.empty() && !engine->has_scene(rec.start.scene)) {
            const std::string name = register_scene_file(*engine, rec.start.scene_file);
            if (name != rec.start.scene) {
                err << "replay: " << rec.start.scene_file << " holds scene " << name
                    << ", the recording played " << rec.start.scene << "\n";
                return 1;
            }
        }
        if (!engine->has_scene(rec.start.scene)) {
            err << "replay: no scene " << rec.start.scene << " in " << content.string() << "\n";
            return 1;
        }
        replayed = play_back(*engine, rec);
    } catch (const std::exception& e) {
        err << "replay: the replay stopped: " << e.what() << "\n";
        return 1;
    }
    out << "level " << rec.start.level << " (" << rec.start.scene << "): " << replayed.result
        << "\n";
    out << "checksum " << replay::checksum_text(replayed.checksum) << " after " << rec.frames.size()
        << " frames\n";
    // Without --check, a replay that ran to its end exits 0 whatever the recording stored as its
    // end.
    if (!check) return 0;
    const bool same = replayed.result == rec.end.result && replayed.checksum == rec.end.checksum;
    const std::string here = replay::build_identity();
    // Another build is a warning and no failure: if result and check sum still agree, the exit
    // code stays 0.
    if (rec.start.build != here)
        err << "replay: recorded by another build (" << rec.start.build << "; this is " << here
            << "), so the replay may differ\n";
    if (same) {
        out << "replay matches the recording\n";
        return 0;
    }
    if (replayed.result != rec.end.result)
        err << "replay: the result differs: recorded \"" << rec.end.result << "\", replayed \""
            << replayed.result << "\"\n";
    if (replayed.checksum != rec.end.checksum)
        err << "replay: the checksum differs: recorded " << replay::checksum_text(rec.end.checksum)
            << ", replayed " << replay::checksum_text(replayed.checksum) << "\n";
    return 1;
}

}  // namespace hp::cli
