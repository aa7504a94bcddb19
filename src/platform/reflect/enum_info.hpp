#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hp {

// Member names of an enumeration, for scene files and scripts ("Back" or 1).
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> members;

    std::optional<long long> value_of(std::string_view member) const {
        for (auto& [n, v] : members)
            if (n == member) return v;
        return std::nullopt;
    }
    std::optional<std::string> name_of(long long value) const {
        for (auto& [n, v] : members)
            if (v == value) return n;
        return std::nullopt;
    }
    std::string member_list() const {
        std::string out;
        for (auto& [n, v] : members) out += (out.empty() ? "" : ", ") + n + "=" + std::to_string(v);
        return out;
    }
};

// Specialise beside the enumeration:
//   template <> inline const EnumInfo& enum_info<TriggerType>() {
//       static const EnumInfo info{"TriggerType", {{"Front", 0}, {"Back", 1}}};
//       return info;
//   }
template <class E>
const EnumInfo& enum_info();

}  // namespace hp
