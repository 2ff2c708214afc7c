#pragma once

#include "ui/menu/offers/offer_popups.h"

namespace dravelund {

class HeroData;
class HeroDiaryProduct;
class HeroMind;
class IGameStartupService;
class IMindService;
class IapProductRegistry;
class LocalizedText;
class MainMenuStateMachine;
class MegaBookIapProduct;

// A heap of books for real money, shown in a new order each time.
class MegaBookOfferPanelView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Start() override;
    void OnEnable() override;
    void Buy();

    Ref<Button> _buyButton;
    Ref<Label> _priceLabel;
    Ref<ImageSheetAnimator> _animator;
    AssetRef<SheetAnimationSo> _animation;
    AssetRef<MegaBookIapProduct> _product;
    Ref<IIapService> _iapService;
    Ref<IRewardService> _rewardService;
};

// A hero's diary: all its ambitions at once and two skins, with a trial run of the hero. Setup comes before it shows.
class HeroDiaryOfferView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(HeroData& hero);

    Event<> BoughtEvent;

private:
    void Start() override;
    void OnEnable() override;
    void Buy();
    void TryHero();
    Routine Animate();
    Routine Levitate();

    std::vector<Ref<Button>> _buyButtons;
    Ref<Button> _tryHeroButton;
    Ref<Label> _priceLabel;
    Ref<LocalizedText> _header;
    Ref<LocalizedTextWithParameters> _worthLabel;
    LocalizationKey _worthExperienceKey;
    std::vector<Ref<Image>> _ambitionRewardIcons;
    Ref<ImageSheetAnimator> _skin1Animator, _skin2Animator, _diaryAnimator;
    Ref<Image> _diaryImage;
    Ref<Transform> _diary, _diaryDefaultPosition;
    AssetRef<HeroDiaryProduct> _product;
    Ref<HeroMind> _mind;
    Ref<IMindService> _mindService;
    Ref<IapProductRegistry> _products;
    Ref<IIapService> _iapService;
    Ref<IRewardService> _rewardService;
    Ref<IGameStartupService> _startup;
    Ref<MainMenuStateMachine> _stateMachine;
    Ref<IStorageService> _storage;
};

} // namespace dravelund
