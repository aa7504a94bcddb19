#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/reflect/scene_doc.hpp"

namespace hp {
class PrefabLibrary;
}

namespace hp::cli {

// How many levels a level scene holds: the length of its LevelLoader's
// `Levels` list (templates and overrides included), or nullopt when the scene
// has no level loader (a scene that is a single level of its own).
std::optional<std::size_t> level_count(const SceneDoc& scene);

// The most levels any scene under the content folder holds, for a run that
// goes through the menus into whichever level scene they lead to; nullopt
// when no scene there has a level loader. Only files that name LevelLoader
// are read and checked.
std::optional<std::size_t> content_level_count(PrefabLibrary& library,
                                               const std::filesystem::path& content_dir);

}  // namespace hp::cli
