/*
 * Draws the events menu: the energy counter with its refill countdown, the endless event's records
 * and play button, and the hub button with its dot. GameEventsView subscribes to the view model in
 * Initialize; a show event fills the records, activates the root and then refreshes the energy.
 * Clicks travel the other way: the play button raises its own event, which InfinityGameEventView
 * hands to its view model, and the back button asks the view model to hide. The hub button stands
 * apart and reads the energy straight from the infinity service.
 */
#include "ui/menu/events/game_events_view.h"

#include "engine/base/format.h"
#include "engine/container/container.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/widgets/notification_circle_view.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/masks/masked_area_view.h"

namespace dravelund {

void InfinityGamePlayButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("mask", _mask);
    fields("defaultView", _defaultView).Required();
    fields("adView", _adView).Required();
}

void InfinityGamePlayButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnPlayButtonClickEvent.Raise(); });
}

void InfinityGamePlayButton::OnDestroy() {
    if (_button) _button->OnClick.Unsubscribe(this);
}

// The two objects switch as a pair, so one look replaces the other. Whether the button can be
// pressed is separate and belongs to SetActive.
void InfinityGamePlayButton::SetLook(bool ad) const {
    _defaultView->SetActive(!ad);
    _adView->SetActive(ad);
}

void InfinityGamePlayButton::SetActive(bool active) const {
    _button->SetInteractable(active);
    // The mask is optional and runs opposite to the button: it shows while the button cannot be
    // pressed.
    if (_mask) _mask->GetObject().SetActive(!active);
}

void InfinityGameEnergyView::Describe(Fields& fields) {
    fields("energyAmountText", _energyAmountText).Required();
    fields("timeToEnergyText", _timeToEnergyText).Required();
}

// The overload for full energy, with no refill to wait for. It drops both the waiting and the
// running countdown; a pending one left behind would turn the time text on again at the next
// OnEnable.
void InfinityGameEnergyView::Setup(int energy, int max) {
    _energyAmountText->SetParameters(energy, max);
    _timeToEnergyText->GetObject().SetActive(false);
    _pendingCountdown.reset();
    _countdown.Stop();
}

void InfinityGameEnergyView::Setup(int energy, int max, DateTime nextRefill) {
    _energyAmountText->SetParameters(energy, max);
    // Stored before the activity test, so a view that is inactive now starts its countdown when it
    // is enabled.
    _pendingCountdown = nextRefill;
    if (GetObject().ActiveInHierarchy()) OnEnable();
}

// Reached both when the component is enabled and directly from Setup. The pending time is used up
// here, so enabling again without a new Setup returns early, and the old routine is stopped first
// so that two countdowns do not write to one label.
void InfinityGameEnergyView::OnEnable() {
    if (!_pendingCountdown) return;
    _countdown.Stop();
    _countdown = StartRoutine(Countdown(*_pendingCountdown));
    _pendingCountdown.reset();
}

Routine InfinityGameEnergyView::Countdown(DateTime nextRefill) {
    _timeToEnergyText->GetObject().SetActive(true);
    while (true) {
        // Worked out from the clock on each pass instead of counted down, so late wake-ups do not
        // add up. A refill 90 seconds ahead first reads 00:01:30.
        const TimeSpan left = nextRefill - DateTime::UtcNow();
        if (left.Ticks <= 0) co_return;
        // Whole days are left out: a refill never takes that long.
        _timeToEnergyText->SetValue(ClockText(left));
        co_await WaitForSeconds(1);
    }
}

void InfinityGameEventView::Describe(Fields& fields) {
    fields("highScoreTimeText", _highScoreTimeText).Required();
    fields("highScoreKillCountText", _highScoreKillCountText).Required();
    fields("infinityGamePlayButton", _infinityGamePlayButton).Required();
}

void InfinityGameEventView::Inject(Container& services) {
    services.Inject(_storage);
}

void InfinityGameEventView::SetViewModel(InfinityGameEventViewModel& viewModel) {
    // Comes first so that the model is in place for the click handler, which looks it up when the
    // click arrives.
    BaseView::SetViewModel(viewModel);
    _infinityGamePlayButton->OnPlayButtonClickEvent.Subscribe(this, [this] { ViewModel().PlayInfinityGame(); });
}

void InfinityGameEventView::OnDestroy() {
    if (_infinityGamePlayButton) _infinityGamePlayButton->OnPlayButtonClickEvent.Unsubscribe(this);
}

std::string InfinityGameEventView::FormatTime(TimeSpan time) {
    const std::string clock = ClockText(time);
    // The clock text carries no whole days, so they are put in front from one full day on: 49
    // hours read 2.01:00:00.
    return time.Days() >= 1 ? Format("{0}.{1}", time.Days(), clock) : clock;
}

void InfinityGameEventView::Show() const {
    const InfinityGameEventViewModel& model = ViewModel();
    _highScoreTimeText->SetText(FormatTime(model.PlayerHighScoreTimeSpan()));
    _highScoreKillCountText->SetText(std::to_string(model.PlayerHighScoreKillCount()));
    const bool adsRemoved = _storage->User().Data().IapStorageData.DidBuyDisableAds;
    // The ad look is left for a player with no energy and no ad removal. This sets the look alone;
    // PlayInfinityGame decides on the click how the run is paid for.
    if (model.EnergyAmount() > 0 || adsRemoved)
        _infinityGamePlayButton->ForceSetDefaultView();
    else
        _infinityGamePlayButton->ForceSetAdView();
}

void GameEventsView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("backButton", _backButton).Required();
    fields("infinityGameEnergyView", _infinityGameEnergyView).Required();
    fields("infinityGameEventView", _infinityGameEventView);
}

void GameEventsView::Awake() {
    _backButton->OnClick.Subscribe(this, [this] { ViewModel().RequestHide(); });
    _root->SetActive(false);
}

void GameEventsView::Initialize() {
    GameEventsViewModel& model = ViewModel();
    model.OnShowEvent.Subscribe(this, &GameEventsView::Show);
    model.OnHideEvent.Subscribe(this, &GameEventsView::Hide);
    // The event's panel is optional and gets its model just when the event is enabled. Show makes
    // the same two tests before it uses the panel.
    if (model.InfinityGameEventEnabled.Value() && _infinityGameEventView)
        _infinityGameEventView->SetViewModel(model.InfinityGameEvent);
    model.InfinityGameEvent.OnAddedEnergyAmountEvent.Subscribe(this, &GameEventsView::RefreshEnergy);
}

void GameEventsView::Dispose() {
    // ViewModel() is read after this test, so disposing a view that was given no model does
    // nothing.
    if (!HasViewModel()) return;
    GameEventsViewModel& model = ViewModel();
    // Mirrors the three subscriptions in Initialize; one added there must be added here too.
    for (Event<>* event : {&model.OnShowEvent, &model.OnHideEvent, &model.InfinityGameEvent.OnAddedEnergyAmountEvent})
        event->Unsubscribe(this);
}

void GameEventsView::Show() const {
    if (_infinityGameEventView && ViewModel().InfinityGameEventEnabled.Value()) _infinityGameEventView->Show();
    // The root goes active before the energy is refreshed, so that the energy view can find itself
    // active and start its countdown at once. The records are filled in before they become
    // visible.
    _root->SetActive(true);
    RefreshEnergy();
}

void GameEventsView::RefreshEnergy() const {
    const InfinityGameEventViewModel& model = ViewModel().InfinityGameEvent;
    // The refill time is asked for just when there is a refill to wait for.
    if (model.EnergyIsFull())
        _infinityGameEnergyView->Setup(model.EnergyAmount(), model.MaxEnergyAmount());
    else
        _infinityGameEnergyView->Setup(model.EnergyAmount(), model.MaxEnergyAmount(), model.NextAddEnergyTime());
}

void GameEventsMainMenuButton::Describe(Fields& fields) {
    fields("button", _button);
    fields("lockedButton", _lockedBbutton);
    fields("notificationCircleView", _notificationCircleView).Required();
    fields("lockedView", _lockedView);
    fields("mask", _maskedAreaView);
    fields("unlockLocalizationKey", _unlockLocalizationKey);
}

void GameEventsMainMenuButton::Inject(Container& services) {
    services.Inject(_infinity);
    // The masks context need not be registered; without it _masks stays empty and Start skips the
    // mask.
    if (services.CanResolve<MainMenuMasksContext>()) services.Inject(_masks);
    services.Inject(_messages);
}

void GameEventsMainMenuButton::Start() {
    // Sets the dot for the energy already there, since the event below reports later additions.
    SetNotification();
    _infinity->OnAddedEnergyAmount.Subscribe(this, &GameEventsMainMenuButton::SetNotification);
    if (_masks) _masks->GameEventsMenuButtonMask = _maskedAreaView;
    if (_button) _button->OnClick.Subscribe(this, [this] { ClickedEvent.Raise(); });
    if (_lockedBbutton)
        _lockedBbutton->OnClick.Subscribe(this, [this] { _messages->ShowMessage(_unlockLocalizationKey); });
}

void GameEventsMainMenuButton::OnDestroy() {
    if (_infinity) _infinity->OnAddedEnergyAmount.Unsubscribe(this);
}

void GameEventsMainMenuButton::SetNotification() const {
    if (_infinity->EnergyAmount() < 1)
        _notificationCircleView->Hide();
    else
        _notificationCircleView->Show();
}

} // namespace dravelund
