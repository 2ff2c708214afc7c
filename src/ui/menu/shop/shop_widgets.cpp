/*
 * Holds small independent shop components: turning rays, a loading spinner, a message about ads
 * and the menu's shop button. The first two animate through routines or frame updates, scaled by
 * the frame time so that their speed does not depend on the frame rate. The other two read
 * injected services in Start, to decide whether the message stays visible and whether the button
 * shows its notification dot.
 */
#include "ui/menu/shop/shop_widgets.h"

#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "meta/daily/daily_shop_reward_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/widgets/notification_circle_view.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/shop/iap_service.h"

#include <glm/trigonometric.hpp>

namespace dravelund {

namespace {

constexpr float SpinnerDegreesPerSecond = 180;

void Spin(Transform& spinner) {
    // At 180 degrees a second a full turn takes two seconds; a frame of 0.02 seconds adds 3.6
    // degrees, converted to radians for the angle.
    spinner.SetLocalAngle(spinner.LocalAngle() + glm::radians(SpinnerDegreesPerSecond) * Time::Delta());
}

} // namespace

void GodRaysView::Describe(Fields& fields) {
    fields("targetTransform", _targetTransform).Required();
    fields("rotationSpeed", _rotationSpeed);
    fields("startScale", _startScale);
    fields("targetScale", _targetScale);
    fields("scaleDuration", _scaleDuration).AtLeast(0);
}

void GodRaysView::OnEnable() {
    StartRoutine(Breathe());
}

void GodRaysView::Update() {
    // Degrees a second, as in Spin: the default of 15 gives a full turn in 24 seconds. A negative
    // speed turns the other way.
    _targetTransform->SetLocalAngle(_targetTransform->LocalAngle() + glm::radians(_rotationSpeed) * Time::Delta());
}

Routine GodRaysView::Breathe() {
    const Ref<Transform> target = _targetTransform;
    for (bool growing = true;; growing = !growing) {
        // Each leg starts where the last one ended, so the scale never jumps. With the defaults it
        // goes from 1 to 1.2 in four seconds and back in four more; halfway, at p = 0.5, it is
        // 1.1. The fields are read again for each leg, so a change takes effect on the next one.
        const float from = growing ? _startScale : _targetScale, to = growing ? _targetScale : _startScale;
        co_await TweenExtensions::Progress(_scaleDuration,
                                           [=](float p) { target->SetLocalScale(from + (to - from) * p); });
        // A tween of no length must not make this a loop without a wait.
        if (_scaleDuration <= 0) co_await NextFrame();
    }
}

void ProductLoadingOverlay::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("spinnerTransform", _spinnerTransform).Required();
}

void ProductLoadingOverlay::Inject(Container& services) {
    services.Inject(_iapService);
}

void ProductLoadingOverlay::OnEnable() {
    // Once the store is ready, the root is left as it is and no routine starts.
    if (_iapService->IsInitialized.Value()) return;
    _root->SetActive(true);
    StartRoutine(Loading());
}

Routine ProductLoadingOverlay::Loading() {
    // The loop works on its own copies of the references instead of going through the component's
    // fields.
    const Ref<GameObject> root = _root;
    const Ref<Transform> spinner = _spinnerTransform;
    const Ref<IIapService> store = _iapService;
    while (!store->IsInitialized.Value()) {
        Spin(*spinner);
        co_await NextFrame();
    }
    // Also reached at once, without a single spin, if the store was ready when the routine began.
    root->SetActive(false);
}

void MandatoryAdsMessageView::Inject(Container& services) {
    services.Inject(_storageService);
}

void MandatoryAdsMessageView::Start() {
    const UserData& user = _storageService->User().Data();
    const IapStorageData& iap = user.IapStorageData;
    // Any one of the three reasons hides the message: some purchase, ads already disabled, or a
    // mind that is still locked. It stays only for a player who has unlocked the mind and bought
    // nothing.
    if (iap.DidBuyAnyIap() || iap.DidBuyDisableAds || !user.TutorialProgressionData.MindUnlocked)
        GetObject().SetActive(false);
}

void ShopMainMenuButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("notificationCircleView", _notificationCircleView).Required();
    fields("lockedView", _lockedView);
    fields("maskedAreaView", _maskedAreaView);
}

void ShopMainMenuButton::Inject(Container& services) {
    services.Inject(_dailyShopRewardService, _masks);
}

void ShopMainMenuButton::Start() {
    // Shares this button's masked area through the common masks context, where other menu code can
    // reach it.
    _masks->ShopMenuButtonMask = _maskedAreaView;
    _button->OnClick.Subscribe(this, [this] { ClickedEvent.Raise(); });
    _dailyShopRewardService->IsAvailable.Subscribe(this, [this](bool available) {
        if (available)
            _notificationCircleView->Show();
        else
            _notificationCircleView->Hide();
    });
}

void ShopMainMenuButton::OnDestroy() {
    // Ends the subscription so that a later change does not call into a destroyed button. The
    // check covers a button that never received its service.
    if (_dailyShopRewardService) _dailyShopRewardService->IsAvailable.Unsubscribe(this);
}

} // namespace dravelund
