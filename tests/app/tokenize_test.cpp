/*
 * Gives single script lines to `tokenize` and checks the words and the optional tolerance that
 * come back, or that a malformed line throws std::invalid_argument.
 */
#include "app/lib/script/tokenize.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace hp::script {
namespace {

struct Case {
    const char* text;
    std::vector<std::string> words;
    std::optional<double> tolerance;
};

TEST(Tokenize, SplitsQuotesCommentsAndTolerance) {
    // A # opens a comment at the start of the line or before a space, but `#Manager` further in is
    // a word. Quotes turn off both meanings: "~0.5" in quotes stays a word and sets no tolerance.
    // An empty pair of quotes still gives a word.
    const Case cases[] = {
        {"", {}, {}},
        {"   # only a comment", {}, {}},
        {"frames 3", {"frames", "3"}, {}},
        {"expect text Canvas/Coins \"1,234 $\"", {"expect", "text", "Canvas/Coins", "1,234 $"}, {}},
        {"expect log \"say \\\"hi\\\"\"  # trailing", {"expect", "log", "say \"hi\""}, {}},
        {"expect position A 1 2 3 ~0.5", {"expect", "position", "A", "1", "2", "3"}, 0.5},
        {"expect text A \"~0.5\"", {"expect", "text", "A", "~0.5"}, {}},
        {"expect text A \"# not a comment\"", {"expect", "text", "A", "# not a comment"}, {}},
        {"expect text A \"\"", {"expect", "text", "A", ""}, {}},
        {"\tkey\ttap  Space\r", {"key", "tap", "Space"}, {}},
        {"expect field #Manager T.f 1 # note", {"expect", "field", "#Manager", "T.f", "1"}, {}},
        {"#Player at the start is a comment", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Line l = tokenize(c.text);
        EXPECT_EQ(l.words, c.words);
        EXPECT_EQ(l.tolerance, c.tolerance);
    }
}

TEST(Tokenize, RejectsMalformedLines) {
    // An unclosed quote, a quote touching a word on either side, and a tolerance that is no number
    // or is negative.
    for (const char* bad : {"expect text A \"open", "set A B\"x\"", "expect text A \"a\"b",
                            "expect position A 1 2 3 ~x", "expect position A 1 2 3 ~-1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(tokenize(bad), std::invalid_argument);
    }
}

}  // namespace
}  // namespace hp::script
