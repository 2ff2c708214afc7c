/*
 * Shows the shop's daily rewards as tiles and claims them, either directly or after a rewarded ad.
 * A tile reads its status from the daily reward service in Setup, which picks one of three looks,
 * and a claim goes back to the service and then through Setup again. A separate path follows ad
 * readiness and covers the tile with a spinner while no ad can be shown. The panel refreshes its
 * tiles when the service reports a claim or the ads are bought off, and hides the section in the
 * latter case. Both classes use their services as soon as they are enabled, so injection has to
 * come first.
 */
#include "ui/menu/shop/daily_ad_reward.h"

#include "commerce/monetisation/ads/ad_placements.h"
#include "commerce/monetisation/ads/i_ads_service.h"
#include "engine/base/time.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "kit/animation/image_sheet_animator.h"
#include "meta/daily/daily_shop_reward_service.h"
#include "meta/items/game_items.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/masks/masked_area_view.h"

#include <glm/trigonometric.hpp>

namespace dravelund {

void DailyAdReward::Describe(Fields& fields) {
    fields("dailyAdRewardIdx", _dailyAdRewardIdx).AtLeast(0);
    fields("button", _button).Required();
    fields("adRewardView", _adRewardView).Required();
    fields("claimedRewardView", _claimedRewardView).Required();
    fields("lockedView", _lockedView).Required();
    // The animator and its animation are optional, as is mindMessageButton, so the code tests them
    // before use.
    fields("animator", _animator);
    fields("animation", _animation);
    fields("rewardLabel", _rewardLabel).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("loadingRoot", _loadingRoot).Required();
    fields("spinnerTransform", _spinnerTransform).Required();
    fields("requiresMindFeature", _requiresMindFeature);
    fields("mindRequiredMessageKey", _mindRequiredMessageKey);
    fields("mindMessageButton", _mindMessageButton);
}

void DailyAdReward::Inject(Container& services) {
    services.Inject(_ads, _service, _storage, _messages);
}

void DailyAdReward::Awake() {
    _button->OnClick.Subscribe(this, &DailyAdReward::OnTap);
}

void DailyAdReward::OnDestroy() {
    Dispose();
}

void DailyAdReward::Initialize(bool) {
    _ads->IsRewardedAdReady().Subscribe(this, [this](bool) { RefreshLoading(); }, false);
}

// Also reached from OnDestroy, so it can run a second time or without Initialize having run; the
// check covers a tile that has no ads service.
void DailyAdReward::Dispose() {
    if (_ads) _ads->IsRewardedAdReady().Unsubscribe(this);
}

// The animation starts before Setup because Setup may find the reward claimed, and ShowClaimed
// then stops it.
void DailyAdReward::OnEnable() {
    RefreshLoading();
    if (_animation && _animator) _animator->Play(_animation);
    Setup();
}

// Rebuilds the whole tile from the service and the stored user data, so it can be called again
// whenever either changes. A reward of neither known kind leaves the label's text as it was.
void DailyAdReward::Setup() {
    const BaseDailyShopAdReward& reward = _service->GetAdReward(_dailyAdRewardIdx);
    if (const auto* gold = dynamic_cast<const DailyShopAdGoldReward*>(&reward))
        _rewardLabel->SetText(_currencyToStringSo->GenerateString(gold->Currency, float(gold->GetAmount())));
    else if (const auto* item = dynamic_cast<const DailyShopAdItemReward*>(&reward)) {
        // An item that is not a currency has no amount to print, so its label is emptied.
        const auto* currency = dynamic_cast<const CurrencyGameItemData*>(item->Item().Get());
        _rewardLabel->SetText(
            currency ? _currencyToStringSo->GenerateString(currency->Currency(), float(currency->Value())) : "");
    }
    _adRewardView->SetActive(false);
    _claimedRewardView->SetActive(false);
    const DailyAdRewardStatusEnum status = _service->GetStatus(_dailyAdRewardIdx);
    const UserData& user = _storage->User().Data();
    // Must be settled before ShowClaimable, which reads it, and OnTap uses it later. Tile 0 is
    // free until the first free reward is claimed; tile 1 is free only once the ads are bought
    // off.
    _isFree = (_dailyAdRewardIdx == 0 && !_service->DidClaimFirstFreeReward()) || user.IapStorageData.DidBuyDisableAds;
    // Dropped on each run and added back only at the end, so repeated calls do not stack handlers
    // and an unlocked tile does not keep the message.
    if (_mindMessageButton) _mindMessageButton->OnClick.Unsubscribe(this);
    // The service's status counts only if the tile does not need the mind feature or the player
    // has unlocked it. With the feature required and still locked, even an Available reward falls
    // through to the locked look below.
    if (user.TutorialProgressionData.MindUnlocked || !_requiresMindFeature) {
        switch (status) {
        case DailyAdRewardStatusEnum::Claimed: return ShowClaimed();
        case DailyAdRewardStatusEnum::Locked: return ShowLocked();
        case DailyAdRewardStatusEnum::Available: return ShowClaimable();
        }
    }
    ShowLocked();
    if (_mindMessageButton)
        _mindMessageButton->OnClick.Subscribe(this, [this] { _messages->ShowMessage(_mindRequiredMessageKey); });
}

void DailyAdReward::ShowLocked() const {
    _button->SetInteractable(false);
    _lockedView->SetActive(true);
    _adRewardView->SetActive(false);
    _claimedRewardView->SetActive(false);
}

// The ad view appears only when the reward costs an ad; a free one leaves the button usable
// without it.
void DailyAdReward::ShowClaimable() const {
    _button->SetInteractable(true);
    _lockedView->SetActive(false);
    _adRewardView->SetActive(!_isFree);
    _claimedRewardView->SetActive(false);
}

void DailyAdReward::ShowClaimed() const {
    _button->SetInteractable(false);
    _lockedView->SetActive(false);
    _adRewardView->SetActive(false);
    _claimedRewardView->SetActive(true);
    if (_animator) _animator->Stop();
}

// A free reward is claimed at once, before ClickedEvent; otherwise the claim waits for the ad's
// callback. With no ad ready the tap claims nothing, but the event is still raised.
void DailyAdReward::OnTap() {
    if (_isFree)
        Claim();
    else if (IsAdReady())
        // The ad answers later, perhaps after the shop is gone.
        _ads->ShowReward(
            [self = Ref<DailyAdReward>(*this)] {
                if (self) self->Claim();
            },
            nullptr, RewardedAdPlacements::DAILY_SHOP_REWARD);
    ClickedEvent.Raise();
}

// The claim comes first so that Setup reads the status it leaves behind.
void DailyAdReward::Claim() {
    _service->ClaimAdReward(_dailyAdRewardIdx);
    Setup();
}

bool DailyAdReward::IsAdReady() const {
    return _ads->IsRewardedAdReady().Value();
}

void DailyAdReward::RefreshLoading() {
    // Before the first free reward is taken no ad is needed.
    if (!_service->DidClaimFirstFreeReward()) return;
    _loadingRoot->SetActive(!IsAdReady());
    // OnEnable and the readiness event can both arrive while the spinner is turning. A second
    // routine would add its own rotation each frame and double the speed, hence the check for a
    // running one.
    if (!IsAdReady() && !_loading.IsRunning()) _loading = StartRoutine(SpinWhileNoAd());
}

// Asks for readiness every frame and hides the overlay itself when an ad arrives, so it does not
// depend on the event from Initialize.
Routine DailyAdReward::SpinWhileNoAd() {
    while (!IsAdReady()) {
        // Half a turn per second whatever the frame rate: a frame of 1/60 s adds 3 degrees.
        _spinnerTransform->SetLocalAngle(_spinnerTransform->LocalAngle() + glm::radians(180.f) * Time::Delta());
        co_await NextFrame();
    }
    _loadingRoot->SetActive(false);
}

void DailyAdRewardsPanel::Describe(Fields& fields) {
    fields("sectionElements", _sectionElements);
    fields("dailyAdRewards", _dailyAdRewards);
    fields("dailyRewardMaskView", _dailyRewardMaskView);
}

void DailyAdRewardsPanel::Inject(Container& services) {
    services.Inject(_masks, _service, _storage);
}

// The service checks availability before the tiles read their statuses from it.
void DailyAdRewardsPanel::Setup() {
    _service->CheckAvailability();
    SetupRewards();
    if (AdsBoughtOff()) HideSection();
}

void DailyAdRewardsPanel::Start() {
    _masks->ShopDailyRewardButtonMask = _dailyRewardMaskView;
    // Only the first tile in the list triggers the mask's action; the mask is optional and is
    // tested at the tap.
    if (!_dailyAdRewards.empty() && _dailyAdRewards.front())
        _dailyAdRewards.front()->ClickedEvent.Subscribe(this, [this] {
            if (_dailyRewardMaskView) _dailyRewardMaskView->TriggerAction();
        });
    // One claim can change other tiles too, since taking the first free reward ends tile 0's
    // exemption, so all of them are set up again.
    _service->RewardClaimedEvent.Subscribe(this, &DailyAdRewardsPanel::SetupRewards);
    _storage->User().Data().IapStorageData.DisableAdsBoughtEvent.Subscribe(this, [this] {
        SetupRewards();
        HideSection();
    });
}

// Hides the elements again on each enable, so a section switched back on along with its shop does
// not reappear after the purchase.
void DailyAdRewardsPanel::OnEnable() {
    if (AdsBoughtOff()) HideSection();
}

void DailyAdRewardsPanel::OnDestroy() {
    if (_service) _service->RewardClaimedEvent.Unsubscribe(this);
    if (_storage) _storage->User().Data().IapStorageData.DisableAdsBoughtEvent.Unsubscribe(this);
}

// Empty slots in the authored list are skipped, as they are in HideSection.
void DailyAdRewardsPanel::SetupRewards() const {
    for (const Ref<DailyAdReward>& reward : _dailyAdRewards)
        if (reward) reward->Setup();
}

void DailyAdRewardsPanel::HideSection() const {
    for (const Ref<GameObject>& element : _sectionElements)
        if (element) element->SetActive(false);
}

bool DailyAdRewardsPanel::AdsBoughtOff() const {
    return _storage->User().Data().IapStorageData.DidBuyDisableAds;
}

} // namespace dravelund
