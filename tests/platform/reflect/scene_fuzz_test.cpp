/*
 * Damages scene and template texts at random and takes each through registration, loading, two
 * frames and run-time copying, where SceneError is the only exception allowed out. Damage is done
 * in two stages, first on the parsed document and then on its bytes, so both well-formed but
 * senseless scenes and broken JSON turn up. One Random with a fixed seed drives the choices, so a
 * failing round can be reached again by running the test again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/engine/engine.hpp"
#include "platform/engine/random.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/reflect/scene_parse.hpp"
#include "scene_test_types.hpp"

namespace hp::test {
namespace {

using ojson = nlohmann::ordered_json;

// Lists the root first, then everything below it. The pointers hold only until a container
// changes, so mutate_tree collects afresh for its single change.
void collect(ojson& j, std::vector<ojson*>& out) {
    out.push_back(&j);
    if (j.is_structured())
        for (auto& child : j) collect(child, out);
}

// The values suit some fields and are wrong for others: Fast is a member of Mode, while 1e300 fits
// neither an int nor a float. Range leaves out its upper bound, so the default case stands for 8
// alone.
ojson random_value(Random& rng) {
    switch (rng.Range(0, 9)) {
        case 0:
            return nullptr;
        case 1:
            return rng.Range(0, 2) == 1;
        case 2:
            return rng.Range(-5, 5);
        case 3:
            return 1e300;
        case 4:
            return -2.5;
        case 5:
            return "Fast";
        case 6:
            return ojson{{"ref", "World/Goal"}};
        case 7:
            return ojson{{"prefab", "trucks/truck"}};
        default:
            return ojson::array({1, 2, 3});
    }
}

// Structural changes on the parsed document: copy one value over another,
// drop a key, put an unrelated value somewhere.
void mutate_tree(ojson& doc, Random& rng) {
    std::vector<ojson*> nodes;
    collect(doc, nodes);
    ojson* a = nodes[static_cast<std::size_t>(rng.Range(0, static_cast<int>(nodes.size())))];
    ojson* b = nodes[static_cast<std::size_t>(rng.Range(0, static_cast<int>(nodes.size())))];
    switch (rng.Range(0, 3)) {
        case 0: {
            ojson copy = *b;  // b may lie inside a
            *a = std::move(copy);
            break;
        }
        case 1:
            if (a->is_object() && !a->empty()) {
                auto it = a->begin();
                std::advance(it, rng.Range(0, static_cast<int>(a->size())));
                a->erase(it.key());
            } else if (a->is_array() && !a->empty()) {
                a->erase(static_cast<std::size_t>(rng.Range(0, static_cast<int>(a->size()))));
            }
            break;
        default:
            *a = random_value(rng);
            break;
    }
}

// Byte changes on the text: flip, insert, delete.
void mutate_text(std::string& text, Random& rng) {
    static const std::string bytes = "{}[]\",:0123456789.-eE \\/ntfaxyz\x01\xff";
    // An earlier erase may have taken everything, and an empty text has no position to pick.
    if (text.empty()) {
        text = "{";
        return;
    }
    auto pos = static_cast<std::size_t>(rng.Range(0, static_cast<int>(text.size())));
    char c = bytes[static_cast<std::size_t>(rng.Range(0, static_cast<int>(bytes.size())))];
    switch (rng.Range(0, 3)) {
        case 0:
            text[pos] = c;
            break;
        case 1:
            text.insert(pos, 1, c);
            break;
        default:
            // Takes 1 to 8 bytes; erase stops at the end of the text, so 8 from position 10 of 12
            // removes 2.
            text.erase(pos, static_cast<std::size_t>(rng.Range(1, 9)));
            break;
    }
}

// The tree step goes first because byte damage could make the text unparsable, and dump() throws
// on strings that are not valid UTF-8. With no tree step and a zero from the last Range, the seed
// comes back unchanged.
std::string mutate(const std::string& seed, Random& rng) {
    std::string text = seed;
    if (rng.Range(0, 2) == 0) {
        ojson doc = ojson::parse(text, nullptr, false);
        if (!doc.is_discarded()) {
            for (int i = rng.Range(1, 4); i > 0; --i) mutate_tree(doc, rng);
            text = doc.dump();
        }
    }
    for (int i = rng.Range(0, 3); i > 0; --i) mutate_text(text, rng);
    return text;
}

// Binary mode keeps the bytes as given, and the stream closes on return, before the template is
// read.
void write_file(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Every damaged scene (and template) either loads, or is refused with a
// SceneError; nothing else may escape, crash, hang or leak (also run under
// the address sanitizer build).
TEST(SceneFuzz, DamagedFilesLoadOrFailCleanly) {
    register_scene_test_types();
    // A folder of this process's own: builds in other checkouts run the same test at once.
    const auto dir = std::filesystem::path(::testing::TempDir()) /
                     ("hp_scene_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string truck = read_text_file(scene_data("trucks/truck.json"));
    const std::vector<std::string> seeds = {
        read_text_file(scene_data("full.json")),
        R"({"scene": "Fz", "objects": [
            {"name": "Goal", "components": [{"type": "Horn", "pitch": 2}]},
            {"prefab": "fz_truck", "name": "T", "position": [1, 2, 3],
             "overrides": {"Gadget.count": 5, "Horns/H0:Horn.pitch": 4,
                           "Gadget.target": {"ref": "Goal"}},
             "children": [{"name": "Extra", "active": false}]},
            {"name": "M", "components": [{"type": "Gadget", "spawn": {"prefab": "fz_truck"},
              "onClick": [{"target": "M", "call": "Gadget.Press", "args": [1]}],
              "stops": [{"ref": "T/Horns"}], "mode": 2, "tint": [1, 1, 1]}]}]})",
    };

    Random rng(20240613);
    int loaded = 0, refused = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string& seed = seeds[static_cast<std::size_t>(rng.Range(0, 2))];
        std::string text = mutate(seed, rng);
        std::string template_text = rng.Range(0, 4) == 0 ? mutate(truck, rng) : truck;
        // Written again even when undamaged, to replace what the last round left.
        write_file(dir / "fz_truck.json", template_text);
        // Beside the seed's own templates, so that "trucks/truck" is found too.
        auto file = scene_data("fuzz.json");
        // A new engine each round, so no cached template or registered scene is left from the
        // round before.
        Engine engine;
        engine.service<PrefabLibrary>().search_dirs.push_back(dir);
        try {
            // The mutation may have changed the scene's name, so the returned one is used for
            // loading.
            std::string name = register_scene_text(engine, text, file);
            engine.load_scene_now(name);
            engine.frame(0.02);
            // A template named in a field is not copied at load, so this is where it gets built.
            for (Gadget* g : engine.find_objects_of_type<Gadget>(true))
                if (g->spawn) instantiate(engine, g->spawn, {1, 0, 0}, Quat{});
            engine.frame(0.02);
            ++loaded;
        } catch (const SceneError&) {
            ++refused;
        } catch (const std::exception& e) {
            // Both texts are printed because either one may hold the damage that caused the
            // failure.
            ADD_FAILURE() << "round " << round << ": " << e.what() << "\nscene: " << text
                          << "\ntemplate: " << template_text;
        }
    }
    std::filesystem::remove_all(dir);
    // Both outcomes were reached, so the mutations explore both sides.
    EXPECT_GT(loaded, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace hp::test
