#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/lib/content_check/finding.hpp"
#include "platform/reflect/scene_doc.hpp"

namespace hp {
class Engine;
}

namespace hp::content_check {

// A list field as one file writes it: on a component, or as an override of a
// template copy.
struct ListUse {
    std::string file, path;
    std::string type, field;
    std::size_t length = 0;
};

// What one scene or template file holds, read from its checked document.
struct FileFacts {
    std::set<std::string> types;                // the component types its objects have
    std::set<std::string> scenes;               // scenes it loads: bound-call arguments
                                                // and scene-name fields
    std::set<std::filesystem::path> templates;  // template files it copies or names
    std::vector<ListUse> lists;
    std::vector<Finding> findings;           // bound calls that reach nothing, missing
                                             // templates, clips and materials
    std::set<std::string> stated_materials;  // materials it gives a look
    struct Named {
        std::string path, name;
    };
    std::vector<Named> materials;  // every material it names
};

// Reads the facts of one file. `roots` are a scene's objects, or a template's
// single root; bound-call targets are found from them as the engine resolves
// them (from the scene root, or from the template's root). `scratch` is an
// engine whose assets tell which kind an asset reference is; `scene_names` the
// content's scenes; clips are looked for as `clip_dir`/NAME.wav.
FileFacts facts_of(Engine& scratch, const std::filesystem::path& file, std::string_view shown,
                   const std::vector<const ObjectDoc*>& roots, bool is_template,
                   const std::set<std::string>& scene_names, const std::filesystem::path& clip_dir);

}  // namespace hp::content_check
