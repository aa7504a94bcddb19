#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/reflect/prefab.hpp"

namespace hp::test {

// Every shipped truck template, the garage's copies and then the level's,
// instantiated one at a time below the ground: `check(version, root)` looks at
// each ("garage" or "level"), and the copy is destroyed after it.
template <class Check>
void for_each_truck_template(Engine& e, int count, Check&& check) {
    auto& library = e.service<PrefabLibrary>();
    for (const char* version : {"garage", "level"})
        for (int i = 0; i < count; ++i) {
            const std::string name =
                std::string("prefabs/trucks/") + version + "/truck" + std::to_string(i);
            SCOPED_TRACE(name);
            GameObject* root =
                instantiate(e, {library.load(name, HP_CONTENT_DIR), name}, {0, -50, 0}, Quat{});
            ASSERT_NE(root, nullptr);
            check(std::string_view(version), *root);
            e.destroy(*root);
        }
}

}  // namespace hp::test
