/*
 * Resolves object paths and loads templates against an Engine for the code that converts field
 * values.
 */
#include "platform/reflect/field_context.hpp"

#include "platform/engine/engine.hpp"
#include "platform/reflect/prefab.hpp"

namespace hp {

std::string FieldContext::path_of(const GameObject& object) {
    return object.path();
}

GameObject* SceneContext::resolve(std::string_view path) {
    if (!path.empty() && path.front() == '#') {
        // "#Tag" or "#Tag/Child/Path": the first active object with the tag.
        auto slash = path.find('/');
        // The count is slash - 1 because the leading '#' is skipped: in "#Door/Knob" the slash is
        // at 5, so substr(1, 4) gives "Door".
        GameObject* tagged = engine_.find_with_tag(
            path.substr(1, slash == std::string_view::npos ? slash : slash - 1));
        if (!tagged || slash == std::string_view::npos) return tagged;
        return tagged->find(path.substr(slash + 1));
    }
    return engine_.find_path(path);
}

std::shared_ptr<const PrefabDoc> SceneContext::prefab(std::string_view name) {
    return engine_.service<PrefabLibrary>().load(name, {});
}

}  // namespace hp
