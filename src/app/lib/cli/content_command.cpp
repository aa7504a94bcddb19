/*
 * Checks a content folder from the command line and prints what the checker found. The command
 * words and the folder are tested first, so check_content runs only on an existing directory; both
 * refusals go to err with exit 2. Findings, notes and the summary all go to out, and the exit code
 * then follows the errors alone. The help text is kept here too, because a wrong command line
 * prints it.
 */
#include "app/lib/cli/content_command.hpp"

#include <ostream>

#include "app/lib/content_check/content_check.hpp"

namespace hp::cli {

// The [1] skips the newline right after the literal's opening delimiter, so the text begins at its
// usage line. The extern declaration in the header gives this const external linkage; without it,
// help_for could not link to it.
const std::string_view kContentHelp = &R"(
usage: haulpark content check [--content DIR]
Reads every scene and template file of the content folder and prints each problem on a line
of its own, "FILE: OBJECT PATH: what", then a summary. It exits 1 when there is any:
  - a file that does not load (a missing object, template, type or field, a bad value);
  - a behaviour type that is registered but used by no scene reachable from the start scene
    giris (reachable: the scenes that bound calls and scene-name fields load, the templates
    those scenes copy or name, and so on), unless DIR/unreached-types.txt names it, one
    "TYPE reason" a line;
  - a bound call that resolves to nothing (its target has no component of the call's type,
    or the call's arguments do not fit the operation);
  - a clip with no sound file (DIR/sounds/NAME.wav), a material given no colour, texture or
    glow anywhere in the content;
  - lists whose lengths disagree: the level scene's levels and the level select's locks,
    stars and best times; the garage's trucks and prices; each part kind's catalog on every
    truck, the shop's prices, locks and price texts and the offer label's names;
  - in each reachable scene as it first shows (a fresh save, 1280 x 720), a button whose
    centre another element covers, or controls that overlap or leave the screen (a blocker
    such as a dialog's backdrop or a lock, and drag areas under buttons, are intended).
An allowed type that is reached after all is noted, so its entry can go.
  --content DIR      the content folder (default $HAULPARK_CONTENT, else the game's content/)
examples:
  haulpark content check
  haulpark content check --content ~/levels
)"[1];

int run_content_command(std::span<const std::string> args, const std::filesystem::path& content,
                        std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || args.front() != "check") {
        err << "content: "
            << (args.empty() ? std::string("name what to do")
                             : "unknown words \"" + args.front() + "\"")
            << "\n"
            << kContentHelp;
        return 2;
    }
    // With ec passed in, is_directory reports a failed lookup as false and does not throw, so a
    // missing path, a failed lookup and a plain file all end in the same message.
    std::error_code ec;
    if (!std::filesystem::is_directory(content, ec)) {
        err << "content check: no folder " << content.string()
            << " (name the content folder with --content DIR)\n";
        return 2;
    }
    const content_check::Report report = content_check::check_content(content);
    for (const content_check::Finding& f : report.errors) out << line_of(f) << "\n";
    // Notes are not problems: a report with two notes and no errors prints both, says "no
    // problems" and returns 0.
    for (const std::string& n : report.notes) out << "note: " << n << "\n";
    out << "content check: " << report.scenes << " scenes and " << report.templates
        << " templates read, " << report.reached.size() << " scenes reachable from "
        << content_check::kStartScene << ": ";
    if (report.errors.empty())
        out << "no problems\n";
    else
        out << report.errors.size() << (report.errors.size() == 1 ? " problem\n" : " problems\n");
    return report.errors.empty() ? 0 : 1;
}

}  // namespace hp::cli
