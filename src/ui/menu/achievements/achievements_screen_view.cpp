/*
 * Runs the achievements screen, joining the view model's show and hide events to the list, the
 * take-all button and the two balance labels. Rewards arrive by two paths, a claim on a single row
 * or the take-all press, and both end in CountUpChanges. The balances last shown are kept in
 * _goldAmount and _keyAmount, and the labels count up from there.
 */
#include "ui/menu/achievements/achievements_screen_view.h"

#include "ui/menu/achievements/achievements_list.h"
#include "ui/menu/achievements/take_all_button.h"
#include "ui/menu/widgets/currency_views.h"

namespace dravelund {

void AchievementsMobileView::Describe(Fields& fields) {
    fields("backButton", _backButton).Required();
    fields("coinsView", _coinsView).Required();
    fields("keysView", _keysView).Required();
    fields("root", _root).Required();
    fields("achievementsList", _achievementsList).Required();
    fields("takeAllButton", _takeAllButton).Required();
}

void AchievementsMobileView::Awake() {
    _root->SetActive(false);
    _backButton->OnClick.Subscribe(this, [this] { ViewModel().Close(); });
    _takeAllButton->OnButtonClickEvent.Subscribe(this, &AchievementsMobileView::TakeEverything);
    _achievementsList->OnRewardReceivedEvent.Subscribe(this, &AchievementsMobileView::OnRewardReceived);
}

void AchievementsMobileView::OnDestroy() {
    // The references are tested first because either widget may already be gone when this view is
    // destroyed.
    if (_takeAllButton) _takeAllButton->OnButtonClickEvent.Unsubscribe(this);
    if (_achievementsList) _achievementsList->OnRewardReceivedEvent.Unsubscribe(this);
}

void AchievementsMobileView::Initialize() {
    AchievementsViewModel& model = ViewModel();
    model.OnShowRequestedEvent.Subscribe(this, &AchievementsMobileView::Show);
    model.OnHideRequestedEvent.Subscribe(this, &AchievementsMobileView::Hide);
    // The list and the take-all button receive the same achievements, so what the button offers
    // matches the rows on screen.
    _achievementsList->StartSetup(model.Achievements.BaseAchievements());
    _takeAllButton->Setup(model.Achievements.BaseAchievements(), model.Storage());
}

void AchievementsMobileView::Dispose() {
    // Without a view model there is nothing to unsubscribe from, and ViewModel() is not called.
    if (!HasViewModel()) return;
    ViewModel().OnShowRequestedEvent.Unsubscribe(this);
    ViewModel().OnHideRequestedEvent.Unsubscribe(this);
}

void AchievementsMobileView::Show() {
    // Balances may have moved while the screen was hidden, so they are read again and set
    // directly, with no count-up. The root is switched on last, once everything is up to date.
    _goldAmount = ViewModel().GoldAmount();
    _keyAmount = ViewModel().KeyAmount();
    _coinsView->SetCoinsValue(_goldAmount);
    _keysView->SetKeysValue(_keyAmount);
    _achievementsList->UpdateView();
    _takeAllButton->UpdateView();
    _root->SetActive(true);
}

void AchievementsMobileView::TakeEverything() {
    // The balances must be read before the rewards are taken; afterwards both readings would be
    // equal and no label would count.
    const int goldBefore = ViewModel().GoldAmount(), keysBefore = ViewModel().KeyAmount();
    ViewModel().TakeEverything();
    _achievementsList->UpdateView();
    _takeAllButton->UpdateView();
    CountUpChanges(goldBefore, keysBefore);
}

void AchievementsMobileView::OnRewardReceived() {
    _takeAllButton->UpdateView();
    CountUpChanges(_goldAmount, _keyAmount);
}

void AchievementsMobileView::CountUpChanges(int goldBefore, int keysBefore) {
    // The parameters are copies, which matters because OnRewardReceived passes these very fields.
    // With 100 gold shown and 150 in the wallet, goldBefore stays 100 while _goldAmount becomes
    // 150, so the label counts from 100 to 150. An unchanged balance leaves its label alone.
    _goldAmount = ViewModel().GoldAmount();
    _keyAmount = ViewModel().KeyAmount();
    if (_goldAmount != goldBefore) _coinsView->SetCoinsValue(goldBefore, _goldAmount);
    if (_keyAmount != keysBefore) _keysView->SetKeysValue(keysBefore, _keyAmount);
}

} // namespace dravelund
