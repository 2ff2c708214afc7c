#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class CurrencyToStringSo;
class IAdsService;
class IDailyShopRewardService;
class ImageSheetAnimator;
class IMessageService;
class IStorageService;
class MaskedAreaView;
class SheetAnimationSo;
struct MainMenuMasksContext;

// One of the shop's daily rewards: what it gives, and whether it is locked, ready or taken. Each costs a rewarded ad,
// but the very first one ever is free, and all are free once the ads are bought off.
class DailyAdReward : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup();

    // The overlay also follows the ads service's readiness between these two; it polls while no ad is ready anyway.
    void Initialize(bool isTrackingEnabled);
    void Dispose();

    // After every tap, whatever it led to.
    Event<> ClickedEvent;

private:
    void OnEnable() override;
    void Awake() override;
    void OnDestroy() override;
    void OnTap();
    void Claim();
    void ShowLocked() const;
    void ShowClaimable() const;
    void ShowClaimed() const;
    void RefreshLoading();
    Routine SpinWhileNoAd();
    bool IsAdReady() const;

    int _dailyAdRewardIdx = 0;
    Ref<Button> _button;
    Ref<GameObject> _adRewardView, _claimedRewardView, _lockedView;
    Ref<ImageSheetAnimator> _animator;
    AssetRef<SheetAnimationSo> _animation;
    Ref<Label> _rewardLabel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<GameObject> _loadingRoot;
    Ref<Transform> _spinnerTransform;
    bool _requiresMindFeature = false;
    LocalizationKey _mindRequiredMessageKey;
    Ref<Button> _mindMessageButton;

    Ref<IAdsService> _ads;
    Ref<IDailyShopRewardService> _service;
    Ref<IStorageService> _storage;
    Ref<IMessageService> _messages;
    bool _isFree = false;
    RoutineHandle _loading;
};

// The shop's row of daily rewards. It goes for good once the ads are bought off.
class DailyAdRewardsPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup();

private:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void SetupRewards() const;
    void HideSection() const;
    bool AdsBoughtOff() const;

    std::vector<Ref<GameObject>> _sectionElements;
    std::vector<Ref<DailyAdReward>> _dailyAdRewards;
    Ref<MaskedAreaView> _dailyRewardMaskView;
    Ref<MainMenuMasksContext> _masks;
    Ref<IDailyShopRewardService> _service;
    Ref<IStorageService> _storage;
};

} // namespace dravelund
