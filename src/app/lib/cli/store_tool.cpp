#include "app/lib/cli/store_tool.hpp"

#include <cmath>
#include <iostream>
#include <sstream>

#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"

namespace hp::cli {

const char* const kStoreHelp =
    "usage: haulpark store list|get|set|erase [--save PATH]\n"
    "  list                       every key with its kind and value\n"
    "  get KEY                    one key (\"absent\" when not set)\n"
    "  set int|float|string KEY VALUE   write a key and save\n"
    "  erase KEY | erase --all    remove one key, or every key, and save\n"
    "The save is $XDG_DATA_HOME/haulpark/save.db (else ~/.local/share/haulpark/save.db)\n"
    "unless --save PATH names another.\n";

namespace {

std::string show(const StoreValue& v) {
    std::ostringstream s;
    std::visit([&](const auto& x) { s << x; }, v);
    return s.str();
}

}  // namespace

int run_store_tool(std::span<const std::string> args, const std::filesystem::path& save,
                   std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kStoreHelp;
        return 2;
    }
    Log log;
    log.set_sink([&](std::string_view l) { err << l << "\n"; });
    SaveStore store = SaveStore::open_file(save, log);
    const std::string& cmd = args[0];
    if (cmd == "list" && args.size() == 1) {
        for (const auto& key : store.keys()) {
            auto v = store.get(key);
            if (v) out << key << "\t" << kind_name(kind_of(*v)) << "\t" << show(*v) << "\n";
        }
        return 0;
    }
    if (cmd == "get" && args.size() == 2) {
        auto v = store.get(args[1]);
        if (!v) {
            out << "absent\n";
            return 1;
        }
        out << kind_name(kind_of(*v)) << "\t" << show(*v) << "\n";
        return 0;
    }
    if (cmd == "set" && args.size() == 4) {
        auto kind = parse_kind(args[1]);
        if (!kind) {
            err << "store set: expected int, float or string, got \"" << args[1] << "\"\n";
            return 2;
        }
        const std::string& text = args[3];
        try {
            std::size_t used = 0;
            if (*kind == StoreKind::Int) {
                long long v = std::stoll(text, &used);
                if (used != text.size() || v < INT32_MIN || v > INT32_MAX)
                    throw std::out_of_range(text);
                store.set_int(args[2], static_cast<int>(v));
            } else if (*kind == StoreKind::Float) {
                float v = std::stof(text, &used);
                if (used != text.size() || !std::isfinite(v)) throw std::invalid_argument(text);
                store.set_float(args[2], v);
            } else {
                store.set_string(args[2], text);
            }
        } catch (const std::exception&) {
            err << "store set: \"" << text << "\" is not a 32-bit " << args[1] << "\n";
            return 2;
        }
        store.save();
        return 0;
    }
    if (cmd == "erase" && args.size() == 2) {
        if (args[1] == "--all")
            store.erase_all();
        else
            store.erase(args[1]);
        store.save();
        return 0;
    }
    err << kStoreHelp;
    return 2;
}

}  // namespace hp::cli
