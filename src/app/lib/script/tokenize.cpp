/*
 * Splits one script line into words in a single left-to-right pass, then takes a tolerance off the
 * end. A blank or comment line gives no words, which callers must check before reading words[0].
 */
#include "app/lib/script/tokenize.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace hp::script {

Line tokenize(std::string_view text) {
    Line line;
    std::size_t i = 0;
    // Runs parallel to words, so that a quoted "~5" at the end stays text instead of becoming a
    // tolerance.
    std::vector<bool> quoted;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // A comment starts the line or is a lone "#" word; "#Tag" is a path.
        if (c == '#' && (line.words.empty() || i + 1 == text.size() || text[i + 1] == ' ' ||
                         text[i + 1] == '\t'))
            break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char d = text[i++];
                if (d == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) {
                    word += text[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) throw std::invalid_argument("unclosed double quote");
            if (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
                throw std::invalid_argument("a quoted word must end at a space");
            quoted.push_back(true);
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' &&
                   text[i] != '\n') {
                if (text[i] == '"') throw std::invalid_argument("double quote inside a word");
                word += text[i++];
            }
            quoted.push_back(false);
        }
        line.words.push_back(std::move(word));
    }
    if (!line.words.empty() && !quoted.back() && line.words.back().size() > 1 &&
        line.words.back()[0] == '~') {
        const std::string& w = line.words.back();
        char* end = nullptr;
        double tol = std::strtod(w.c_str() + 1, &end);
        // All of the word after ~ must parse: ~0.01 gives 0.01, while ~1x, ~-1 and ~nan throw.
        if (end != w.c_str() + w.size() || !std::isfinite(tol) || tol < 0)
            throw std::invalid_argument("bad tolerance \"" + w + "\"");
        line.tolerance = tol;
        // Comes last, because w refers to the word removed here.
        line.words.pop_back();
    }
    return line;
}

}  // namespace hp::script
