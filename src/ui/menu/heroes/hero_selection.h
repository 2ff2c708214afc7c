#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class CharactersPool;
class CharactersShopRegistry;
class GameProductData;
class HeroData;
class IGameStartupService;
class IHeroSkinsService;
class IRewardService;
class IStorageService;

// The heroes as a carousel of cards in the pool's order: the centred hero is previewed, and an unlocked one
// becomes the next run's hero, in its selected skin, at once.
class HeroSelectionPanel {
public:
    HeroSelectionPanel(const CharactersPool& pool, IHeroSkinsService& skins, IGameStartupService& startup,
                       IStorageService& storage)
        : _pool(pool), _skins(skins), _startup(startup), _storage(storage) {}

    void Setup();
    // The card of the next run's hero, if it has one; the carousel jumps to it.
    std::optional<int> Show(double realtime);
    // Also called once with the carousel's index when the panel starts.
    void UpdateSelection(int idx, double realtime);

    const std::vector<AssetRef<HeroData>>& Heroes() const { return _heroes; }
    bool IsScrollHintShown() const { return _isScrollHintShown; }

    Event<AssetRef<HeroData>> PreviewChangedEvent;
    // The ambition slot's click, with the next run's hero, and the skins button's.
    Event<AssetRef<HeroData>> ChronologyButtonClickedEvent;
    Event<> SkinsClickedEvent;

private:
    const CharactersPool& _pool;
    IHeroSkinsService& _skins;
    IGameStartupService& _startup;
    IStorageService& _storage;
    std::vector<AssetRef<HeroData>> _heroes;
    bool _isScrollHintShown = false;
    double _heroesArrowDisableMinTime = 0;
};

// The price of a locked hero and the soul level that it asks for, and its purchase.
class UnlockHeroPanel {
public:
    UnlockHeroPanel(IStorageService& storage, const CharactersShopRegistry& shop, IGameStartupService& startup,
                    IHeroSkinsService& skins, IRewardService& rewards)
        : _storage(storage), _shop(shop), _startup(startup), _skins(skins), _rewards(rewards) {}

    struct Offer {
        AssetRef<GameProductData> Product;
        int SoulLevelRequirement = 0;
        bool CanUnlock = false; // Enough soul upgrades have been bought.
    };
    // None, and an error, for a hero that is not for sale.
    std::optional<Offer> Show(HeroData& hero);

    enum class Outcome { Unlocked, CannotAfford, Nothing };
    Outcome Unlock();
    // What Unlock asks of the hero last shown before it buys; the unlock button greys out without it.
    bool CanAfford() const;
    // The price of the hero last shown; none for a hero that is not for sale.
    const AssetRef<GameProductData>& Product() const { return _product; }

    Event<AssetRef<HeroData>> HeroUnlockedEvent;

private:
    IStorageService& _storage;
    const CharactersShopRegistry& _shop;
    IGameStartupService& _startup;
    IHeroSkinsService& _skins;
    IRewardService& _rewards;
    AssetRef<HeroData> _heroData;
    AssetRef<GameProductData> _product;
};

} // namespace dravelund
