// Expectations on engine services: labels, materials and audio.
#include "app/lib/script/expect_services.hpp"

#include <sstream>

#include "app/lib/script/words.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/assets.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::script {

namespace {

std::string in_quotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Word 0 is the command and word 1 the form, so the path is word 2 and the expected text word 3. A
// missing component throws and so ends the script in run_file, while a differing text only goes to
// record_check as a false result.
void expect_text(Session& s, const Line& l) {
    need(l, 4, 4, "expect text PATH \"TEXT\"");
    Text* t = s.object(l.words[2]).get_component<Text>();
    if (!t) throw ScriptError("\"" + l.words[2] + "\" has no Text");
    record_check(s, t->text == l.words[3], "text " + l.words[2], in_quotes(l.words[3]),
                 in_quotes(t->text));
}

void expect_keyword(Session& s, const Line& l) {
    need(l, 6, 6, "expect keyword PATH INDEX KEYWORD true|false");
    GameObject& o = s.object(l.words[2]);
    MeshRenderer* r = o.get_component<MeshRenderer>();
    if (!r) throw ScriptError("\"" + l.words[2] + "\" has no MeshRenderer");
    long long index = integer(l.words[3], "expect keyword index");
    // What the renderer holds now: its own copy when it made one, else the shared asset.
    if (index < 0 || static_cast<std::size_t>(index) >= r->materials().size())
        throw ScriptError("\"" + l.words[2] + "\" has " + std::to_string(r->materials().size()) +
                          " material(s), no index " + l.words[3]);
    const auto& mat = r->materials()[static_cast<std::size_t>(index)];
    bool want = boolean(l.words[5], "expect keyword");
    // An empty material slot counts as having the keyword off, so expecting false passes there.
    bool got = mat && mat->IsKeywordEnabled(l.words[4]);
    record_check(s, got == want,
                 "keyword " + l.words[4] + " of " + l.words[2] + " material " + l.words[3],
                 l.words[5], got ? "true" : "false");
}

void expect_color(Session& s, const Line& l) {
    need(l, 7, 7, "expect color MATERIAL R G B A");
    auto mat = s.e().service<Assets>().find<Material>(l.words[2]);
    if (!mat) throw ScriptError("no material named \"" + l.words[2] + "\"");
    // tokenize has already taken a trailing ~ word off, so the line still counts 7 words. With
    // ~0.01, a wanted 0.5 accepts a component of 0.495; without it the slack is 0.0001.
    double tol = l.tolerance.value_or(1e-4);
    double want[4];
    for (int i = 0; i < 4; ++i)
        want[i] = number(l.words[static_cast<std::size_t>(3 + i)], "expect color");
    Color c = mat->color;
    bool ok = near(c.r, want[0], tol) && near(c.g, want[1], tol) && near(c.b, want[2], tol) &&
              near(c.a, want[3], tol);
    std::ostringstream exp, got;
    exp << want[0] << " " << want[1] << " " << want[2] << " " << want[3];
    got << c.r << " " << c.g << " " << c.b << " " << c.a;
    record_check(s, ok, "color " + l.words[2], exp.str(), got.str());
}

AudioSource& source_of(Session& s, const std::string& path) {
    AudioSource* a = s.object(path).get_component<AudioSource>();
    if (!a) throw ScriptError("\"" + path + "\" has no AudioSource");
    return *a;
}

void expect_playing(Session& s, const Line& l) {
    need(l, 4, 4, "expect playing PATH true|false");
    bool want = boolean(l.words[3], "expect playing");
    bool got = source_of(s, l.words[2]).is_playing();
    record_check(s, got == want, "playing " + l.words[2], l.words[3], got ? "true" : "false");
}

// Works through the source's clip list in order: a match moves the mark just past it, and clips
// before the match are passed over for good. With A, B, A played, expecting B sets the mark to 2,
// a following A matches index 2 and sets it to 3, and one more A fails.
void expect_played(Session& s, const Line& l) {
    need(l, 4, 4, "expect played PATH \"CLIP\"");
    AudioSource& a = source_of(s, l.words[2]);
    const auto& played = a.played();
    Session::PlayedMark& entry = s.played_marks[&a];
    // operator[] makes a blank entry on first use; that one and a leftover from another source at
    // this address both restart at 0 here.
    if (entry.source.get() != &a) entry = {Ref<AudioSource>(a), 0};
    std::size_t& mark = entry.next;
    for (std::size_t i = mark; i < played.size(); ++i)
        if (played[i].clip == l.words[3]) {
            mark = i + 1;
            record_check(s, true, "", "", "");
            return;
        }
    // A miss leaves the mark where it was, so the message lists the clips that were searched and a
    // later expectation can still match them.
    std::string seen;
    for (std::size_t i = mark; i < played.size(); ++i)
        seen += (seen.empty() ? "" : ", ") + in_quotes(played[i].clip);
    record_check(s, false, "played " + l.words[2], in_quotes(l.words[3]),
                 seen.empty() ? "no clip started" : seen);
}

void expect_opened(Session& s, const Line& l) {
    need(l, 3, 3, "expect opened \"URL\"");
    const App& app = s.e().service<App>();
    // Only what last_opened_url returns is compared, not the whole list, and it is asked only when
    // the list has an entry.
    std::string got = app.opened_urls().empty() ? "" : app.last_opened_url();
    record_check(s, got == l.words[2], "opened", in_quotes(l.words[2]),
                 app.opened_urls().empty() ? "no address opened" : in_quotes(got));
}

}  // namespace

// Each key is the word after expect in the usage strings. Assignment replaces a handler already
// stored under the same key.
void add_service_expects(std::map<std::string, Command, std::less<>>& forms) {
    forms["text"] = expect_text;
    forms["keyword"] = expect_keyword;
    forms["color"] = expect_color;
    forms["playing"] = expect_playing;
    forms["played"] = expect_played;
    forms["opened"] = expect_opened;
}

}  // namespace hp::script
