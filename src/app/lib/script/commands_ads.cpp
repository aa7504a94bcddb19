// The advertising stand-in's commands and expectations.
#include "app/lib/script/commands_ads.hpp"

#include "app/lib/script/expect_services.hpp"
#include "app/lib/script/words.hpp"
#include "platform/ads/ads.hpp"

namespace hp::script {

namespace {

void cmd_ads(Session& s, const Line& l) {
    // The counts include the command word itself, so 2, 2 means exactly one argument and words[1]
    // is there to read.
    need(l, 2, 2, "ads fill|nofill|watch|skip|close");
    Ads& ads = s.e().service<Ads>();
    const std::string& what = l.words[1];
    if (what == "fill")
        ads.set_fill(true);
    else if (what == "nofill")
        ads.set_fill(false);
    else if (what == "watch")
        ads.watch();
    else if (what == "skip")
        ads.skip();
    else if (what == "close")
        ads.close_interstitial();
    else
        throw ScriptError("ads: expected fill, nofill, watch, skip or close, got \"" + what + "\"");
}

void expect_ads(Session& s, const Line& l) {
    need(l, 3, 3, "expect ads empty|loading|loaded|showing");
    const std::string& want = l.words[2];
    // Checked before the compare, so a misspelt state raises a ScriptError instead of being
    // counted as a failed expectation.
    if (want != "empty" && want != "loading" && want != "loaded" && want != "showing")
        throw ScriptError("expect ads: expected empty, loading, loaded or showing, got \"" + want +
                          "\"");
    std::string got(ad_state_name(s.e().service<Ads>().rewarded().state()));
    record_check(s, got == want, "ads (the rewarded video)", want, got);
}

void expect_ads_requests(Session& s, const Line& l) {
    need(l, 3, 3, "expect ads-requests N");
    // Parsed before the count is taken, so a malformed number throws without touching the count.
    std::uint64_t want = unsigned_integer(l.words[2], "expect ads-requests");
    std::uint64_t got = s.e().service<Ads>().take_rewarded_requests();
    record_check(s, got == want, "ads-requests (rewarded-video loads asked for)", l.words[2],
                 std::to_string(got));
}

void expect_banner(Session& s, const Line& l) {
    need(l, 3, 3, "expect banner shown|hidden");
    const std::string& want = l.words[2];
    if (want != "shown" && want != "hidden")
        throw ScriptError("expect banner: expected shown or hidden, got \"" + want + "\"");
    // Only the newest banner is judged. A null pointer means none was made, which counts as
    // hidden, so `expect banner hidden` passes then too.
    const BannerView* banner = s.e().service<Ads>().newest_banner();
    bool shown = banner && banner->visible();
    std::string seen = shown ? "shown" : "hidden";
    // The null case has to come first because the later branches read the banner. The added words
    // only explain the failure message and take no part in the compare.
    if (!banner)
        seen += " (no banner view was made)";
    else if (!shown && !banner->loaded())
        seen += banner->loading() ? " (still loading)" : " (not loaded)";
    else if (!shown)
        seen += " (hidden by the game)";
    // Passes when both sides agree: wanting "hidden" with nothing shown gives false == false,
    // which is true.
    record_check(s, (want == "shown") == shown, "banner", want, seen);
}

}  // namespace

void add_ads_commands(CommandTable& t) {
    t["ads"] = cmd_ads;
}

// The keys are the word after `expect`. add_expect_commands calls this while it builds its one
// table of forms.
void add_ads_expects(std::map<std::string, Command, std::less<>>& forms) {
    forms["ads"] = expect_ads;
    forms["ads-requests"] = expect_ads_requests;
    forms["banner"] = expect_banner;
}

}  // namespace hp::script
