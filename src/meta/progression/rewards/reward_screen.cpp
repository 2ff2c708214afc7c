/*
 * Turns a list of rewards into full-screen sequences and plays them one after another. A call
 * first builds the sequences into a shared request, then starts a routine that waits for the
 * menu's overlay lock. Requests from separate calls therefore overlap only in waiting, and the
 * lock decides whose turn it is. The routine owns the request, so sequences and callback outlive
 * the call that made them.
 */
#include "meta/progression/rewards/reward_screen.h"

#include "core/utils/tweens.h"
#include "engine/ui/image.h"
#include "meta/progression/rewards/currency_change_notification_service.h"
#include "ui/menu/main_menu_context.h"

namespace dravelund {

Routine PlayRewardFlash(Ref<Image> flash, float startScale, float duration) {
    flash->SetAlpha(1);
    co_await TweenExtensions::Progress(duration, [flash, startScale](float p) {
        // Scale and alpha fall together: with startScale 3, halfway through (p = 0.5) the flash is
        // 1.5 times as large at alpha 0.5.
        flash->GetTransform().SetLocalScale(Vec3((1 - p) * startScale));
        flash->SetAlpha(1 - p);
    });
}

RewardScreenMobileView::RewardScreenMobileView(MainMenuContext& context,
                                               ICurrencyChangeNotificationService& currencyChanges,
                                               RewardSequenceBuilder builder)
    : _context(context), _currencyChanges(currencyChanges), _builder(std::move(builder)) {}

void RewardScreenMobileView::ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) {
    Present({reward}, onComplete);
}

void RewardScreenMobileView::ShowRewards(const std::vector<BaseReward>& rewards) {
    Present(rewards, nullptr);
}

// An empty list still takes its turn: it takes the lock, runs the callback and lets go again.
void RewardScreenMobileView::Present(const std::vector<BaseReward>& rewards, std::function<void()> onComplete) {
    // Everything is built before anything waits, so that a kind without a sequence fails its requester at once.
    auto request = std::make_shared<Request>();
    request->OnComplete = std::move(onComplete);
    for (const BaseReward& reward : rewards) {
        std::unique_ptr<BaseRewardSequence> sequence = _builder(reward);
        sequence->SetShown(false);
        request->Sequences.push_back(std::move(sequence));
        if (const auto* currency = std::get_if<CurrencyReward>(&reward)) request->Currency.push_back(*currency);
    }
    StartRoutine(Play(std::move(request)));
}

Routine RewardScreenMobileView::Play(std::shared_ptr<Request> request) {
    // The lock is one flag: whichever waiting request sees it free first takes it in the same step.
    co_await WaitWhile([this] { return _context.OverlayNotificationLock().Value(); });
    _context.EnableNotificationLock();
    for (auto& sequence : request->Sequences) {
        sequence->SetShown(true);
        co_await sequence->RewardSequenceCoroutine();
        sequence->SetShown(false);
        // A finished sequence is never shown again.
        sequence.reset();
    }
    // The callback runs with the lock still held, so a reward that it requests waits until this
    // request has let go.
    if (request->OnComplete) request->OnComplete();
    _context.DisableNotificationLock();
    for (const CurrencyReward& currency : request->Currency)
        _currencyChanges.ScheduleCurrencyReward(currency.Currency, static_cast<int>(currency.Value));
}

} // namespace dravelund
