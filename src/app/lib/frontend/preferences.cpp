/*
 * Carries the player's volume and quality from the preference file into App and back again. The
 * constructor reads and applies the file, then remembers App's resulting settings in written_;
 * frame and finish compare the current settings with that copy and write when they differ. App
 * holds the live values, so a change is noticed whichever code made it.
 */
#include "app/lib/frontend/preferences.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"

namespace hp::frontend {

namespace {

// Wording for the log only: an absent volume shows as 1 and an absent quality as a question mark.
std::string summary(const Preferences& p) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, p.volume.value_or(1));
    return "volume " + std::string(buf, ec == std::errc() ? end : buf) + ", quality " +
           p.quality.value_or("?");
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

PreferenceKeeper::PreferenceKeeper(Engine& engine, std::filesystem::path file)
    : engine_(engine), file_(std::move(file)) {
    apply(read_preference_file(file_));
    // Taken from App, not from the file, so a missing or refused setting does not cause a write at
    // startup.
    written_ = current();
}

void PreferenceKeeper::apply(const PreferenceRead& read) {
    Log& log = engine_.log();
    const std::string where = "preferences: " + file_.string();
    for (const std::string& problem : read.problems)
        log.write(where + ": " + problem + "; the default stays for it");
    App& app = engine_.service<App>();
    if (read.values.volume) app.set_master_volume(*read.values.volume);
    if (read.values.quality) {
        const auto& names = app.quality_names();
        // The file stores the preset's name, so the index is looked up in this run's list and
        // survives a reordering of the presets.
        const auto it = std::find(names.begin(), names.end(), *read.values.quality);
        if (it == names.end())
            log.write(where + ": no quality preset \"" + *read.values.quality + "\" (" +
                      joined(names) + "); the default stays for it");
        else
            app.set_quality_level(static_cast<int>(std::distance(names.begin(), it)));
    }
    // A file that exists but cannot be read also has found == false; its problems tell it apart
    // from a first run.
    if (!read.found && read.problems.empty())
        log.write("preferences: no file " + file_.string() +
                  " yet; the defaults: " + summary(current()));
    else
        log.write(where + ": " + summary(current()));
}

Preferences PreferenceKeeper::current() const {
    const App& app = engine_.service<App>();
    Preferences p;
    p.volume = app.master_volume();
    const auto& names = app.quality_names();
    // A negative level turns into a huge number, so the single comparison below covers both ends
    // of the range.
    const auto level = static_cast<std::size_t>(app.quality_level());
    if (level < names.size()) p.quality = names[level];
    return p;
}

void PreferenceKeeper::frame(Clock::time_point now) {
    const Preferences now_set = current();
    // With a write at 0 ms and a slider still moving, a frame at 480 ms returns here and one at
    // 510 ms writes the value of that moment. A change undone in between causes no write.
    if (now_set == written_ || now - last_write_ < kWriteEvery) return;
    write(now_set);
    last_write_ = now;
}

void PreferenceKeeper::finish() {
    // Ignores the interval, since no later frame will come to write the change.
    if (const Preferences now_set = current(); now_set != written_) write(now_set);
}

void PreferenceKeeper::write(const Preferences& values) {
    // A write that fails is not tried again until the player changes something.
    written_ = values;
    const std::string why = write_preference_file(file_, values);
    if (why.empty())
        engine_.log().write("preferences: wrote " + file_.string() + " (" + summary(values) + ")");
    else
        engine_.log().write("preferences: " + why + "; the settings last for this run only");
}

}  // namespace hp::frontend
