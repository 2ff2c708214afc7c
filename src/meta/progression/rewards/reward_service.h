#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "meta/progression/rewards/reward_records.h"
#include "ui/screens/view_factory.h"

namespace dravelund {

class IGameStartupService;
class MainMenuContext;
class MainMenuStateMachine;

struct RewardViewModel : IViewModel {
    RewardViewModel(IGameStartupService& startup, dravelund::MainMenuContext& context,
                    dravelund::MainMenuStateMachine& stateMachine)
        : GameStartupService(startup), MainMenuContext(context), MainMenuStateMachine(stateMachine) {}

    void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) const {
        OnRewardRequestedEvent.Raise(reward, onComplete);
    }
    void ShowRewards(const std::vector<BaseReward>& rewards) const { OnRewardsRequestedEvent.Raise(rewards); }

    Event<const BaseReward&, const std::function<void()>&> OnRewardRequestedEvent;
    Event<const std::vector<BaseReward>&> OnRewardsRequestedEvent;
    IGameStartupService& GameStartupService;
    dravelund::MainMenuContext& MainMenuContext;
    dravelund::MainMenuStateMachine& MainMenuStateMachine;
};

// The one way that the menu shows what the player has received. It grants nothing: do that first.
class IRewardService {
public:
    virtual ~IRewardService() = default;

    // The callback comes after the player's confirmation.
    virtual void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete = nullptr) = 0;
    virtual void ShowRewards(const std::vector<BaseReward>& rewards) = 0;
    // Makes the screen that presents them; a request made sooner makes it at once.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

// Makes the reward screen on Initialize, or at the first request if that comes sooner.
class RewardService : public IRewardService {
public:
    RewardService(RewardViewModel& viewModel, IViewFactory<RewardViewModel>& screens)
        : _viewModel(viewModel), _screens(screens) {}
    RewardService(const RewardService&) = delete;
    ~RewardService() override { Dispose(); }

    void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) override;
    void ShowRewards(const std::vector<BaseReward>& rewards) override;
    void Initialize() override;
    void Dispose() override;

private:
    RewardViewModel& _viewModel;
    IViewFactory<RewardViewModel>& _screens;
    Ref<BaseView<RewardViewModel>> _screen;
    bool _initialized = false;
};

} // namespace dravelund
