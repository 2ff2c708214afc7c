#pragma once

#include "engine/base/event.h"
#include "meta/progression/rewards/reward_records.h"
#include "ui/screens/view.h"

namespace dravelund {

class IGameStartupService;
class MainMenuContext;

struct RewardViewModel : IViewModel {
    RewardViewModel(IGameStartupService& startup, dravelund::MainMenuContext& context)
        : GameStartupService(startup), MainMenuContext(context) {}

    void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) const {
        OnRewardRequestedEvent.Raise(reward, onComplete);
    }
    void ShowRewards(const std::vector<BaseReward>& rewards) const { OnRewardsRequestedEvent.Raise(rewards); }

    Event<const BaseReward&, const std::function<void()>&> OnRewardRequestedEvent;
    Event<const std::vector<BaseReward>&> OnRewardsRequestedEvent;
    IGameStartupService& GameStartupService;
    dravelund::MainMenuContext& MainMenuContext;
    // TODO: the menu's state machine.
};

// The one way that the menu shows what the player has received. It grants nothing: do that first.
class IRewardService {
public:
    virtual ~IRewardService() = default;

    // The callback comes after the player's confirmation.
    virtual void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete = nullptr) = 0;
    virtual void ShowRewards(const std::vector<BaseReward>& rewards) = 0;
};

// TODO: make the reward screen, which listens to the view model, on Initialize or the first request.
class RewardService : public IRewardService {
public:
    explicit RewardService(RewardViewModel& viewModel) : _viewModel(viewModel) {}

    void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) override {
        _viewModel.ShowReward(reward, onComplete);
    }
    void ShowRewards(const std::vector<BaseReward>& rewards) override { _viewModel.ShowRewards(rewards); }

private:
    RewardViewModel& _viewModel;
};

} // namespace dravelund
