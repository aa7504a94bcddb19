#include "content/content_index.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/file_read.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/scene_file.hpp"

namespace hp {

namespace fs = std::filesystem;

namespace {

// Stops at the top-level "scene" string, so a scene file is read only up to
// its name; a template (no such key) is read through without building a tree.
class SceneNameReader final : public nlohmann::json_sax<nlohmann::json> {
  public:
    std::optional<std::string> name;
    std::string error;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    // Returning false makes sax_parse stop; this is not a parse error, so the error text stays
    // empty.
    bool string(string_t& s) override {
        if (want_ && depth_ == 1) {
            name = s;
            return false;  // found: stop reading
        }
        return value();
    }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        // The depth test ignores a "scene" key deeper down. open sets top_is_object_ for arrays
        // too, but a key at depth 1 can only belong to a top-level object.
        want_ = depth_ == 1 && k == "scene" && top_is_object_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

  private:
    bool value() {
        want_ = false;
        return true;
    }
    bool open() {
        if (depth_ == 0) top_is_object_ = true;
        // A list or object under "scene" is not a name, so strings inside it must not be taken.
        want_ = false;
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }
    int depth_ = 0;
    bool want_ = false;
    bool top_is_object_ = false;
};

// No name and an empty error together mean readable JSON without a scene name; that is cached too,
// so templates are not parsed again.
struct NameEntry {
    fs::file_time_type time;
    std::optional<std::string> name;
    std::string error;
};

struct DocEntry {
    fs::file_time_type time;
    std::shared_ptr<const SceneDoc> doc;
    // Every template the document copies, at any depth, with its time when read.
    std::vector<std::pair<fs::path, fs::file_time_type>> templates;
};

void collect_templates(const ObjectDoc& o, DocEntry& e) {
    if (o.prefab) {
        const fs::path& file = o.prefab->file;
        auto same = [&](const auto& t) { return t.first == file; };
        if (std::none_of(e.templates.begin(), e.templates.end(), same)) {
            std::error_code ec;
            e.templates.emplace_back(file, fs::last_write_time(file, ec));
            collect_templates(o.prefab->root, e);
        }
    }
    for (const ObjectDoc& child : o.children) collect_templates(child, e);
}

// The scene file and every template it copies are as they were when read.
bool still_current(const DocEntry& e, fs::file_time_type scene_time) {
    if (e.time != scene_time) return false;
    for (const auto& [file, time] : e.templates) {
        std::error_code ec;
        if (fs::last_write_time(file, ec) != time || ec) return false;
    }
    return true;
}

// Process-wide: every engine made in this process (a run of many scenario
// files, the test programs) shares what was read. Both hold only what the
// files say, so sharing them changes nothing an engine can see.
struct Caches {
    std::mutex mutex;
    std::map<fs::path, NameEntry> names;
    std::map<std::pair<fs::path, std::string>, DocEntry> docs;
};
Caches& caches() {
    static Caches c;
    return c;
}

NameEntry read_name(const fs::path& file, fs::file_time_type time) {
    NameEntry e{time, std::nullopt, {}};
    // Only a regular file below the scene limit, as the scene reader takes.
    std::error_code ec;
    if (const auto size = fs::file_size(file, ec); !ec && size > kMaxSceneFileBytes) {
        e.error = "is " + byte_count_text(size) + ", more than the limit of " +
                  byte_count_text(kMaxSceneFileBytes) + " for a scene";
        return e;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        e.error = "cannot be read";
        return e;
    }
    SceneNameReader reader;
    nlohmann::json::sax_parse(in, &reader);
    e.name = reader.name;
    if (!e.name && !reader.error.empty()) e.error = "is not valid JSON (" + reader.error + ")";
    return e;
}

}  // namespace

ContentIndex index_content(const fs::path& dir) {
    ContentIndex out;
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return out;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    // Out of file handles, say: the scenes found so far are kept, and the reason told.
    if (ec) out.listing_error = ec.message();
    std::sort(files.begin(), files.end());
    Caches& c = caches();
    for (const fs::path& f : files) {
        fs::file_time_type time = fs::last_write_time(f, ec);
        std::optional<NameEntry> entry;
        {
            std::lock_guard lock(c.mutex);
            auto it = c.names.find(f);
            if (it != c.names.end() && it->second.time == time) entry = it->second;
        }
        if (!entry) {
            entry = read_name(f, time);
            std::lock_guard lock(c.mutex);
            c.names[f] = *entry;
        }
        if (entry->name)
            out.scenes.push_back({*entry->name, f});
        else if (!entry->error.empty())
            out.problems.push_back({f, entry->error});
    }
    return out;
}

std::shared_ptr<const SceneDoc> checked_scene(PrefabLibrary& library, const fs::path& file) {
    std::error_code ec;
    fs::file_time_type time = fs::last_write_time(file, ec);
    if (ec) throw SceneError(file, "cannot be read (" + ec.message() + ")");
    // The same file checked against other template folders may differ.
    std::string dirs;
    for (const fs::path& d : library.search_dirs) dirs += d.string() + '\n';
    auto key = std::make_pair(file, dirs);
    Caches& c = caches();
    {
        std::lock_guard lock(c.mutex);
        auto it = c.docs.find(key);
        if (it != c.docs.end() && still_current(it->second, time)) return it->second.doc;
    }
    auto doc = read_scene_file(library, file);
    DocEntry entry{time, doc, {}};
    for (const ObjectDoc& o : doc->objects) collect_templates(o, entry);
    std::lock_guard lock(c.mutex);
    c.docs[key] = std::move(entry);
    return doc;
}

}  // namespace hp
