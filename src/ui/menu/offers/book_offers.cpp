/*
 * Runs two offers for real money, a heap of books and a hero's diary. Both take their price from a
 * product and pass PurchaseFor a callback that shows the rewards. The book offer has its product
 * set in its fields, while the diary offer gets its mind and product from Setup, on which its
 * labels, purchase and trial run depend. The diary's motion and sheet animations are routines
 * started on every enable.
 */
#include "ui/menu/offers/book_offers.h"

#include "core/utils/sampling.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/animation/sheet_animation.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/mind_service.h"
#include "meta/rewards/reward_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/iap_service.h"
#include "ui/menu/shop/products.h"

namespace dravelund {

void MegaBookOfferPanelView::Describe(Fields& fields) {
    fields("buyButton", _buyButton).Required();
    fields("priceLabel", _priceLabel).Required();
    fields("animator", _animator);
    fields("animation", _animation);
    fields("product", _product).Required();
}

void MegaBookOfferPanelView::Inject(Container& services) {
    services.Inject(_iapService, _rewardService);
}

void MegaBookOfferPanelView::Start() {
    _buyButton->OnClick.Subscribe(this, &MegaBookOfferPanelView::Buy);
    _priceLabel->SetText(_product->Price());
}

// Both fields are optional, and the sheet plays only when the two are set. Being in OnEnable, it
// is played anew each time the panel is shown.
void MegaBookOfferPanelView::OnEnable() {
    if (_animator && _animation) _animator->Play(_animation);
}

// The rewards are built and shuffled before the purchase starts, and the callback holds its own
// copy because the local list is gone once Buy returns.
void MegaBookOfferPanelView::Buy() {
    std::vector<BaseReward> rewards;
    for (const AssetRef<BookSo>& book : _product->Books)
        rewards.emplace_back(BookReward{book});
    CollectionExtensions::Shuffle(rewards);
    _iapService->PurchaseFor(*this, *_product, "offer", [this, rewards] { _rewardService->ShowRewards(rewards); });
}

void HeroDiaryOfferView::Describe(Fields& fields) {
    fields("buyButtons", _buyButtons).NotEmpty();
    fields("tryHeroButton", _tryHeroButton).Required();
    fields("priceLabel", _priceLabel).Required();
    fields("header", _header).Required();
    fields("worthLabel", _worthLabel).Required();
    fields("worthExperienceKey", _worthExperienceKey).Required();
    fields("ambitionRewardIcons", _ambitionRewardIcons);
    fields("skin1Animator", _skin1Animator).Required();
    fields("skin2Animator", _skin2Animator).Required();
    fields("diaryAnimator", _diaryAnimator).Required();
    fields("diaryImage", _diaryImage).Required();
    fields("diary", _diary).Required();
    fields("diaryDefaultPosition", _diaryDefaultPosition).Required();
}

void HeroDiaryOfferView::Inject(Container& services) {
    services.Inject(_mindService, _products, _iapService, _rewardService, _startup, _stateMachine, _storage);
}

void HeroDiaryOfferView::Start() {
    for (const Ref<Button>& button : _buyButtons)
        button->OnClick.Subscribe(this, &HeroDiaryOfferView::Buy);
    _tryHeroButton->OnClick.Subscribe(this, &HeroDiaryOfferView::TryHero);
}

// The product is checked because the view can be enabled before Setup; in that case nothing is
// logged, and Animate waits for the product by itself.
void HeroDiaryOfferView::OnEnable() {
    StartRoutine(Levitate());
    StartRoutine(Animate());
    if (_product) LogOfferShown(*_product);
}

void HeroDiaryOfferView::Setup(HeroData& hero) {
    _mind = _mindService->GetHeroMind(hero);
    const std::vector<Ambition>& ambitions = _mind->Ambitions.Ambitions();
    // There must be at least as many icons as ambitions: at() throws otherwise, so four ambitions
    // with three icons fail at index 3. Surplus icons are left untouched.
    for (size_t i = 0; i < ambitions.size(); ++i)
        _ambitionRewardIcons.at(i)->SetSprite(ambitions[i].Data->Reward().Icon());
    _product = _products->GetHeroDiary(hero);
    // A hero without a diary is treated as an error, raised before the price and labels are
    // touched.
    if (!_product) throw Error("{0} has no diary", hero.CharacterId());
    _priceLabel->SetText(_product->Price());
    _header->SetLocalizationKey(_product->TitleLocalizationKey());
    _worthLabel->SetLocalizationKey(_worthExperienceKey);
    _worthLabel->SetParameters(_mind->Ambitions.GetMaxAmbitionRequirement());
    // Kept hidden: the trial is reached from elsewhere.
    _tryHeroButton->GetObject().SetActive(false);
}

// The skins start idling as soon as there is a product, while the diary first plays its appearance
// to the end: if that lasts 1.2 seconds, its idle sheet starts 1.2 seconds after the skins. Both
// diary sheets are optional; with no idle sheet the still product icon is shown instead.
Routine HeroDiaryOfferView::Animate() {
    co_await WaitUntil([this] { return bool(_product); });
    _skin1Animator->Play(_product->Skin1()->Animations()->IdleAnimation());
    _skin2Animator->Play(_product->Skin2()->Animations()->IdleAnimation());
    if (_product->AppearAnimation) {
        _diaryAnimator->Play(_product->AppearAnimation);
        co_await WaitForSeconds(_product->AppearAnimation->Animation().Duration());
    }
    if (_product->IdleAnimation)
        _diaryAnimator->Play(_product->IdleAnimation);
    else
        _diaryImage->SetSprite(_product->ProductIcon());
}

// The diary bobs under its place, which is read every frame: the window that holds the offer lays it out only after it
// opens, and again whenever the screen turns.
Routine HeroDiaryOfferView::Levitate() {
    // The sine, held between 0 and 1, says how far the diary has risen from 10 units below its
    // place. At p = 0 it is the full 10 below; at p = 0.5 the sine is about 0.48, which leaves it
    // 5.2 below.
    const auto place = [this](float p) {
        const Vec3 top = _diaryDefaultPosition->LocalPosition();
        _diary->SetLocalPosition(LerpUnclamped(top - Vec3(0, 10, 0), top, Clamp(std::sin(p), 0.f, 1.f)));
    };
    // The way back runs through the same positions in reverse, so the diary turns round without a
    // jump. Nothing inside the loop ends it.
    while (true) {
        co_await TweenExtensions::Progress(5, place);
        co_await TweenExtensions::ReverseProgress(5, place);
    }
}

// Whether the diary can be bought is asked at the press, not when the offer was set up. The
// callback keeps the product in a local, so a later Setup for another hero cannot change which
// rewards are shown.
void HeroDiaryOfferView::Buy() {
    if (!_mind || !_mind->CanBuyDiary()) return;
    const AssetRef<HeroDiaryProduct> product = _product;
    _iapService->PurchaseFor(*this, *product, "offer", [this, product] {
        _rewardService->ShowRewards({PurchaseIapProductReward{AssetRef<IapProductData>(product)},
                                     UnlockSkinReward{product->Skin1()}, UnlockSkinReward{product->Skin2()}});
        BoughtEvent.Raise();
    });
}

// The scenario is handed over before the state is entered, because entering it starts the run's
// load. A hero with no stored record is still played, but the trial is not counted.
void HeroDiaryOfferView::TryHero() {
    _startup->SetTryScenario(*_product->TryScenario(), *_product->TryHero(), *_product->TrySkin(),
                             _product->TryEnableMindModifiers());
    _stateMachine->Enter<LoadGameState>();
    // The run's load has asked for a save already, and that one writes the count too.
    if (HeroStorageData* record = _storage->HeroesProvider().GetHeroData(_product->Hero->CharacterId()))
        ++record->TryGamesPlayed;
}

} // namespace dravelund
