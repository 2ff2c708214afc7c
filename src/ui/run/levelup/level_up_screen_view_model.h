#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "ui/screens/view.h"

#include <functional>
#include <vector>

namespace dravelund {

class BaseItemData;
class HudViewModel;
class IAnalyticsService;
class IStorageService;

// The level-up offer on its way to the screen, and the player's answer on its way back: a pick, a reroll or claim-all.
class LevelUpScreenViewModel : public IViewModel, public Owner {
public:
    LevelUpScreenViewModel(IStorageService& storage, IAnalyticsService& analytics, HudViewModel& hud)
        : _storage(storage), _analytics(analytics), _hud(hud) {}

    void SetupPanel(std::vector<AssetRef<BaseItemData>> upgradeItemData, bool showClaimAll, bool showReroll);
    void Show();
    void Hide();

    void SelectItem(AssetRef<BaseItemData> itemData);
    // The callback runs at once, the answer after the delay, in engine time.
    void ClaimAll(std::function<void()> successCallback, float delayBeforeModelChange);
    void RerollSkipAd();
    // Nothing happens when the keys of the run and the wallet do not cover the price.
    void RerollKeys();

    // The wallet's keys and those that the hero has collected in this run.
    int GetCurrentKeysCount() const;
    int Keys() const { return GetCurrentKeysCount(); }
    bool SkipAdAvailable() const { return !_restrictNextAdReroll; }

    std::vector<AssetRef<BaseItemData>> UpgradeItemData;
    bool ShowClaimAll = false;
    bool ShowReroll = false;
    int RerollPrice = 2;

    Event<> OnShowRequestedEvent;
    Event<> OnHideRequestedEvent;
    Event<AssetRef<BaseItemData>> OnSelectItemUpgrade;
    Event<> RerollEvent;
    Event<> ClaimAllEvent;

private:
    IStorageService& _storage;
    IAnalyticsService& _analytics;
    HudViewModel& _hud;
    // The free reroll has been used, and no item has been picked since.
    bool _restrictNextAdReroll = false;
};

} // namespace dravelund
