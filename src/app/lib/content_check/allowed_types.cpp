/*
 * Parses a text list of type names with reasons into a map, collecting bad lines as findings
 * instead of stopping at them.
 */
#include "app/lib/content_check/allowed_types.hpp"

#include <fstream>
#include <sstream>

namespace hp::content_check {

AllowedTypes read_allowed_types(const std::filesystem::path& file, const std::string& shown) {
    AllowedTypes out;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A # cuts the line anywhere, even inside a reason: "Foo kept for now # x" gives type Foo,
        // reason "kept for now".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string type, reason;
        if (!(words >> type)) continue;
        std::getline(words >> std::ws, reason);
        while (!reason.empty() && (reason.back() == ' ' || reason.back() == '\t'))
            reason.pop_back();
        const std::string where = "line " + std::to_string(number);
        // A type without a reason stays out of `reasons`; for a repeated one the first reason
        // stands.
        if (reason.empty())
            out.problems.push_back({shown, where, type + " is allowed without a reason"});
        else if (!out.reasons.emplace(type, reason).second)
            out.problems.push_back({shown, where, type + " is listed twice"});
    }
    return out;
}

}  // namespace hp::content_check
