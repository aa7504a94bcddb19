/*
 * Compares the recorded lengths of list fields that describe the same items.
 * `list_length_problems` first groups the lists by component and applies the per-component rules,
 * then gathers lists from the whole content for the cross-file rules. Both kinds of group end in
 * `disagreeing`, which takes the most common length as the right one and reports the others. The
 * rule tables decide which fields belong together.
 */
#include "app/lib/content_check/list_rules.hpp"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace hp::content_check {

namespace {

// Both parts must equal the recorded names exactly; a misspelled key matches no list and raises no
// finding.
struct Key {
    std::string_view type, field;
};

// Lists of one component that have one entry per item.
struct ComponentRule {
    std::string_view type;
    std::vector<std::string_view> fields;
};

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<ComponentRule>& component_rules() {
    static const std::vector<ComponentRule> rules = {
        {"LevelSelect", {"Locks", "star1Level", "star2Level", "star3Level", "bestTime"}},
        {"VehicleSelect", {"vehicles", "Values"}},
    };
    return rules;
}

// The shop keeps a price, a lock and a price text per item of each part kind.
constexpr std::string_view kShopKinds[] = {"horn",    "ring",  "guard",  "roof",
                                           "exhaust", "teker", "sticker"};

// Lists anywhere in the content that have one entry per item of one thing.
const std::vector<std::vector<Key>>& content_rules() {
    // A list may stand here and in a per-component rule as well, as LevelSelect.Locks does, and
    // can then be reported once by each.
    static const std::vector<std::vector<Key>> rules = {
        {{"LevelLoader", "Levels"}, {"LevelSelect", "Locks"}},
        {{"T_Horn", "Horns"}, {"T_Shop", "hornPrice"}, {"ShopOfferLabel", "hornNames"}},
        {{"T_Guard", "Guards"}, {"T_Shop", "guardPrice"}, {"ShopOfferLabel", "guardNames"}},
        {{"T_Roof", "Roofs"}, {"T_Shop", "roofPrice"}, {"ShopOfferLabel", "roofNames"}},
        {{"T_Exhaust", "Exhausts"}, {"T_Shop", "exhaustPrice"}, {"ShopOfferLabel", "exhaustNames"}},
        {{"T_Shop", "ringPrice"}, {"ShopOfferLabel", "ringNames"}},
        {{"T_Shop", "tekerPrice"}, {"ShopOfferLabel", "tekerNames"}},
        {{"T_Shop", "stickerPrice"}, {"ShopOfferLabel", "stickerNames"}},
    };
    return rules;
}

std::string entries(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " entry" : " entries");
}

std::string name_of(const ListUse& u) {
    return u.type + "." + u.field;
}

// Each list of the group that has a length other than the most common one.
void disagreeing(const std::vector<const ListUse*>& group, std::string_view what,
                 std::vector<Finding>& out) {
    // An ordered map, so lengths are visited from the shortest up. With the strict comparison
    // below, a tie goes to the shorter: one list of 4 and one of 6 make 4 the common length, and
    // the list of 6 is reported.
    std::map<std::size_t, int> counts;
    for (const ListUse* u : group) ++counts[u->length];
    // Also ends the empty group and the group of one, which have nothing to disagree with.
    if (counts.size() < 2) return;
    std::size_t common = 0;
    int most = 0;
    for (auto [length, n] : counts)
        if (n > most) std::tie(common, most) = std::tie(length, n);
    // The first list with the common length, quoted for comparison. One exists, since `common` was
    // counted from this group. Its file and path are added to the message when they differ from
    // those of the list reported.
    const ListUse* sample = nullptr;
    for (const ListUse* u : group)
        if (u->length == common) {
            sample = u;
            break;
        }
    for (const ListUse* u : group)
        if (u->length != common)
            out.push_back({u->file, u->path,
                           name_of(*u) + " has " + entries(u->length) + ", but " +
                               std::string(what) + " " + name_of(*sample) + " has " +
                               entries(common) +
                               (sample->file == u->file && sample->path == u->path
                                    ? std::string()
                                    : " (" + sample->file + ": " + sample->path + ")")});
}

}  // namespace

std::vector<Finding> list_length_problems(std::span<const ListUse> lists) {
    std::vector<Finding> out;
    // One group per component (file, object, type).
    std::map<std::tuple<std::string, std::string, std::string>, std::vector<const ListUse*>> by;
    // The pointers lead into `lists`, which outlives them. Components of one type on the same
    // object path share a group.
    for (const ListUse& u : lists) by[{u.file, u.path, u.type}].push_back(&u);
    for (const auto& [where, grouped] : by) {
        const std::string& type = std::get<2>(where);
        const std::vector<const ListUse*>& uses = grouped;  // a plain name the lambdas can take
        // Lists the component does not write are left out of the group, so an absent field is not
        // reported.
        auto check = [&](const std::vector<std::string>& fields) {
            std::vector<const ListUse*> group;
            for (const ListUse* u : uses)
                for (const std::string& f : fields)
                    if (u->field == f) group.push_back(u);
            disagreeing(group, "its", out);
        };
        for (const ComponentRule& r : component_rules())
            if (r.type == type) check(std::vector<std::string>(r.fields.begin(), r.fields.end()));
        if (type == "T_Shop")
            for (std::string_view kind : kShopKinds) {
                const std::string k(kind);
                // For "horn" this compares hornPrice, hornLocks and hornPriceTexts.
                check({k + "Price", k + "Locks", k + "PriceTexts"});
            }
    }
    // Here a group spans files: lengths 5, 5 and 4 from three places give one finding, for the
    // list of 4.
    for (const std::vector<Key>& rule : content_rules()) {
        std::vector<const ListUse*> group;
        for (const ListUse& u : lists)
            for (const Key& k : rule)
                if (u.type == k.type && u.field == k.field) group.push_back(&u);
        disagreeing(group, "the content's", out);
    }
    return out;
}

}  // namespace hp::content_check
