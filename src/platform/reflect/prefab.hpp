#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/service.hpp"

namespace hp {

class Engine;
class GameObject;
struct PrefabDoc;

// A template that a field names ({"prefab": "trucks/t0"}), copied at run time.
struct PrefabRef {
    std::shared_ptr<const PrefabDoc> doc;
    std::string name;
    explicit operator bool() const { return doc != nullptr; }
    bool operator==(const PrefabRef& o) const { return doc == o.doc; }
};

// Copies a template at a position and rotation: objects are created depth
// first in document order, fields set and references resolved, then awake and
// on_enable run. Returns the copy's root (null, with a log line, on failure).
GameObject* instantiate(Engine& engine, const PrefabRef& prefab, Vec3 position, Quat rotation,
                        GameObject* parent = nullptr);

// The folder in which the templates a file names are looked for first: the
// file's own folder, the current one ("." ) for a file named without a folder.
std::filesystem::path folder_of(const std::filesystem::path& file);

// Where template files are looked up and the ones already parsed.
class PrefabLibrary : public Service {
  public:
    std::vector<std::filesystem::path> search_dirs;  // after the referring file's folder
    // Loads (or returns the cached) template by name, looking in `from_dir`
    // first (the referring file's folder_of; empty when no file refers to it); throws FieldError
    // naming the file on failure. A template is read and checked (built once into a throwaway
    // engine) the first time.
    std::shared_ptr<const PrefabDoc> load(std::string_view name,
                                          const std::filesystem::path& from_dir);
    // The same for a template that another file copies into itself: a
    // template still being read is a cycle. Throws SceneError (a fault in the
    // template's file) or FieldError (not found, a cycle).
    std::shared_ptr<const PrefabDoc> include(std::string_view name,
                                             const std::filesystem::path& from_dir);
    // The file a name stands for: beside `from_dir`, then in each search dir,
    // as given and with ".json" added. Throws FieldError when there is none.
    std::filesystem::path locate(std::string_view name,
                                 const std::filesystem::path& from_dir) const;
    void clear() { cache_.clear(); }

  private:
    enum class State { Reading, Checking, Ready };
    struct Entry {
        std::filesystem::path key;  // the file's canonical path
        std::shared_ptr<PrefabDoc> doc;
        State state = State::Reading;
    };
    std::shared_ptr<const PrefabDoc> get(std::string_view name,
                                         const std::filesystem::path& from_dir, bool included);
    Entry* find(const std::filesystem::path& key);
    std::vector<Entry> cache_;
    std::vector<std::filesystem::path> reading_;  // files being read, outermost first
};

}  // namespace hp
