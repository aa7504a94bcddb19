#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reflect/scene_doc.hpp"
#include "platform/reflect/scene_error.hpp"

namespace hp {

class Engine;
class PrefabLibrary;

// Reads and checks a scene file: its shape, every type and field, every
// template it copies, and then every value and reference by building it once
// into a throwaway engine (no hook runs). Throws SceneError.
std::shared_ptr<const SceneDoc> read_scene_file(PrefabLibrary& library,
                                                const std::filesystem::path& file);
// The same for text in memory; `file` names it in messages and is where
// templates are looked up first.
std::shared_ptr<const SceneDoc> read_scene_text(PrefabLibrary& library, std::string_view text,
                                                const std::filesystem::path& file);

// Reads and checks a scene file and registers it with the engine under its
// "scene" name (the last file registered under a name wins), so that loading
// it by name builds it. Returns the name. On a bad file it throws SceneError
// and the engine is left as it was.
std::string register_scene_file(Engine& engine, const std::filesystem::path& file);
std::string register_scene_text(Engine& engine, std::string_view text,
                                const std::filesystem::path& file);
// Registers the file, then loads the scene at once (outside the frame).
std::string load_scene_file_now(Engine& engine, const std::filesystem::path& file);

// Builds a checked scene into the engine; runs inside the engine's creation
// batch of a scene load. Throws SceneError.
void build_scene(Engine& engine, const SceneDoc& doc);

}  // namespace hp
