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

// Where template files are looked up and the ones already parsed.
class PrefabLibrary : public Service {
public:
    std::vector<std::filesystem::path> search_dirs;  // after the referring file's folder
    // Loads (or returns the cached) template by name, looking beside `from_dir`
    // first; throws FieldError naming the file on failure.
    std::shared_ptr<const PrefabDoc> load(std::string_view name, const std::filesystem::path& from_dir);
    void clear() { cache_.clear(); }

private:
    std::vector<std::pair<std::filesystem::path, std::shared_ptr<const PrefabDoc>>> cache_;
};

}  // namespace hp
