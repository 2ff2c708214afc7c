/*
 * Draws the login calendar: a row of days, the claim buttons and a countdown to the next reward.
 * Button presses go to the view model, which claims and raises ChangedEvent; that event, opening
 * the screen and the end of the countdown all lead to Refresh, which rebuilds the display from the
 * model. No day's state is kept here between refreshes, so the calendar service stays the one
 * source. The instantiator must be injected before SetViewModel, which builds the list straight
 * away.
 */
#include "ui/menu/daily/daily_screen_view.h"

#include "core/utils/instantiator.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/widgets/popup_panel_view.h"

#include <algorithm>

namespace dravelund {

void DailyRewardListElement::Describe(Fields& fields) {
    fields("dayLabel", _dayLabel).Required();
    fields("dayKeyFormat", _dayKeyFormat).Required();
    fields("rewardLabel", _rewardLabel).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("claimedOverlay", _claimedOverlay).Required();
    fields("lockedOverlay", _lockedOverlay).Required();
    fields("currentLook", _currentLook);
}

void DailyRewardListElement::SetDay(int day) const {
    _dayLabel->SetLocalizationKey(_dayKeyFormat);
    _dayLabel->SetParameters(day);
}

void DailyRewardListElement::SetReward(const DailyRewardItemData& reward) const {
    // The keys take the second line even on a day without gold, so that they stand level on every day.
    std::string text;
    if (reward.Gold() >= 1) text = _currencyToStringSo->GenerateString(CurrencyEnum::Gold, reward.Gold());
    if (reward.Keys() > 0) text += "\n" + _currencyToStringSo->GenerateString(CurrencyEnum::Key, reward.Keys());
    _rewardLabel->SetText(text);
}

void DailyRewardListElement::Show(bool reward, bool claimed, bool locked) const {
    _rewardLabel->GetObject().SetActive(reward);
    _claimedOverlay->SetActive(claimed);
    _lockedOverlay->SetActive(locked);
    // Of the three public calls only ShowCurrent, with (true, false, false), turns this on:
    // ShowClaimed passes no reward and ShowLocked passes locked.
    if (_currentLook) _currentLook->SetActive(reward && !locked);
}

void DailyScreenView::Describe(Fields& fields) {
    fields("popup", _popup).Required();
    fields("backdrop", _backdrop);
    fields("closeButton", _closeButton).Required();
    fields("collectButton", _collectButton).Required();
    fields("collectWithAdButton", _collectWithAdButton).Required();
    fields("collectWithMidasButton", _collectWithMidasButton).Required();
    fields("listRoot", _listRoot).Required();
    fields("elementTemplate", _elementTemplate).Required();
    fields("nextRewardTimerLabel", _nextRewardTimerLabel).Required();
    fields("nextRewardKeyFormat", _nextRewardKeyFormat).Required();
    fields("defaultButtonsGroup", _defaultButtonsGroup).Required();
    fields("midasButtonsGroup", _midasButtonsGroup).Required();
}

void DailyScreenView::Inject(Container& services) {
    services.Inject(_instantiator, _storage);
}

void DailyScreenView::Awake() {
    _popup->CloseInstantly();
    if (_backdrop) _backdrop->SetActive(false);
    _elementTemplate->GetObject().SetActive(false);
    _nextRewardTimerLabel->SetLocalizationKey(_nextRewardKeyFormat);
    _closeButton->OnClick.Subscribe(this, [this] { ViewModel().ExitDailyScreen(); });
    _collectButton->OnClick.Subscribe(this, [this] { ViewModel().ClaimReward(); });
    _collectWithAdButton->OnClick.Subscribe(this, [this] { ViewModel().ClaimRewardWithAd(); });
    _collectWithMidasButton->OnClick.Subscribe(this, [this] { ViewModel().ClaimRewardWithMidas(); });
}

void DailyScreenView::SetViewModel(DailyScreenViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    viewModel.ShowEvent.Subscribe(this, &DailyScreenView::Open);
    viewModel.HideEvent.Subscribe(this, [this] {
        if (_backdrop) _backdrop->SetActive(false);
        _popup->Close();
    });
    viewModel.ChangedEvent.Subscribe(this, &DailyScreenView::Refresh);
    BuildList();
}

void DailyScreenView::Open() {
    Refresh();
    // The menu hides the hub while the calendar is up, so that it would stand on nothing but its dimmer.
    if (_backdrop) _backdrop->SetActive(true);
    _popup->Open();
    StartRoutine(ScrollToLastClaimed());
}

void DailyScreenView::Refresh() {
    BuildList();
    ConfigureButtons();
    ConfigureCountdown();
}

// Throws the row away and builds it again, one element per reward. With the last claimed index at
// 2 and a reward to collect, days 1 to 3 are claimed, day 4 is current and the rest are locked;
// with nothing to collect, day 4 is locked too. An index of -1 makes day 1 the next.
void DailyScreenView::BuildList() {
    for (const Ref<DailyRewardListElement>& element : _elements)
        if (element) {
            element->GetObject().SetActive(false); // Gone from the list at once, though destroyed at the frame's end.
            element->GetObject().Destroy();
        }
    _elements.clear();
    const DailyScreenViewModel& model = ViewModel();
    const int last = model.LastClaimedRewardIdx();
    const bool canCollect = model.CanCollectReward();
    const auto& rewards = model.AllRewards();
    for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
        const Ref<DailyRewardListElement> element = _instantiator->Instantiate(_elementTemplate, &*_listRoot);
        element->GetObject().SetActive(true);
        element->SetDay(i + 1);
        if (rewards[i]) element->SetReward(*rewards[i]);
        if (i <= last)
            element->ShowClaimed();
        else if (i == last + 1 && canCollect)
            element->ShowCurrent();
        else
            element->ShowLocked();
        _elements.push_back(element);
    }
}

void DailyScreenView::ConfigureButtons() const {
    const bool canCollect = ViewModel().CanCollectReward();
    for (const Ref<Button>& button : {_collectButton, _collectWithAdButton, _collectWithMidasButton})
        button->GetObject().SetActive(canCollect);
    // Read only at a refresh, so an ad may be gone by the time of the press; ClaimRewardWithAd
    // checks again and falls back to the plain reward.
    _collectWithAdButton->SetInteractable(ViewModel().IsAdAvailable());
    const bool noAds = _storage->User().Data().IapStorageData.DidBuyDisableAds;
    _midasButtonsGroup->SetActive(noAds);
    _defaultButtonsGroup->SetActive(!noAds);
}

void DailyScreenView::ConfigureCountdown() {
    // A running countdown is stopped first, or each refresh could leave one more loop writing to
    // the label.
    _countdown.Stop();
    const bool waiting = !ViewModel().CanCollectReward();
    _nextRewardTimerLabel->GetObject().SetActive(waiting);
    if (waiting) _countdown = StartRoutine(Countdown());
}

Routine DailyScreenView::Countdown() {
    while (true) {
        // Measured before the wait, so the loop passes zero by a turn: 0.6 s left, then -0.4, then
        // a refresh about 1.4 s after the unlock. If the reward still cannot be collected, that
        // refresh starts a new countdown.
        const TimeSpan left = ViewModel().NextRewardUnlockTime() - DateTime::UtcNow();
        // Whole days are left out: the wait is never longer than one.
        _nextRewardTimerLabel->SetParameters(ClockText(left));
        co_await WaitForSeconds(1);
        if (left.TotalSeconds() < 0) co_return Refresh();
    }
}

Routine DailyScreenView::ScrollToLastClaimed() {
    // The row was built in this frame; its positions are read a frame later, once layout has had a
    // chance to run.
    co_await NextFrame();
    if (_elements.empty()) co_return;
    // An index below 0 falls back to the first day; the check above keeps the upper bound from
    // being -1.
    const int idx = std::clamp(ViewModel().LastClaimedRewardIdx(), 0, static_cast<int>(_elements.size()) - 1);
    // The last day taken stands a little in from the left, and the row never scrolls past either of its ends.
    const RectTransform& day = *RectTransform::Of(&_elements[idx]->GetObject());
    const float left = day.LocalPosition().x - day.Width() * day.Pivot().x;
    const float lowest = std::min(0.0f, _listRoot->ParentRect()->Width() - _listRoot->Width());
    // Aims for the day's left edge 100 units in. With a row of 2000 in a parent of 800, lowest is
    // -1200: an edge at 450 gives -350, one at 0 gives 0, and one at 1700 gives -1200. A row
    // narrower than its parent stays at 0.
    _listRoot->SetAnchoredPosition({std::clamp(100 - left, lowest, 0.0f), 0});
}

} // namespace dravelund
