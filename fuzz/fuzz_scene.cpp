// libFuzzer target: scene file text, read and checked, then loaded and run
// for two frames when it passes. A refusal must be a SceneError; anything
// else escaping, a crash, a leak or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/engine_setup.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/scene_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    hp::EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    auto engine = hp::make_engine(setup);
    try {
        // Named beside the content's scenes, so that its templates are found.
        const std::string name =
            hp::register_scene_text(*engine, text, setup.content_dir / "scenes" / "fuzz.json");
        engine->load_scene_now(name);
        engine->frame(0.02);
        engine->frame(0.02);
    } catch (const hp::SceneError&) {
        // Refused with a message: the expected outcome for most inputs.
    }
    return 0;
}
