#pragma once

#include "meta/rewards/reward_records.h"
#include "ui/menu/tutorial/base_meta_tutorial_step.h"

namespace dravelund {

class IBooksService;
class IDailyRewardService;
class IGameStartupService;
class IHeroSkinsService;
class IHeroUpgradeService;
class IRewardService;
class IRewardStockpileService;
class MetaTutorialConfig;
class ShopViewModel;
struct MindScreenContext;

// The first visit: the first hero, its first painting bought, and then the play button.
class WelcomeMetaStep : public BaseMetaTutorialStep {
public:
    WelcomeMetaStep(MetaTutorialServices& services, MetaTutorialConfig& config, IGameStartupService& startup,
                    IHeroSkinsService& skins, IRewardService& rewards)
        : BaseMetaTutorialStep(services),
          _config(config),
          _gameStartupService(startup),
          _heroSkinsService(skins),
          _rewardService(rewards) {}

    Routine Start();

private:
    Routine UnlockFirstHero();
    Routine UpgradeStep();

    MetaTutorialConfig& _config;
    IGameStartupService& _gameStartupService;
    IHeroSkinsService& _heroSkinsService;
    IRewardService& _rewardService;
};

// After the first run: the shop with a full stockpile, then the daily rewards.
class ShopMetaStep : public BaseMetaTutorialStep {
public:
    ShopMetaStep(MetaTutorialServices& services, IRewardStockpileService& stockpile, ShopViewModel& shop,
                 IDailyRewardService& dailyRewards)
        : BaseMetaTutorialStep(services),
          _rewardStockpileService(stockpile),
          _shopViewModel(shop),
          _dailyRewards(dailyRewards) {}

    Routine Start();

private:
    Routine UnlockShopMenu();
    Routine UnlockDailyRewards();

    IRewardStockpileService& _rewardStockpileService;
    ShopViewModel& _shopViewModel;
    IDailyRewardService& _dailyRewards;
};

// Once the first hero's story is done: the hero's mind, and the books to fill it with.
class MindMetaStep : public BaseMetaTutorialStep {
public:
    MindMetaStep(MetaTutorialServices& services, MetaTutorialConfig& config, IRewardService& rewards,
                 IBooksService& books, MindScreenContext& mindScreen)
        : BaseMetaTutorialStep(services),
          _config(config),
          _rewardService(rewards),
          _booksService(books),
          _mindScreenContext(mindScreen) {}

    Routine Start();

private:
    // Back on the hub, the tip about the mind, once no other overlay holds the lock. A player who leaves before it
    // comes does not see it again: the step is over once the mind is unlocked.
    Routine ShowTip();
    // Owned from the moment the mind is, and saved with it.
    std::vector<BaseReward> GiveBooks();
    // The library of the mind screen and its owned books.
    Routine LibraryStep();

    MetaTutorialConfig& _config;
    IRewardService& _rewardService;
    IBooksService& _booksService;
    MindScreenContext& _mindScreenContext;
};

// Back to the paintings while the player can afford one and has bought hardly any.
class PaintingReminderMetaStep : public BaseMetaTutorialStep {
public:
    PaintingReminderMetaStep(MetaTutorialServices& services, IHeroUpgradeService& upgrades)
        : BaseMetaTutorialStep(services), _upgradeService(upgrades) {}

    bool ShouldRemindPlayer() const;
    Routine Start();

private:
    IHeroUpgradeService& _upgradeService;
};

} // namespace dravelund
