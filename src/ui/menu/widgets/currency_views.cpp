/*
 * Writes wallet balances into labels: straight from the wallet, as a shaking count-up, or as
 * rewards that fly in. For the flying rewards, ShowNotifications empties the queue of changes and
 * starts one FlyIn for each change that has a label, which rewinds that label and counts it up
 * again. Wallet subscriptions keep the group's labels current between rewards. Subscribe and
 * Unsubscribe follow enabling and disabling, with _didSubscribe keeping the handlers from being
 * added twice.
 */
#include "ui/menu/widgets/currency_views.h"

#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "meta/rewards/currency_change_notification_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "ui/menu/main_menu_context.h"
#include "ui/run/game_end/ui_particle_with_target.h"

#include <algorithm>
#include <cmath>

namespace dravelund {

void FormattedValueView::Describe(Fields& fields) {
    fields("label", _label).Required();
    // Not required: left out, the default format shows the bare value.
    fields("format", _format);
}

void FormattedValueView::Write(std::string_view value) const {
    _label->SetText(Format(_format, value));
}

void CurrencyLabel::Describe(Fields& fields) {
    fields("currency", _currency);
    fields("label", _label).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void CurrencyLabel::Inject(Container& services) {
    services.Inject(_storage);
}

void CurrencyLabel::Start() {
    _storage->Wallet().GetCurrency(_currency).Subscribe(this, &CurrencyLabel::Write);
}

void CurrencyLabel::Write(int value) const {
    _label->SetText(_currencyToStringSo->GenerateStringReversed(_currency, float(value)));
}

void CurrencyCounterView::Describe(Fields& fields) {
    FormattedValueView::Describe(fields);
    fields("autoUpdate", _autoUpdate);
    fields("updateValueDuration", _updateValueDuration).AtLeast(0);
    fields("shakeSmoothingCurve", _shakeSmoothingCurve);
    fields("shakeIntensity", _shakeIntensity).AtLeast(0);
}

void CurrencyCounterView::Inject(Container& services) {
    services.Inject(_storage);
}

void CurrencyCounterView::Start() {
    // Takes the one-argument SetValue, so a wallet change shows at once, with no count or shake.
    // KeysView turns this off, and its number comes from calls to SetKeysValue.
    if (_autoUpdate) _storage->Wallet().GetCurrency(_currency).Subscribe(this, [this](int value) { SetValue(value); });
}

void CurrencyCounterView::SetValue(int startValue, int newValue) {
    // A count still running would write its own numbers in between the new ones.
    _countUp.Stop();
    _countUp = StartRoutine(CountUp(startValue, newValue));
    _shake.Stop();
    _shake = StartRoutine(Shake());
}

void CurrencyCounterView::OnDisable() {
    _countUp.Stop();
    // A shake cut short never reaches the step that puts the label back, so that is done here,
    // with the local origin as its resting place.
    if (_shake.IsRunning()) {
        _shake.Stop();
        GetLabel().GetTransform().SetLocalPosition({});
    }
}

Routine CurrencyCounterView::CountUp(int startValue, int newValue) {
    co_await TweenExtensions::Progress(_updateValueDuration, [this, startValue, newValue](float p) {
        // Rounded up: from 10 to 15, halfway gives 12.5 and shows 13. At full progress it is
        // exactly the new value.
        SetValue(int(std::ceil(float(startValue) + float(newValue - startValue) * p)));
    });
}

Routine CurrencyCounterView::Shake() {
    Transform& label = GetLabel().GetTransform();
    const Vec3 rest = label.LocalPosition();
    co_await TweenExtensions::Progress(_updateValueDuration, [this, &label, rest](float p) {
        // The curve scales the reach over time: at an intensity of 20 and a curve value of 0.5,
        // the label strays at most 10 units. Each offset is taken from the resting place and not
        // from the last offset, so they don't add up.
        const Vec2 offset = Random::InsideUnitCircle() * (_shakeSmoothingCurve.Evaluate(p) * _shakeIntensity);
        label.SetLocalPosition({rest.x + offset.x, rest.y + offset.y, rest.z});
    });
    label.SetLocalPosition(rest);
}

void CurrenciesGroup::CurrencyView::Describe(Fields& fields) {
    fields("currency", Currency);
    fields("label", Label); // Empty where a screen leaves that currency out.
    fields("particle", Particle);
}

void CurrenciesGroup::Describe(Fields& fields) {
    fields("showLabelOnNotification", _showLabelOnNotification);
    fields("gold", _gold);
    fields("keys", _keys);
    fields("dust", _dust);
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("attractDuration", _attractDuration).AtLeast(0);
}

void CurrenciesGroup::Inject(Container& services) {
    services.Inject(_storage);
    // Both are optional. With no notification service, Subscribe returns early and the labels
    // change only through SetValue; with no menu context, rewards don't wait for an overlay.
    if (services.CanResolve<ICurrencyChangeNotificationService>()) services.Inject(_currencyChangeNotifications);
    if (services.CanResolve<MainMenuContext>()) services.Inject(_mainMenuContext);
}

void CurrenciesGroup::SetValue(const CurrencyView& view, int amount) const {
    if (!view.Label) return; // A screen may show some of the currencies only.
    view.Label->SetText(_currencyToStringSo->GenerateStringReversed(view.Currency, float(amount)));
}

void CurrenciesGroup::Start() {
    // Flown in again here, the pay would rewind the balance to what it was before the run.
    if (_currencyChangeNotifications)
        while (_currencyChangeNotifications->TryPopCurrencyChange()) {
        }
    Subscribe();
}

void CurrenciesGroup::Subscribe() {
    if (_didSubscribe || !_currencyChangeNotifications) return;
    _didSubscribe = true;
    _currencyChangeNotifications->NewNotificationScheduledEvent.Subscribe(
        this, [this] { StartRoutine(ShowNotifications()); });
    const WalletProvider& wallet = _storage->Wallet();
    wallet.Gold().Subscribe(this, [this](int value) { SetValue(_gold, value); });
    wallet.Keys().Subscribe(this, [this](int value) { SetValue(_keys, value); });
    wallet.MindDust().Subscribe(this, [this](int value) { SetValue(_dust, value); });
    // Picks up changes that were queued while the group was disabled and heard no event.
    StartRoutine(ShowNotifications());
}

// Runs on disabling and again on destruction, so it has to bear a second call and a storage that
// was never injected.
void CurrenciesGroup::Unsubscribe() {
    _didSubscribe = false;
    if (_currencyChangeNotifications) _currencyChangeNotifications->NewNotificationScheduledEvent.Unsubscribe(this);
    if (!_storage) return;
    const WalletProvider& wallet = _storage->Wallet();
    for (const Observable<int>* balance : {&wallet.Gold(), &wallet.Keys(), &wallet.MindDust()})
        balance->Unsubscribe(this);
}

Routine CurrenciesGroup::ShowNotifications() {
    // Changes scheduled within this wait are taken together: the first routine to wake empties the
    // queue, and the later ones find nothing and end.
    co_await WaitForSeconds(0.1f);
    if (_mainMenuContext) co_await WaitWhile([this] { return _mainMenuContext->OverlayNotificationLock().Value(); });
    // Seconds before each reward flies: 1 for the first, 2 for the second, and so on, so that they
    // don't all fly at once. A change with no label to show it still uses up its turn.
    float delay = 1;
    while (const std::optional<CurrencyChangeData> change = _currencyChangeNotifications->TryPopCurrencyChange()) {
        const CurrencyView* view = change->Currency() == CurrencyEnum::Gold       ? &_gold
                                   : change->Currency() == CurrencyEnum::Key      ? &_keys
                                   : change->Currency() == CurrencyEnum::MindDust ? &_dust
                                                                                  : nullptr;
        if (view && view->Label) {
            // The wallet already holds the reward, so the start is worked out backwards: a balance
            // of 120 after a change of 20 counts from 100 to 120.
            const int target = _storage->Wallet().GetCurrency(change->Currency()).Value();
            StartRoutine(FlyIn(*view, target - change->Amount, target, delay));
        }
        delay += 1;
    }
}

// The view is held by reference across the waits, so it must outlive the routine, as the group's
// own fields passed by ShowNotifications do.
Routine CurrenciesGroup::FlyIn(const CurrencyView& view, int start, int target, float delay) {
    if (!view.Label->GetObject().ActiveInHierarchy()) {
        // Only the animation is dropped here; the wallet has the amount already.
        if (!_showLabelOnNotification) co_return;
        view.Label->GetObject().SetActive(true);
    }
    co_await NextFrame();
    SetValue(view, start);
    co_await WaitForSeconds(delay);
    // Nothing flies for a change of nothing or less: the label goes straight to the balance.
    if (view.Particle && target > start) {
        bool arrived = false;
        view.Particle->SetTargetParent(view.Label->GetTransform());
        const Subscription first = view.Particle->OnAttractedEvent().Subscribe(this, [&arrived] { arrived = true; });
        // One particle for each unit, up to 30: a change of 12 sends 12, a change of 500 sends 30.
        view.Particle->Emit(std::min(std::max(target - start, 0), 30));
        co_await WaitUntil([&arrived] { return arrived; });
        // The handler writes to a local of this block, so it must go before the block ends. It is
        // removed by its own subscription, which leaves alone another FlyIn waiting on the same
        // particle.
        view.Particle->OnAttractedEvent().Unsubscribe(first);
    }
    co_await TweenExtensions::Progress(_attractDuration, [this, &view, start, target](float p) {
        SetValue(view, int(float(start) + float(target - start) * p));
    });
    // Gold may have been spent while the reward flew in: the label ends on the wallet as it is now.
    SetValue(view, _storage->Wallet().GetCurrency(view.Currency).Value());
}

void TimeSpanView::Setup(TimeSpan timeSpan) {
    // The clock text still passes through the label's format, as the other values here do.
    Write(ClockText(timeSpan));
}

} // namespace dravelund
