#pragma once

#include "engine/base/event.h"
#include "ledger/achievements/achievements_so.h"
#include "ui/screens/view.h"

namespace dravelund {

class IStorageService;
class MainMenuStateMachine;

// The achievements screen: the list, the player's gold and keys, and one press that takes every ready reward.
class AchievementsViewModel : public IViewModel {
public:
    AchievementsViewModel(AchievementsSo& achievements, MainMenuStateMachine& stateMachine, IStorageService& storage)
        : Achievements(achievements), _stateMachine(stateMachine), _storage(storage) {}

    void Show() const { OnShowRequestedEvent.Raise(); }
    void Hide() const { OnHideRequestedEvent.Raise(); }
    void Close();
    void TakeEverything();

    int GoldAmount() const;
    int KeyAmount() const;
    // The save that the screen's rows read and claims are written to.
    IStorageService& Storage() const { return _storage; }

    Event<> OnShowRequestedEvent, OnHideRequestedEvent;
    AchievementsSo& Achievements;

private:
    MainMenuStateMachine& _stateMachine;
    IStorageService& _storage;
};

// What the take-all button offers: the gold and keys of every ready reward. Mind dust is not taken here.
struct ReadyAchievementRewards {
    int Gold = 0;
    int Keys = 0;

    bool IsEmpty() const { return Gold == 0 && Keys == 0; }
};

// Logs an error for each ready mind-dust reward, which it leaves out.
ReadyAchievementRewards SumReadyRewards(const std::vector<AssetRef<BaseAchievementData>>& achievements,
                                        AchievementRecords records);

} // namespace dravelund
