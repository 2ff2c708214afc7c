#pragma once

#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "meta/daily/daily_reward_service.h"
#include "ui/screens/view.h"

namespace dravelund {

class IAdsService;
class MainMenuStateMachine;

// The login calendar's pop-up: today's reward, plainly, doubled by an ad, or doubled for a player without ads.
class DailyScreenViewModel : public IViewModel, public Owner {
public:
    DailyScreenViewModel(MainMenuStateMachine& stateMachine, IAdsService& ads, IDailyRewardService& dailyRewards)
        : _stateMachine(stateMachine), _ads(ads), _dailyRewards(dailyRewards) {}

    void Show() const { ShowEvent.Raise(); }
    void Hide() const { HideEvent.Raise(); }
    void ExitDailyScreen();

    void ClaimReward();
    // Plain when no ad is ready; a failed or skipped ad claims nothing.
    void ClaimRewardWithAd();
    void ClaimRewardWithMidas();

    int LastClaimedRewardIdx() const { return _dailyRewards.GetLastClaimedRewardIdx(); }
    const std::vector<AssetRef<DailyRewardItemData>>& AllRewards() const { return _dailyRewards.GetAllRewards(); }
    bool CanCollectReward() const { return _dailyRewards.CanClaimCurrentReward(); }
    DateTime NextRewardUnlockTime() const { return _dailyRewards.GetNextRewardUnlockTime(); }
    bool IsAdAvailable() const;

    Event<> ShowEvent, HideEvent, ChangedEvent;

private:
    void Claim(bool doubled);

    MainMenuStateMachine& _stateMachine;
    IAdsService& _ads;
    IDailyRewardService& _dailyRewards;
};

} // namespace dravelund
