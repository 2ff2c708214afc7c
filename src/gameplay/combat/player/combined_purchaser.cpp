/*
 * Pays in a run out of two purses: the hero's collected gold or keys first, then the wallet. A
 * purchase checks the combined total before it touches either, so a refusal changes nothing; once
 * paid, it tells the interface if there is one.
 */
#include "gameplay/combat/player/combined_purchaser.h"

#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "gameplay/combat/player/player_components.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

bool CombinedPurchaser::CanAfford(CurrencyEnum currency, int price) const {
    return (currency == CurrencyEnum::Gold || currency == CurrencyEnum::Key) && Total(currency) >= price;
}

bool CombinedPurchaser::TryMakingPurchase(CurrencyEnum currency, int price) {
    if (!CanAfford(currency, price)) return false;
    // With a price of 10 and 4 on the hero, the hero pays 4 and the wallet 6. The lower bound of 0
    // leaves the whole price to the wallet if the hero's amount is negative.
    const int heroShare = std::max(0, std::min(price, HeroAmount(currency)));
    if (heroShare > 0) TakeFromHero(currency, heroShare);
    _walletProvider.Take(currency, price - heroShare);
    if (_worlds.HasGuiWorld()) Globals<UpdateCollectedItemsGuiEvent>::Publish(_worlds.GuiWorld());
    return true;
}

int CombinedPurchaser::Total(CurrencyEnum currency) const {
    return ClampedSum(_walletProvider.GetCurrency(currency).Value(), HeroAmount(currency));
}

int CombinedPurchaser::HeroAmount(CurrencyEnum currency) const {
    const Entity hero = _worlds.Hero();
    // Without a living hero the wallet pays alone, and TakeFromHero is not reached.
    if (hero.IsDead()) return 0;
    return currency == CurrencyEnum::Key ? hero.Get<CollectedKeysComponent>().Amount
                                         : ToInt(hero.Get<CollectedCoinsComponent>().Amount);
}

void CombinedPurchaser::TakeFromHero(CurrencyEnum currency, int amount) const {
    const Entity hero = _worlds.Hero();
    if (currency == CurrencyEnum::Key)
        hero.Get<CollectedKeysComponent>().Amount -= amount;
    else
        hero.Get<CollectedCoinsComponent>().Amount -= static_cast<float>(amount);
}

} // namespace dravelund
