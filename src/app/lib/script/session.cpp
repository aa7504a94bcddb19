/*
 * Turns names written in a script into file paths and live scene objects for the command handlers.
 */
#include "app/lib/script/session.hpp"

#include "platform/reflect/field_context.hpp"

namespace hp::script {

std::filesystem::path Session::resolve_file(const std::string& name) const {
    std::filesystem::path p(name);
    if (p.is_absolute()) return p;
    return dir / p;
}

GameObject* Session::find_object(const std::string& path) {
    SceneContext ctx(*engine);
    GameObject* o = ctx.resolve(path);
    // A destroyed object counts as not found, so object throws for it too.
    return o && !o->destroyed() ? o : nullptr;
}

GameObject& Session::object(const std::string& path) {
    GameObject* o = find_object(path);
    if (!o) throw ScriptError("no object at \"" + path + "\"");
    return *o;
}

}  // namespace hp::script
