/*
 * Names the authored fields of a roulette card and the rules they must meet.
 */
#include "meta/roulette/roulette_reward_item.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace dravelund {

void BaseRouletteRewardItem::Describe(Fields& fields) {
    fields("id", _id);
    fields("nameKey", _nameKey);
    fields("icon", _icon);
    fields.Check([this] { return ValidateIds(); }, "a reward needs an id, which the save counts its wins by");
}

void CurrencyRouletteReward::Describe(Fields& fields) {
    // Without this call a currency card would lose its id, name and icon fields, and the check of
    // its id.
    BaseRouletteRewardItem::Describe(fields);
    fields("currency", _currency);
    fields("amount", _amount).AtLeast(1);
}

} // namespace dravelund
