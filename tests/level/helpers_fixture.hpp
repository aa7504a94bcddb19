#pragma once

// Level tests on small scenes given as text, loaded beside the helper
// templates in tests/scenes/level/helpers/.

#include <algorithm>
#include <string>
#include <string_view>

#include "level_fixture.hpp"
#include "platform/engine/log.hpp"
#include "platform/reflect/scene_file.hpp"

namespace hp::test {

class HelpersTest : public LevelTest {
  protected:
    // A scene of these objects, beside the helper templates.
    void load(const std::string& objects) {
        register_scene_text(engine, R"({ "scene": "Helpers", "objects": [)" + objects + "] }",
                            std::string(HP_TEST_DIR) + "/scenes/level/helpers/helpers.json");
        engine.load_scene("Helpers");
        engine.frame(kDt);
    }
    GameObject* at(std::string_view path) { return engine.find_path(path); }
    bool logged(std::string_view line) {
        const auto& l = engine.log().lines();
        return std::find(l.begin(), l.end(), line) != l.end();
    }
};

}  // namespace hp::test
