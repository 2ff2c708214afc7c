/*
 * Turns a currency item into a delayed change event on the hero, whose kind depends on the
 * configured currency.
 */
#include "gameplay/combat/drops/game_item_data.h"

#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "gameplay/combat/player/player_components.h"

namespace dravelund {

void CurrencyInGameItemData::Describe(Fields& fields) {
    fields("currency", _currency);
    fields("value", _value).AtLeast(1);
}

void CurrencyInGameItemData::GetItem() {
    const Entity hero = WorldProvider::Hero();
    // Checked before publishing, since both events are put on the hero's entity.
    if (hero.IsDead()) return;
    // The value is added to what the event already holds, not written over it.
    if (_currency == CurrencyEnum::Key)
        Globals<ChangeHeroKeysAmountEvent>::RefPublishDelayed(hero).Amount += _value;
    else if (_currency == CurrencyEnum::Gold)
        Globals<ChangeHeroCoinsAmountEvent>::RefPublishDelayed(hero).Amount += _value;
    else
        Log::Error("Unsupported currency: {0}", EnumName(_currency));
}

} // namespace dravelund
