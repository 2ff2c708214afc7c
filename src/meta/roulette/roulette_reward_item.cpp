#include "meta/roulette/roulette_reward_item.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace dravelund {

void BaseRouletteRewardItem::Describe(Fields& fields) {
    fields("id", Id);
    fields("nameKey", NameKey);
    fields("icon", Icon);
    fields.Check([this] { return ValidateIds(); }, "a reward needs an id, which the save counts its wins by");
}

void CurrencyRouletteReward::Describe(Fields& fields) {
    BaseRouletteRewardItem::Describe(fields);
    fields("currency", Currency);
    fields("amount", Amount).AtLeast(1);
}

} // namespace dravelund
