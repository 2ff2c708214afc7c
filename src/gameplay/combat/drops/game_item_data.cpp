#include "gameplay/combat/drops/game_item_data.h"

#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "gameplay/combat/player/player_components.h"

namespace dravelund {

void CurrencyInGameItemData::Describe(Fields& fields) {
    fields("currency", Currency);
    fields("value", Value).AtLeast(1);
}

void CurrencyInGameItemData::GetItem() {
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return;
    if (Currency == CurrencyEnum::Key)
        Globals<ChangeHeroKeysAmountEvent>::RefPublishDelayed(hero).Amount += Value;
    else if (Currency == CurrencyEnum::Gold)
        Globals<ChangeHeroCoinsAmountEvent>::RefPublishDelayed(hero).Amount += Value;
    else
        Log::Error("Unsupported currency: {0}", EnumName(Currency));
}

} // namespace dravelund
