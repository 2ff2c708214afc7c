/*
 * Pays for products from the saved wallet, or from what the hero carries and the wallet together.
 * Every purchase checks the price first and takes nothing when it cannot be met. Changes to the
 * wallet stay in memory, as no save is requested here.
 */
#include "app/storage/wallet/purchasers.h"

#include "app/storage/clamped_sum.h"
#include "app/storage/storage_service.h"
#include "app/storage/wallet/wallet_provider.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "gameplay/combat/player/player_components.h"
#include "ui/menu/shop/product_data.h"

namespace dravelund {
namespace {

int HeroAmount(CurrencyEnum currency) {
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return 0;
    // Any currency but Key is read as coins, so callers must first rule out those the hero does
    // not carry, as CanAfford does.
    return currency == CurrencyEnum::Key ? hero.Get<CollectedKeysComponent>().Amount
                                         : ToInt(hero.Get<CollectedCoinsComponent>().Amount);
}

void TakeFromHero(CurrencyEnum currency, int amount) {
    if (currency == CurrencyEnum::Key)
        WorldProvider::Hero().Get<CollectedKeysComponent>().Amount -= amount;
    else
        WorldProvider::Hero().Get<CollectedCoinsComponent>().Amount -= static_cast<float>(amount);
}

} // namespace

bool ShopPurchaser::CanAfford(const GameProductData& product) const {
    return _wallet.CanAfford(product);
}

bool ShopPurchaser::TryMakingPurchase(const GameProductData& product) {
    if (!CanAfford(product)) return false;
    _wallet.Take(product.Currency, product.Price());
    return true;
}

// The wallet is looked up at each call, so it is the current one even after the save was replaced.
bool MenuPurchaser::CanAfford(const GameProductData& product) const {
    return StorageService::Instance().Wallet().CanAfford(product);
}

bool MenuPurchaser::TryMakingPurchase(const GameProductData& product) {
    return ShopPurchaser(StorageService::Instance().Wallet()).TryMakingPurchase(product);
}

bool CombinedPurchaser::CanAfford(const GameProductData& product) const {
    return CanAfford(product.Currency, product.Price());
}

bool CombinedPurchaser::CanAfford(CurrencyEnum currency, int price) const {
    return (currency == CurrencyEnum::Gold || currency == CurrencyEnum::Key) && Total(currency) >= price;
}

bool CombinedPurchaser::TryMakingPurchase(const GameProductData& product) {
    return TryMakingPurchase(product.Currency, product.Price());
}

bool CombinedPurchaser::TryMakingPurchase(CurrencyEnum currency, int price) {
    if (!CanAfford(currency, price)) return false;
    // The hero pays first and the wallet the rest: for a price of 30 with 20 on the hero and 15 in
    // the wallet, the shares are 20 and 10. A dead hero's share is 0, so TakeFromHero is not
    // called.
    const int heroShare = std::max(0, std::min(price, HeroAmount(currency)));
    if (heroShare > 0) TakeFromHero(currency, heroShare);
    _walletProvider.Take(currency, price - heroShare);
    if (WorldProvider::HasGuiWorld()) Globals<UpdateCollectedItemsGuiEvent>::Publish(WorldProvider::GuiWorld());
    return true;
}

int CombinedPurchaser::Total(CurrencyEnum currency) const {
    // A plain int sum of two large amounts could overflow.
    return ClampedSum(_walletProvider.GetCurrency(currency).Value(), HeroAmount(currency));
}

} // namespace dravelund
