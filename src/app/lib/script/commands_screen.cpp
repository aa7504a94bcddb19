// The player's view of the screen: pressing a button by its caption through
// the pointer routing, finding a text on the screen, and letting the
// autopilot drive a level to its win.
#include "app/lib/script/commands_screen.hpp"

#include <algorithm>
#include <cmath>

#include "app/lib/autopilot/level_drive.hpp"
#include "app/lib/script/words.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_reach.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::script {

// Repeats the declaration in expect_services.hpp, which this file does not include. It must keep
// the same signature and stay outside the unnamed namespace, or it would declare a different
// function and the link would fail.
void record_check(Session& s, bool ok, const std::string& what, const std::string& expected,
                  const std::string& seen);

namespace {

std::string quoted(const std::string& t) {
    return "\"" + t + "\"";
}

// Rounds to whole pixels for messages only; the click itself uses the unrounded point.
std::string at(Vec2 p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

// The captions of the buttons a click reaches now, in reading order, for a
// message: "Play", "Garage", ...
std::string reachable_captions(const Engine& e) {
    std::string out;
    for (GameObject* b : buttons_in_reading_order(e)) {
        // Covered buttons are left out here, since this list tells the script's author which
        // captions would work instead.
        if (!reach_of(e, *b).reached) continue;
        for (const std::string& c : captions_of(*b)) {
            std::string q = quoted(c);
            // Lists a caption once even when several buttons show it. The search includes the
            // quotes, so "Play" is not mistaken for a part of "Play again".
            if (out.find(q) != std::string::npos) continue;
            out += (out.empty() ? "" : ", ") + q;
        }
    }
    return out.empty() ? "none" : out;
}

// Finds the buttons reading the caption, keeps those a click would really reach, picks one and
// clicks at its centre through the pointer. Each way of not ending with exactly one button throws,
// which stops the script.
void cmd_press(Session& s, const Line& l) {
    need(l, 2, 3, "press \"CAPTION\" [N]");
    const std::string& caption = l.words[1];
    // 0 stands for no N given; a written N below 1 is refused, so the two cannot be confused.
    long long pick = 0;
    if (l.words.size() == 3) {
        pick = integer(l.words[2], "press N");
        if (pick < 1) throw ScriptError("press: N counts from 1, got " + l.words[2]);
    }
    Engine& e = s.e();
    std::vector<std::pair<GameObject*, Reach>> reached;
    // One clause for each button that has the caption but is blocked. It is used only when no
    // button is left, to tell "not there" from "there but covered".
    std::string covered;
    // N counts only the buttons that end up in `reached`, in reading order: if the first of three
    // is covered, N = 1 means the second.
    for (GameObject* b : buttons_reading(e, caption)) {
        Reach r = reach_of(e, *b);
        if (r.reached)
            reached.emplace_back(b, r);
        else
            covered += "; " + b->path() + " reads it, but a click at its centre " + at(r.centre) +
                       " reaches " + r.instead;
    }
    const std::string what = "press " + quoted(caption);
    if (reached.empty())
        throw ScriptError(what + ": no button a click reaches reads " + quoted(caption) +
                          " (buttons a click reaches: " + reachable_captions(e) + ")" + covered);
    // Without N, two or more matches are an error rather than a silent choice of the first, so a
    // script does not change its target when a second such button appears.
    if (pick == 0 && reached.size() > 1) {
        std::string list;
        for (const auto& [b, r] : reached)
            list += (list.empty() ? "" : ", ") + b->path() + at(r.centre);
        throw ScriptError(what + ": " + std::to_string(reached.size()) + " buttons read it: " +
                          list + "; add N to pick one (1 is the first in reading order)");
    }
    // Compared as long long, before the cast to an index below, so a very large N is caught here
    // instead of being cut down.
    if (pick > static_cast<long long>(reached.size()))
        throw ScriptError(what + " " + l.words[2] + ": only " + std::to_string(reached.size()) +
                          " button" + (reached.size() == 1 ? "" : "s") +
                          " a click reaches read it");
    // Turns the count from 1 into an index: N = 2 takes element 1, and no N takes element 0, the
    // only one left after the checks above.
    const Reach& r = reached[static_cast<std::size_t>(pick == 0 ? 0 : pick - 1)].second;
    // As `pointer down X Y`, `pointer up X Y`, `frames 1`: both reach the
    // routing at the next frame, which then runs, so the click has landed.
    click_at(e.service<Input>(), r.centre);
    step_frames(s, 1);
}

// The texts drawn inside the screen: active, enabled, not empty, their whole
// rectangle on the screen.
std::vector<const Text*> texts_on_screen(const Engine& e) {
    // Plain pointers into the engine's objects, so use them before the next frame or scene load
    // can destroy any of these.
    std::vector<const Text*> out;
    const Rect screen = screen_area(e);
    for (const GameObject* o : e.all_objects()) {
        if (!o->active_in_hierarchy()) continue;
        const RectTransform* rt = layout_of(*o);
        if (!rt || !rt->enabled()) continue;
        const Rect r = screen_rect(*rt);
        // For an upright rectangle it is enough to test two opposite corners: if both are on the
        // screen, so is the rest. A text partly over the edge is left out.
        const bool inside =
            screen.contains({r.x, r.y}) && screen.contains({r.x + r.width, r.y + r.height});
        if (!inside) continue;
        for (const Text* t : o->get_components<Text>())
            if (t->enabled() && !t->text.empty()) out.push_back(t);
    }
    return out;
}

// Shared by both forms; `want` says whether the text should be there. The result goes to
// `record_check` and not into a ScriptError; only a malformed line throws here.
void expect_on_screen(Session& s, const Line& l, bool want) {
    need(l, 3, 3, want ? "expect on-screen \"TEXT\"" : "expect off-screen \"TEXT\"");
    const std::string& text = l.words[2];
    auto shown = texts_on_screen(s.e());
    const Text* match = nullptr;
    // Compares the whole text, case included, and keeps the first match, whose path the off-screen
    // message names.
    for (const Text* t : shown)
        if (t->text == text) match = match ? match : t;
    const std::string what = (want ? "on-screen " : "off-screen ") + quoted(text);
    if (want) {
        std::string seen;
        int listed = 0;
        for (const Text* t : shown) {
            // Keeps the message short: with 15 texts on the screen, 12 are quoted and the 13th
            // turn adds ", ..." and ends the loop.
            if (++listed > 12) {
                seen += ", ...";
                break;
            }
            seen += (seen.empty() ? "" : ", ") + quoted(t->text);
        }
        record_check(s, match != nullptr, what, "a text on the screen showing it",
                     seen.empty() ? "no text on the screen" : "only " + seen);
    } else {
        record_check(s, match == nullptr, what, "no text on the screen showing it",
                     match ? match->game_object().path() + " shows it" : "");
    }
}

// Settles the level first, then drives it, both with the session's frame time `dt`. A drive that
// ends without a win throws with the drive's own reason, so later lines of the script do not run.
void cmd_autopilot(Session& s, const Line& l) {
    need(l, 1, 1, "autopilot");
    autopilot::settle_level(s.e(), s.dt);
    autopilot::DriveEnd end = autopilot::drive_to_win(s.e(), s.dt);
    if (!end.won) throw ScriptError("autopilot: " + end.result);
}

}  // namespace

void add_screen_commands(CommandTable& t) {
    t["press"] = cmd_press;
    t["autopilot"] = cmd_autopilot;
}

// These go into the map of `expect` forms, not the command table, so the word after `expect`
// selects them; this is why the text is word 2 in `expect_on_screen`.
void add_screen_expects(std::map<std::string, Command, std::less<>>& forms) {
    forms["on-screen"] = [](Session& s, const Line& l) { expect_on_screen(s, l, true); };
    forms["off-screen"] = [](Session& s, const Line& l) { expect_on_screen(s, l, false); };
}

}  // namespace hp::script
