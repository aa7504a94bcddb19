/*
 * Pays the reward for a watched video by adding a fixed sum to the stored total through
 * add_saturating, without needing a wallet object.
 */
#include "ads/odullufinish.hpp"

#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/counter.hpp"

namespace hp {

namespace {
constexpr std::int64_t kFinishReward = 2500;
}

void odullufinish::OyuncuyuOdullendir(const AdReward&) {
    add_saturating(save_store(engine()), totalMoneyKey, kFinishReward);
}

void odullufinish::reflect(TypeBuilder<odullufinish>& t) {
    t.field("totalMoneyKey", &odullufinish::totalMoneyKey);
}

}  // namespace hp
