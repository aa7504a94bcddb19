// The expect commands: each counts one expectation and records a failure
// message ("expected X, saw Y") without stopping the file.
#include <sstream>

#include "app/lib/script/commands.hpp"
#include "app/lib/script/commands_ads.hpp"
#include "app/lib/script/commands_devices.hpp"
#include "app/lib/script/commands_screen.hpp"
#include "app/lib/script/compare.hpp"
#include "app/lib/script/expect_services.hpp"
#include "app/lib/script/words.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"

namespace hp::script {

namespace {

// Used where a line gives no tolerance of its own.
constexpr double kDefaultTolerance = 1e-4;

std::string fmt(double d) {
    std::ostringstream s;
    s << d;
    return s.str();
}

// The one place where a comparison is counted and its failure worded. A mistake in the line itself
// throws ScriptError earlier, so it is not counted here.
void check(Session& s, bool ok, const std::string& what, const std::string& expected,
           const std::string& seen) {
    ++s.expectations;
    if (!ok) s.fail(what + ": expected " + expected + ", saw " + seen);
}

// An absent key does not fail by itself: whatever the getter returns for it is compared, and the
// message adds "(absent)" so that a missing key can be told from a stored value.
void expect_store(Session& s, const Line& l) {
    need(l, 5, 5, "expect store int|float|string KEY VALUE");
    const std::string &kind = l.words[2], &key = l.words[3], &value = l.words[4];
    SaveStore& store = save_store(s.e());
    std::string what = "store " + kind + " " + key;
    if (kind == "int") {
        // Kept as long long so that a number beyond the range of int is not narrowed into one that
        // might match.
        long long want = integer(value, "expect store int");
        int got = store.get_int(key);
        check(s, got == want, what, value,
              std::to_string(got) + (store.has(key) ? "" : " (absent)"));
    } else if (kind == "float") {
        double want = number(value, "expect store float");
        float got = store.get_float(key);
        // The stored float is widened to double for the comparison: 0.1 comes back as about
        // 0.1000000015, so exact equality with the script's number would fail.
        check(s, near(got, want, l.tolerance.value_or(kDefaultTolerance)), what, value,
              fmt(got) + (store.has(key) ? "" : " (absent)"));
    } else if (kind == "string") {
        std::string got = store.get_string(key);
        check(s, got == value, what, "\"" + value + "\"",
              "\"" + got + "\"" + (store.has(key) ? "" : " (absent)"));
    } else {
        throw ScriptError("expect store: expected int, float or string, got \"" + kind + "\"");
    }
}

void expect_exists(Session& s, const Line& l) {
    need(l, 4, 4, "expect exists PATH true|false");
    bool want = boolean(l.words[3], "expect exists");
    // Uses find_object, whose null result is a valid answer here; the other expectations go
    // through object because they need the object itself.
    bool got = s.find_object(l.words[2]) != nullptr;
    check(s, got == want, "exists " + l.words[2], l.words[3], got ? "true" : "false");
}

void expect_active(Session& s, const Line& l) {
    need(l, 4, 4, "expect active PATH true|false");
    bool want = boolean(l.words[3], "expect active");
    bool got = s.object(l.words[2]).active_in_hierarchy();
    check(s, got == want, "active " + l.words[2], l.words[3], got ? "true" : "false");
}

// The type and the component must both exist, even when the line expects false: a missing one is
// an error in the script, not a disabled component.
void expect_enabled(Session& s, const Line& l) {
    need(l, 5, 5, "expect enabled PATH Type true|false");
    bool want = boolean(l.words[4], "expect enabled");
    const TypeInfo* type = type_registry().find(l.words[3]);
    if (!type) throw ScriptError("unknown type \"" + l.words[3] + "\"");
    Component* c = type_registry().component_of(s.object(l.words[2]), *type);
    if (!c) throw ScriptError("\"" + l.words[2] + "\" has no " + l.words[3]);
    check(s, c->enabled() == want, "enabled " + l.words[2] + " " + l.words[3], l.words[4],
          c->enabled() ? "true" : "false");
}

void expect_field(Session& s, const Line& l) {
    need(l, 5, 5, "expect field PATH Type.field VALUE");
    const std::string& q = l.words[3];
    // The first dot splits the word, so "Type.a.b" asks Type for a field named "a.b".
    auto dot = q.find('.');
    if (dot == std::string::npos) throw ScriptError("expected Type.field, got \"" + q + "\"");
    const TypeInfo* type = type_registry().find(q.substr(0, dot));
    if (!type) throw ScriptError("unknown type \"" + q.substr(0, dot) + "\"");
    const FieldInfo* f = type->field(q.substr(dot + 1));
    if (!f) throw ScriptError(type->name + " has no field \"" + q.substr(dot + 1) + "\"");
    Component* c = type_registry().component_of(s.object(l.words[2]), *type);
    if (!c) throw ScriptError("\"" + l.words[2] + "\" has no " + type->name);
    SceneContext ctx(s.e());
    nlohmann::json want;
    try {
        // The script's text goes through the field's own parser and normalize, so that it can be
        // compared as JSON with what get returns for the component.
        want = f->normalize(f->from_text(l.words[4]), ctx);
    } catch (const std::exception& e) {
        // Rethrown as ScriptError with the field's name, since the parser's own message need not
        // say which field the line was about.
        throw ScriptError("expect field " + q + ": " + e.what());
    }
    nlohmann::json got = f->get(*c, ctx);
    check(s, same_json(got, want, l.tolerance.value_or(kDefaultTolerance)),
          "field " + l.words[2] + " " + q, show(want), show(got));
}

void expect_position(Session& s, const Line& l) {
    need(l, 6, 6, "expect position PATH X Y Z");
    Vec3 want = vec3(l, 3, "expect position");
    Vec3 got = s.object(l.words[2]).transform().position();
    double tol = l.tolerance.value_or(kDefaultTolerance);
    // Each axis is held to the tolerance on its own; the distance between the two points is not
    // measured.
    bool ok = near(got.x, want.x, tol) && near(got.y, want.y, tol) && near(got.z, want.z, tol);
    check(s, ok, "position " + l.words[2], fmt(want.x) + " " + fmt(want.y) + " " + fmt(want.z),
          fmt(got.x) + " " + fmt(got.y) + " " + fmt(got.z));
}

// Searches for a whole, exact line from the mark onwards and moves the mark past the match. Lines
// expected one after another must therefore appear in that order, and one written line cannot
// satisfy two expectations. A failed search leaves the mark where it was, so the next one covers
// the same lines.
void expect_log(Session& s, const Line& l) {
    need(l, 3, 3, "expect log \"LINE\"");
    const Log& log = s.e().log();
    const auto& lines = log.lines();
    // The mark counts lines written, so it holds when the log drops old lines.
    std::size_t first = s.log_mark > log.dropped() ? s.log_mark - log.dropped() : 0;
    for (std::size_t i = first; i < lines.size(); ++i)
        if (lines[i] == l.words[2]) {
            // The index is turned back into a count of lines written: with 10 dropped and a match
            // at index 3 the mark becomes 14, and the next search starts at index 4 if nothing
            // more is dropped.
            s.log_mark = log.dropped() + i + 1;
            ++s.expectations;
            return;
        }
    std::string recent;
    std::size_t from = first;
    // The message quotes at most the last six lines searched: with first at 2 and 20 lines held,
    // it starts at 14.
    if (lines.size() > from + 6) from = lines.size() - 6;
    for (std::size_t i = from; i < lines.size(); ++i)
        recent += (recent.empty() ? "\"" : ", \"") + lines[i] + "\"";
    check(s, false, "log", "the line \"" + l.words[2] + "\"",
          recent.empty() ? "no new lines" : "only " + recent);
}

void expect_scene(Session& s, const Line& l) {
    need(l, 3, 3, "expect scene NAME");
    check(s, s.e().active_scene_name() == l.words[2], "scene", l.words[2],
          s.e().active_scene_name());
}

}  // namespace

void add_expect_commands(CommandTable& t) {
    // Built once, on the first call, and shared by later ones. Being static, it outlives this
    // function and can be used by the lambda below without a capture.
    static const std::map<std::string, Command, std::less<>> forms = [] {
        std::map<std::string, Command, std::less<>> m;
        m["store"] = expect_store;
        m["exists"] = expect_exists;
        m["active"] = expect_active;
        m["enabled"] = expect_enabled;
        m["field"] = expect_field;
        m["position"] = expect_position;
        m["log"] = expect_log;
        m["scene"] = expect_scene;
        // The other groups add their forms to the same map, so the word after "expect" has to be
        // unique across all of them.
        add_service_expects(m);
        add_ads_expects(m);
        add_device_expects(m);
        add_screen_expects(m);
        return m;
    }();
    // Just the form's name is looked at here; each handler gets the whole line, so its own
    // arguments start at word 2.
    t["expect"] = [](Session& s, const Line& l) {
        if (l.words.size() < 2) throw ScriptError("usage: expect WHAT ...");
        auto it = forms.find(l.words[1]);
        if (it == forms.end()) throw ScriptError("unknown expectation \"" + l.words[1] + "\"");
        it->second(s, l);
    };
}

// Shared by the service expectations.
void record_check(Session& s, bool ok, const std::string& what, const std::string& expected,
                  const std::string& seen) {
    // check has internal linkage, so other source files reach it through this function and their
    // expectations are counted and worded the same way.
    check(s, ok, what, expected, seen);
}

}  // namespace hp::script
