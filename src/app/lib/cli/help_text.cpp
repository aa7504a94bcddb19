/*
 * Holds the help texts of the program and picks one by command name. The main, play, script and
 * store texts are written out here, while those of run, replay and content come in through the
 * included headers. In cli.cpp, run asks help_for both for a help topic and for a command given
 * with --help, and it prints the script text itself when no script is named. The texts are fixed
 * literals that nothing computes, so a changed default, range or option has to be changed in the
 * wording by hand, sometimes in more than one text.
 */
#include "app/lib/cli/help_text.hpp"

#include "app/lib/cli/content_command.hpp"
#include "app/lib/cli/run_autopilot.hpp"
#include "app/lib/replay/replay_command.hpp"

namespace hp::cli {

// Each text ends with a newline; the raw literals start after their first one.

const std::string_view kMainHelp = &R"(
haulpark: a truck-parking game, and the small engine it runs on

usage: haulpark [COMMAND] [OPTIONS]          (no command: haulpark play)
  play [--headless] [--frames N] [--scene NAME] [--level N] [--dev]
                     play, in a window where there is a display, else headless
  script [--log] FILE...
                     run scenario scripts headless; exit 0 only when every expectation held
  store list | get KEY | set KIND KEY VALUE | erase KEY | erase --all
                     look into the save, or change it
  run [--scene NAME|FILE] [--level N | --levels A-B] [--spawn K|all] [--truck N]
                     let the autopilot play the game headless and report each level
  replay FILE [--check]
                     play a recorded attempt again headless and compare its end
  content check      look through the scenes and templates for faults a level designer makes
  help [COMMAND]     this text, or one command's options with examples

options:
  --save PATH        the save file; default $XDG_DATA_HOME/haulpark/save.db,
                     else ~/.local/share/haulpark/save.db; beside it play writes
                     the engine log (save.log) and the window keeps the volume
                     and quality chosen in the settings (save.preferences)
  --content DIR      the scene and template files; default $HAULPARK_CONTENT,
                     else the game's content/ folder
  --debug-keys       turn on the developer keys: H erases the save, E adds coins
                     (off by default, because H is also the horn)
  --help, -h         the help of the command

controls:
  Up, Down (W, S)    drive and brake; Up drives backwards once R has chosen reverse
  Left, Right (A, D) steer
  Space              hand brake
  R                  switch between forward and reverse
  H                  horn, while held
  C                  next camera
  Escape             pause the level; in the menus, the exit panel
  mouse              press the on-screen buttons, pedals and steering wheel
  Z, X               tilt left and right, for tilt steering (also the pad's right stick)
  gamepad            triggers drive and brake, left stick steers, D-pad and A walk the menus
  F3                 frame counter and graph
  F4                 the developer's inspector (a window from play --dev)
  F11                full screen
  F12                screenshot, written beside the save file
  (settings, Controls: change any key or pad button)

examples:
  haulpark                                   play the game
  haulpark play --scene Yard --debug-keys    start in the driving yard, developer keys on
  haulpark play --scene Yard --dev           the driving yard with the inspector open
  haulpark play --headless --frames 600      12 seconds of game time without a window
  haulpark play --level 9                    level 9 (from 0: tile 10) of the level scene
  haulpark play --content ~/levels --save /tmp/try.db
  haulpark script --log tests/scenarios/example.hps
  haulpark replay /tmp/rec/level-0.hpr --check
  haulpark store get Coins
  haulpark store erase --all                 start again from an empty save
  haulpark store --help                      the store's commands, with examples
  haulpark run --scene Level --levels 0-4    the autopilot plays the first five levels
  haulpark run --scene Level --level 7 --spawn all --truck longest
                                             level 7 from each spawn point, longest truck
  haulpark content check --content ~/levels  every problem of a content folder, one a line
)"[1];

// The times follow from the 1/50 s frame: 300 frames are 300 / 50 = 6 seconds, and the main help's
// 600 frames are 12. Levels count from 0 and tiles from 1, so --level 4 is tile 5. Of the options
// listed, parse takes --save, --content, --debug-keys and --help for every command, while
// --headless, --frames, --scene, --level and --dev reach play as plain words in PlayOptions::args.
const std::string_view kPlayHelp = &R"(
usage: haulpark play [--headless] [--frames N] [--scene NAME] [--level N] [--save PATH]
                     [--content DIR] [--debug-keys] [--dev]
Starts the game at its start scene: the main menu giris, else the driving yard Yard, else
Demo. Where there is a display it opens a window and runs until the window is closed.
Without a display, or with --headless, it runs N frames of 1/50 s headless and stops.
The engine log goes to a file beside the save (save.db: save.log, each run appended),
and with --dev to the terminal too. The window keeps the volume and
the quality preset chosen in the settings beside the save as well (save.preferences).
  --headless         no window, even where there is a display
  --frames N         headless frames to run, 1 to 10000000 (default 300: 6 seconds)
  --scene NAME       start at the scene NAME; names keep their case (Yard, not yard)
  --level N          start in level N, counted from 0 as the save counts it ("TruckLevelID";
                     the level select's tile 1 is level 0): the save's TruckLevelID is set
                     to N and the level scene (the one with the level list, or --scene)
                     loads; N must lie within that scene's level list
  --save PATH        play with this save file
  --content DIR      take the scene and template files from DIR
  --debug-keys       H erases the save, E adds coins
  --dev              print the engine log here too, open the inspector with the window
                     (F4 shows and hides it), and show the menus' developer shortcuts
                     (unlock all levels, trucks, parts)
A window needs DISPLAY (X11) or WAYLAND_DISPLAY, and SDL_VIDEODRIVER unset or naming a
driver that shows windows (x11, wayland); with SDL_VIDEODRIVER=offscreen or dummy the game
runs headless.
examples:
  haulpark play
  haulpark play --scene Yard --debug-keys
  haulpark play --headless --frames 50 --save /tmp/try.db
  haulpark play --content ~/levels --scene Garage
  haulpark play --scene Level --dev
  haulpark play --level 4                    the fifth level, tile 5 of the level select
)"[1];

// Printed on two paths: to out as requested help, and to err straight after the complaint when
// script is given no file. The second path relies on the text starting at its usage line and
// ending with a newline. The *.hps example leaves the wildcard to the shell, since run turns each
// leftover word into exactly one path.
const std::string_view kScriptHelp = &R"(
usage: haulpark script [--log] [--content DIR] FILE...
Runs each scenario script in a fresh engine (time 0, an empty memory store, static fields
reset). One command a line, # starts a comment; README.md lists the commands. A failure
prints FILE:LINE and what was seen; the next file still runs. Exits 0 only when every
expectation of every file held.
  --log              echo the engine log while running
  --content DIR      the scenes that `load NAME` finds
examples:
  haulpark script tests/scenarios/example.hps
  haulpark script --log --content ~/levels tests/scenarios/level/*.hps
)"[1];

// Quotes need no escaping in a raw literal, but a closing parenthesis directly followed by a
// double quote would end it early, so the wording must avoid that pair. The quoted "34 HP 2024"
// example matters to the reader: without the quotes the shell would pass three words where one
// VALUE is expected. The default save path is also spelled out in the main help, so the two have
// to agree.
const std::string_view kStoreHelp = &R"(
usage: haulpark store list | get KEY | set KIND KEY VALUE | erase KEY | erase --all [--save PATH]
  list               every key with its kind and value
  get KEY            one key's kind and value; "absent" (exit 1) when it is not set
  set KIND KEY VALUE write a key (KIND: int, float or string) and save
  erase KEY          remove one key and save; a key that is not there is reported (exit 0)
  erase --all        remove every key and save
  --save PATH        the save file (default $XDG_DATA_HOME/haulpark/save.db,
                     else ~/.local/share/haulpark/save.db)
list and get only read the keys: a missing save reads as empty, they create no file and move
none, and they work beside a running game and on a read-only folder. set and erase are refused
(exit 1) while a game plays on the save, naming its process.
examples:
  haulpark store list
  haulpark store get Coins
  haulpark store set int Coins 5000
  haulpark store set string username "34 HP 2024" --save /tmp/try.db
  haulpark store erase TruckLevelID
  haulpark store erase --all --save /tmp/try.db
)"[1];

// Matches the name exactly, case included, so Play finds nothing where play does. A new command
// needs a line here as well as a branch in run: without this one, its --help would find no text
// and control would go on to the dispatch, starting the command instead of explaining it. The
// texts defined above are views of string literals, so they stay valid for the whole life of the
// program.
std::optional<std::string_view> help_for(std::string_view command) {
    // The empty name comes from haulpark help and from haulpark --help, where no topic was given;
    // "help" itself comes from haulpark help help.
    if (command.empty() || command == "help") return kMainHelp;
    if (command == "play") return kPlayHelp;
    if (command == "script") return kScriptHelp;
    if (command == "store") return kStoreHelp;
    if (command == "run") return kRunHelp;
    if (command == "replay") return kReplayHelp;
    // Defined in content_command.cpp, which also prints it when its own words are wrong, so both
    // paths show the same text.
    if (command == "content") return kContentHelp;
    // The two callers in run treat this differently: a help topic gets its own complaint and exit
    // 2, while a command with --help goes on to the general unknown command message.
    return std::nullopt;
}

}  // namespace hp::cli
