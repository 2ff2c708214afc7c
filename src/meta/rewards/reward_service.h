#pragma once

#include "meta/rewards/reward_records.h"

#include <functional>
#include <vector>

namespace dravelund {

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

} // namespace dravelund
