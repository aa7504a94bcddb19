#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/reflect/scene_doc.hpp"

namespace hp {
class Engine;
class PrefabLibrary;
}  // namespace hp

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

// The name of the scene under the content folder with the most levels (the
// game's level scene), or nullopt when no scene there has a level loader.
std::optional<std::string> content_level_scene(PrefabLibrary& library,
                                               const std::filesystem::path& content_dir);

// Why level `last` cannot be played in `scene` (empty: whichever level scene
// the menus lead to), or nullopt when it can: it must lie in the level list of
// that scene. `scene_file` is the scene's file when it was named by file.
// Read before any save is opened, so that a refused command changes nothing.
std::optional<std::string> level_problem(Engine& engine, const std::filesystem::path& content,
                                         const std::string& scene,
                                         const std::optional<std::filesystem::path>& scene_file,
                                         long long last);

}  // namespace hp::cli
