/*
 * Checks a whole content folder and gathers what it finds in one report. Every scene and template
 * is loaded once into per-file facts, keyed by canonical path. A walk over those facts from the
 * start scene then yields the reached scenes and behaviour types. The later checks build on both:
 * unused types need the walk's result, materials and list lengths need the facts of all files, and
 * the screen checks start each reached scene in an engine of its own. A file that fails to load
 * becomes an error and the run goes on.
 */
#include "app/lib/content_check/content_check.hpp"

#include <deque>
#include <map>
#include <set>

#include "app/lib/autopilot/level_drive.hpp"
#include "app/lib/content_check/allowed_types.hpp"
#include "app/lib/content_check/file_facts.hpp"
#include "app/lib/content_check/list_rules.hpp"
#include "content/content_index.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_check.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::content_check {

namespace {

namespace fs = std::filesystem;

// One file can be spelled several ways (relative, through a link), so sets and maps compare this
// canonical form. If it cannot be resolved, the path serves as given.
fs::path key_of(const fs::path& file) {
    std::error_code ec;
    fs::path k = fs::weakly_canonical(file, ec);
    return ec ? file : k;
}

class Checker {
  public:
    explicit Checker(const fs::path& content)
        : content_(content), scratch_(make_engine({content, true})) {}

    // The order matters: reach() reads the facts that read_files() stores, and unused_types() and
    // screens() read what reach() collected. The report is moved out at the end, so a Checker runs
    // once.
    Report run() {
        read_files();
        reach();
        unused_types();
        for (Finding& f : list_length_problems(lists_)) report_.errors.push_back(std::move(f));
        materials();
        for (const std::string& scene : report_.reached) screens(scene);
        return std::move(report_);
    }

  private:
    // Messages name files under the content folder as the caller wrote it: with content "data",
    // the file /x/data/a/b.json shows as data/a/b.json.
    std::string shown(const fs::path& file) const {
        std::error_code ec;
        const fs::path rel = fs::relative(file, content_, ec);
        return ec || rel.empty() ? file.string() : (content_ / rel).string();
    }

    void error(Finding f) { report_.errors.push_back(std::move(f)); }

    void read_files() {
        PrefabLibrary& library = scratch_->service<PrefabLibrary>();
        const ContentIndex index = index_content(content_);
        for (const ContentProblem& p : index.problems) error({shown(p.file), "", p.message});
        // All names are gathered before any scene is examined, because facts_of() takes the full
        // set and a scene may name one that comes later in the index.
        for (const ContentScene& s : index.scenes) scene_names_.insert(s.name);
        std::set<fs::path> scene_files;
        for (const ContentScene& s : index.scenes) {
            scene_files.insert(key_of(s.file));
            scene_file_[s.name] = key_of(s.file);  // the last file under a name is loaded
            ++report_.scenes;
            try {
                auto doc = checked_scene(library, s.file);
                std::vector<const ObjectDoc*> roots;
                for (const ObjectDoc& o : doc->objects) roots.push_back(&o);
                add_facts(s.file, roots, false);
            } catch (const std::exception& e) {
                error({shown(s.file), "", std::string("does not load: ") + e.what()});
            }
        }
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(content_, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const fs::path& f = it->path();
            if (f.extension() != ".json" || !it->is_regular_file() ||
                scene_files.contains(key_of(f)) || f.parent_path() == content_)
                continue;  // scenes, and the folder's own tables (layers.json)
            ++report_.templates;
            try {
                auto doc = library.load(key_of(f).string(), {});
                add_facts(f, {&doc->root}, true);
            } catch (const std::exception& e) {
                error({shown(f), "", std::string("does not load: ") + e.what()});
            }
        }
    }

    void add_facts(const fs::path& file, const std::vector<const ObjectDoc*>& roots,
                   bool is_template) {
        // Findings and list uses move into the checker-wide collections; what stays in `facts_` is
        // what reach() and materials() look up per file.
        FileFacts facts = facts_of(*scratch_, file, shown(file), roots, is_template, scene_names_,
                                   content_ / "sounds");
        for (Finding& f : facts.findings) error(std::move(f));
        facts.findings.clear();
        for (ListUse& u : facts.lists) lists_.push_back(std::move(u));
        facts.lists.clear();
        facts_[key_of(file)] = std::move(facts);
    }

    // Scenes from the start scene, through the scenes and templates each names.
    void reach() {
        // Without a start scene nothing counts as reached, so unused_types() then reports every
        // registered behaviour type that the list does not allow.
        if (!scene_names_.contains(kStartScene)) {
            error({content_.string(), "", std::string("no start scene \"") + kStartScene + "\""});
            return;
        }
        std::deque<fs::path> queue;
        std::set<fs::path> seen;
        std::set<std::string> scenes_seen;
        // Each name is taken once, which ends cycles: if A names B and B names A, both are listed
        // once and the second visit to A does nothing.
        auto visit_scene = [&](const std::string& name) {
            if (!scenes_seen.insert(name).second) return;
            report_.reached.push_back(name);
            if (auto it = scene_file_.find(name); it != scene_file_.end())
                queue.push_back(it->second);
        };
        visit_scene(kStartScene);
        while (!queue.empty()) {
            const fs::path file = queue.front();
            queue.pop_front();
            // A template shared by several scenes can be queued more than once; it is expanded
            // only the first time.
            if (!seen.insert(file).second) continue;
            auto it = facts_.find(file);
            // A file that failed to load has no facts, so the walk does not continue through it.
            if (it == facts_.end()) continue;
            const FileFacts& f = it->second;
            reached_types_.insert(f.types.begin(), f.types.end());
            for (const std::string& s : f.scenes) visit_scene(s);
            for (const fs::path& t : f.templates) queue.push_back(key_of(t));
        }
    }

    void unused_types() {
        const fs::path list = content_ / kAllowedTypesFile;
        AllowedTypes allowed = read_allowed_types(list, shown(list));
        for (Finding& f : allowed.problems) error(std::move(f));
        const TypeInfo* behaviour = type_registry().find(typeid(Behaviour));
        std::set<std::string> registered;
        for (const auto& t : type_registry().types()) {
            // Only behaviour types that can be created are held to the rule; one without a create
            // function cannot be placed in a scene.
            if (!behaviour || !t->create || !t->is_a(*behaviour)) continue;
            // Recorded before the skip below, so that the loop over the allowed list can tell an
            // unknown name from a type that is reached.
            registered.insert(t->name);
            if (reached(*t) || allowed.reasons.contains(t->name)) continue;
            error({content_.string(), "",
                   "behaviour type " + t->name + " is registered, but no scene reachable from " +
                       kStartScene + " uses it (place it, or name it with its reason in " +
                       shown(list) + ")"});
        }
        for (const auto& [type, reason] : allowed.reasons) {
            if (!registered.contains(type))
                error({shown(list), "", type + " is no registered behaviour type"});
            else if (reached(*type_registry().find(type)))
                report_.notes.push_back(shown(list) + ": " + type + " is reached from " +
                                        kStartScene + " now; its entry can go");
        }
    }

    // A type is used where it or a type derived from it is.
    bool reached(const TypeInfo& type) const {
        // If B derives from A and scenes use only B, both count as reached; using only A does not
        // make B reached. Names the registry does not know are passed over.
        for (const std::string& name : reached_types_)
            if (const TypeInfo* t = type_registry().find(name); t && t->is_a(type)) return true;
        return false;
    }

    // A material named somewhere needs its look (colour, texture or glow)
    // stated by at least one reference in the content.
    void materials() {
        std::set<std::string> stated;
        for (const auto& [file, f] : facts_)
            stated.insert(f.stated_materials.begin(), f.stated_materials.end());
        std::set<std::string> told;
        for (const auto& [file, f] : facts_)
            for (const FileFacts::Named& m : f.materials)
                if (!stated.contains(m.name) && told.insert(m.name).second)
                    error({shown(file), m.path,
                           "material \"" + m.name +
                               "\" is given no colour, texture or glow anywhere in the content"});
    }

    // The scene as a player first sees it, from a fresh save.
    void screens(const std::string& scene) {
        const fs::path file = scene_file_.at(scene);
        try {
            // A new engine for each scene keeps the state left by one from affecting the next.
            auto engine = make_engine({content_, true});
            engine->load_scene(scene);
            // The level settles before the checks, so they judge the screen after its start-up
            // frames and not halfway through them.
            autopilot::settle_level(*engine, 0.02);
            for (const std::string& p : unreachable_buttons(*engine))
                error({shown(file), "", "covered: " + p});
            for (const std::string& p : layout_problems(*engine))
                error({shown(file), "", "layout: " + p});
        } catch (const std::exception& e) {
            error({shown(file), "", std::string("does not start: ") + e.what()});
        }
    }

    fs::path content_;
    std::unique_ptr<Engine> scratch_;
    Report report_;
    std::set<std::string> scene_names_;
    std::map<std::string, fs::path> scene_file_;
    std::map<fs::path, FileFacts> facts_;
    std::vector<ListUse> lists_;
    std::set<std::string> reached_types_;
};

}  // namespace

Report check_content(const fs::path& content) {
    return Checker(content).run();
}

}  // namespace hp::content_check
