/*
 * Finds template files by name, keeps each parsed one in a cache under its canonical path, and
 * copies templates into a running engine. load and include both go through get, which locates the
 * file, reads it and test-builds it before marking it ready. Reading a template calls include for
 * the templates inside it, so get runs recursively, and the entry states and reading_ let it
 * recognise a file it is already busy with.
 */
#include "platform/reflect/prefab.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/reflect/scene_build.hpp"
#include "platform/reflect/scene_doc.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/scene_parse.hpp"
#include "platform/reflect/value.hpp"

namespace hp {

namespace fs = std::filesystem;

// Never returns an empty path, because locate takes an empty from_dir to mean that no file refers
// to the template.
fs::path folder_of(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

fs::path PrefabLibrary::locate(std::string_view name, const fs::path& from_dir) const {
    if (name.empty()) throw FieldError("empty template name");
    std::vector<fs::path> names;
    if (!name.ends_with(".json")) names.emplace_back(std::string(name) + ".json");
    names.emplace_back(std::string(name));
    std::vector<fs::path> dirs;
    if (!from_dir.empty()) dirs.push_back(from_dir);
    for (const fs::path& dir : search_dirs)
        if (std::find(dirs.begin(), dirs.end(), dir) == dirs.end()) dirs.push_back(dir);
    if (dirs.empty()) dirs.emplace_back();
    std::string looked;
    // Folders are the outer loop, so either spelling in an earlier folder wins over both in a
    // later one. "trucks/t0" from "levels" tries levels/trucks/t0.json, then levels/trucks/t0,
    // then the search folders.
    for (const fs::path& dir : dirs) {
        for (const fs::path& n : names) {
            fs::path candidate = dir.empty() ? n : dir / n;
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
        looked +=
            (looked.empty() ? "" : ", ") + (dir.empty() ? std::string(".") : display_path(dir));
    }
    throw FieldError("cannot find template \"" + std::string(name) + "\" (looked in " + looked +
                     ")");
}

// The pointer is good only until cache_ grows or shrinks, so get looks the entry up again after
// each step that may load other templates.
PrefabLibrary::Entry* PrefabLibrary::find(const fs::path& key) {
    for (Entry& e : cache_)
        if (e.key == key) return &e;
    return nullptr;
}

std::shared_ptr<const PrefabDoc> PrefabLibrary::get(std::string_view name, const fs::path& from_dir,
                                                    bool included) {
    fs::path file = locate(name, from_dir);
    std::error_code ec;
    fs::path key = fs::weakly_canonical(file, ec);
    if (ec) key = fs::absolute(file, ec).lexically_normal();

    if (Entry* e = find(key)) {
        // Only an include of a file still in Reading is a cycle. If a includes b and b includes a,
        // reading_ holds a and b, and the message shows "a -> b -> a".
        if (e->state == State::Reading && included) {
            std::string chain;
            auto from = std::find(reading_.begin(), reading_.end(), key);
            for (auto it = from; it != reading_.end(); ++it)
                if (Entry* r = find(*it)) chain += display_path(r->doc->file) + " -> ";
            throw FieldError("template cycle: " + chain + display_path(file));
        }
        // A template still being read, named by a field of a template it
        // includes, is complete before anything can copy it.
        return e->doc;
    }

    auto doc = std::make_shared<PrefabDoc>();
    doc->file = file;
    // The entry goes in before the file is read, so that a nested request for the same file finds
    // it instead of reading it again without end. On failure it is removed, and a later request
    // starts afresh.
    cache_.push_back({key, doc, State::Reading});
    auto forget = [&] { std::erase_if(cache_, [&](const Entry& e) { return e.key == key; }); };
    reading_.push_back(key);
    try {
        std::string text = read_text_file(file);
        read_prefab(*doc, parse_json(text, file), file,
                    [this](std::string_view n, const fs::path& dir) { return include(n, dir); });
    } catch (...) {
        reading_.pop_back();
        forget();
        throw;
    }
    reading_.pop_back();
    // The document is complete from here on. A field that names this same template during the
    // check gets the cached document, not another check.
    if (Entry* e = find(key)) e->state = State::Checking;
    try {
        check_by_building(*doc, *this);
    } catch (...) {
        forget();
        throw;
    }
    if (Entry* e = find(key)) e->state = State::Ready;
    return doc;
}

std::shared_ptr<const PrefabDoc> PrefabLibrary::load(std::string_view name,
                                                     const fs::path& from_dir) {
    // Callers converting a field value get a FieldError for a fault in the template's file too;
    // the message keeps the file and key of that fault.
    try {
        return get(name, from_dir, false);
    } catch (const SceneError& e) {
        throw FieldError(e.what());
    }
}

std::shared_ptr<const PrefabDoc> PrefabLibrary::include(std::string_view name,
                                                        const fs::path& from_dir) {
    return get(name, from_dir, true);
}

GameObject* instantiate(Engine& engine, const PrefabRef& prefab, Vec3 position, Quat rotation,
                        GameObject* parent) {
    const std::string what =
        prefab.name.empty() ? std::string("a template") : "template \"" + prefab.name + "\"";
    if (!prefab) {
        engine.log().write("cannot copy " + what + ": no template given");
        return nullptr;
    }
    if (parent && parent->destroyed()) {
        engine.log().write("cannot copy " + what + ": its parent is destroyed");
        return nullptr;
    }
    engine.begin_batch();
    DocBuilder builder(engine, engine.service<PrefabLibrary>());
    GameObject* root = nullptr;
    try {
        // Objects first, fields second: a reference may name an object that comes later in the
        // template.
        root = &builder.add_copy(*prefab.doc, position, rotation, parent);
        builder.set_fields();
    } catch (const std::exception& e) {
        // Undoes only this copy's batch; a scene being built around it goes on.
        engine.abort_batch();
        engine.log().write("cannot copy " + what + ": " + e.what());
        return nullptr;
    }
    engine.end_batch();
    // The root may have been destroyed while the batch ended, for instance by a hook, and the
    // caller then gets null.
    return root->destroyed() ? nullptr : root;
}

}  // namespace hp
