/*
 * Takes scene files from text to a scene registered with the engine. Text is parsed, with includes
 * resolved through the engine's PrefabLibrary, and checked by a trial build before anything is
 * registered. The registered function keeps the document and builds new objects from it on each
 * call, without reading the file again.
 */
#include "platform/reflect/scene_file.hpp"

#include "platform/engine/engine.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_build.hpp"
#include "platform/reflect/scene_parse.hpp"

namespace hp {

std::shared_ptr<const SceneDoc> read_scene_text(PrefabLibrary& library, std::string_view text,
                                                const std::filesystem::path& file) {
    auto doc = std::make_shared<SceneDoc>(
        read_scene(parse_json(text, file), file,
                   [&library](std::string_view name, const std::filesystem::path& dir) {
                       return library.include(name, dir);
                   }));
    // A bad value or reference throws here, before the scene is registered.
    check_by_building(*doc, library);
    return doc;
}

std::shared_ptr<const SceneDoc> read_scene_file(PrefabLibrary& library,
                                                const std::filesystem::path& file) {
    return read_scene_text(library, read_text_file(file), file);
}

// Objects must all be added before fields are set, because a field may refer to an object that
// comes later in the file.
void build_scene(Engine& engine, const SceneDoc& doc) {
    DocBuilder builder(engine, engine.service<PrefabLibrary>());
    builder.add_scene(doc);
    builder.set_fields();
}

namespace {
std::string register_doc(Engine& engine, std::shared_ptr<const SceneDoc> doc) {
    // Copied first, because the document is moved into the function below, which then shares its
    // ownership.
    std::string name = doc->scene;
    engine.register_scene(name, [doc = std::move(doc)](Engine& e) { build_scene(e, *doc); });
    return name;
}
}  // namespace

std::string register_scene_text(Engine& engine, std::string_view text,
                                const std::filesystem::path& file) {
    return register_doc(engine, read_scene_text(engine.service<PrefabLibrary>(), text, file));
}

std::string register_scene_file(Engine& engine, const std::filesystem::path& file) {
    return register_doc(engine, read_scene_file(engine.service<PrefabLibrary>(), file));
}

std::string load_scene_file_now(Engine& engine, const std::filesystem::path& file) {
    std::string name = register_scene_file(engine, file);
    engine.load_scene_now(name);
    return name;
}

}  // namespace hp
