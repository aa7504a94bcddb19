#include "app/lib/cli/store_tool.hpp"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>
#include <variant>

#include "app/lib/cli/help_text.hpp"
#include "app/lib/cli/save_probe.hpp"
#include "platform/engine/log.hpp"
#include "platform/store/save_hold.hpp"
#include "platform/store/save_store.hpp"
#include "platform/store/sqlite_backend.hpp"

namespace hp::cli {

namespace {

std::string show(const StoreValue& v) {
    if (const float* f = std::get_if<float>(&v)) {
        // The shortest text that reads back as the same float.
        char buf[32];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return ec == std::errc() ? std::string(buf, end) : std::string("?");
    }
    std::ostringstream s;
    std::visit([&](const auto& x) { s << x; }, v);
    return s.str();
}

// Every float the store holds: decimal or exponent form, the smallest
// denormals, "inf", "-inf" and "nan". A leading "+" is allowed.
std::optional<float> parse_float(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Commits a set or erase; a save that did not reach the file is an error.
int save_or_fail(SaveStore& store, const std::string& cmd, std::ostream& err) {
    const SaveResult r = store.save();
    if (!r.ok()) {
        err << "store " << cmd << ": not saved: " << r.reason << "\n";
        return 1;
    }
    if (store.waiting_for_file()) {
        err << "store " << cmd << ": not saved: the save file could not be opened\n";
        return 1;
    }
    return 0;
}

// The value a `store set` line writes, or nothing when its text is no such value.
std::optional<StoreValue> parse_value(StoreKind kind, const std::string& text) {
    if (kind == StoreKind::String) return StoreValue(text);
    if (kind == StoreKind::Float) {
        const auto v = parse_float(text);
        if (!v) return std::nullopt;
        return StoreValue(*v);
    }
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used != text.size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return StoreValue(static_cast<std::int32_t>(v));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
// The value of a `set`, checked before the save is opened so that a refused
// one creates no file: the value, or the exit code of the refusal.
std::variant<StoreValue, int> value_to_set(std::span<const std::string> args, std::ostream& err) {
    auto kind = parse_kind(args[1]);
    if (!kind) {
        err << "store set: expected int, float or string, got \"" << args[1] << "\"\n";
        return 2;
    }
    std::optional<StoreValue> value = parse_value(*kind, args[3]);
    if (!value) {
        err << "store set: \"" << args[3] << "\" is not a 32-bit " << args[1] << "\n";
        return 2;
    }
    return *value;
}

// A save that is absent (or empty, for a read) answers without being opened.
int answer_without_save(const std::string& cmd, const SaveProbe& probe,
                        const std::filesystem::path& save, std::ostream& out, std::ostream& err) {
    const std::string where =
        (probe.state == SaveProbe::State::Absent ? "no save at " : "an empty save at ") +
        save.string();
    if (cmd == "list") {
        err << "store list: " << where << "; it reads as empty\n";
        return 0;
    }
    if (cmd == "get") {
        out << "absent\n";
        err << "store get: " << where << "; every key reads as absent\n";
        return 1;
    }
    out << "store erase: " << where << "; nothing to erase\n";
    return 0;
}

// list and get: read-only, so a save that cannot be read is reported and
// left where it is.
int read_command(std::span<const std::string> args, const std::filesystem::path& save,
                 std::ostream& out, std::ostream& err) {
    const std::string& cmd = args[0];
    SqliteBackend::ReadResult read = SqliteBackend::read(save);
    if (!read.ok) {
        err << "store " << cmd << ": cannot read the save at " << save.string() << " ("
            << read.error << "); it is left as it is\n";
        return 1;
    }
    for (const std::string& line : read.rejected)
        err << "store " << cmd << ": " << save.string() << ": " << line << "\n";
    if (cmd == "list") {
        if (read.entries.empty())
            err << "store list: the save at " << save.string() << " holds no keys\n";
        for (const auto& [key, v] : read.entries)
            out << key << "\t" << kind_name(kind_of(v)) << "\t" << show(v) << "\n";
        return 0;
    }
    for (const auto& [key, v] : read.entries) {
        if (key != args[1]) continue;
        out << kind_name(kind_of(v)) << "\t" << show(v) << "\n";
        return 0;
    }
    out << "absent\n";
    return 1;
}

// set and erase. A write waits for no game: a game holds its save for its
// whole session and would write its own copy of the values back over this one.
int write_command(std::span<const std::string> args, const std::optional<StoreValue>& value,
                  const std::filesystem::path& save, std::ostream& out, std::ostream& err) {
    const std::string& cmd = args[0];
    const auto taken = SaveHold::take(save, "haulpark store " + cmd);
    if (!taken.hold) {
        err << "store " << cmd << ": not saved: " << taken.refusal
            << "; change the save when that game has ended\n";
        return 1;
    }
    Log log;
    log.set_sink([&](std::string_view l) { err << l << "\n"; });
    SaveStore store = SaveStore::open_file(save, log);
    if (cmd == "set") {
        store.set(args[2], *value);
        return save_or_fail(store, cmd, err);
    }
    if (args[1] == "--all") {
        store.erase_all();
    } else if (!store.has(args[1]) && !store.waiting_for_file()) {
        out << "store erase: no key " << args[1] << " in " << save.string()
            << "; nothing to erase\n";
        return 0;
    } else {
        store.erase(args[1]);
    }
    return save_or_fail(store, cmd, err);
}

}  // namespace

int run_store_tool(std::span<const std::string> args, const std::filesystem::path& save,
                   std::ostream& out, std::ostream& err) {
    const std::size_t n = args.size();
    const std::string cmd = n ? args[0] : std::string();
    // A command line that asks for nothing opens (and creates) no save.
    if (!((cmd == "list" && n == 1) || (cmd == "get" && n == 2) || (cmd == "set" && n == 4) ||
          (cmd == "erase" && n == 2))) {
        err << kStoreHelp;
        return 2;
    }
    std::optional<StoreValue> value;
    if (cmd == "set") {
        auto checked = value_to_set(args, err);
        if (const int* refused = std::get_if<int>(&checked)) return *refused;
        value = std::get<StoreValue>(checked);
    }
    // list and get look at the path first and open only an SQLite file, so
    // that they never create a save or move a file aside.
    const SaveProbe probe = probe_save(save);
    const bool reading = cmd == "list" || cmd == "get";
    if (reading && probe.state == SaveProbe::State::NotASave) {
        err << "store " << cmd << ": " << save.string() << " cannot be read as a save ("
            << probe.reason << "); it is left as it is\n";
        return 1;
    }
    // A set creates the save it finds absent.
    if ((probe.state == SaveProbe::State::Absent && cmd != "set") ||
        (reading && probe.state == SaveProbe::State::Empty))
        return answer_without_save(cmd, probe, save, out, err);
    return reading ? read_command(args, save, out, err)
                   : write_command(args, value, save, out, err);
}

}  // namespace hp::cli
