#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/scene_doc.hpp"

namespace hp {

class PrefabLibrary;

// A scene file under the content folder, known by its "scene" name.
struct ContentScene {
    std::string name;
    std::filesystem::path file;
};

// A content file whose scene name could not be read (not JSON, unreadable).
struct ContentProblem {
    std::filesystem::path file;
    std::string message;
};

struct ContentIndex {
    std::vector<ContentScene> scenes;  // sorted by file path
    std::vector<ContentProblem> problems;
    // Why the folder could not be listed (whole or in part); empty when it was.
    std::string listing_error;
};

// Finds the scene files under `dir` by reading only as far as each file's
// top-level "scene" key; nothing is checked yet. Files that hold no "scene"
// key (templates) are left out. Results are kept for the process per file and
// modification time, so a later call reads only files that changed.
ContentIndex index_content(const std::filesystem::path& dir);

// Reads and checks a scene file, or returns the document checked earlier in
// this process when the file's modification time, the template folders and
// the modification time of every template it copies are the same. Throws SceneError naming the
// file, object path and key.
std::shared_ptr<const SceneDoc> checked_scene(PrefabLibrary& library,
                                              const std::filesystem::path& file);

}  // namespace hp
