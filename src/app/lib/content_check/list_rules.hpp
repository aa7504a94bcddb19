#pragma once

#include <span>
#include <vector>

#include "app/lib/content_check/file_facts.hpp"

namespace hp::content_check {

// Lists whose lengths must agree: on one component (a level select's locks,
// stars and times; a garage's trucks and prices; the shop's prices, locks and
// price texts of each part kind), and across the content (the level scene's
// levels and the level select's locks; each part kind's catalog on every truck,
// its prices and its names). One finding per list that disagrees.
std::vector<Finding> list_length_problems(std::span<const ListUse> lists);

}  // namespace hp::content_check
