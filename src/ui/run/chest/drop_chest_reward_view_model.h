#pragma once

#include "core/utils/coroutine_runner.h"
#include "core/utils/mass_item.h"
#include "engine/base/owner.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "ui/screens/view.h"

#include <functional>
#include <vector>

namespace dravelund {

class GameItemData;

// An event whose raiser waits for its listeners: every one runs, the raiser awaits what the last one returns, and
// nothing without listeners.
template <class... Args>
class AsyncEvent {
public:
    void Subscribe(const Owner* owner, std::function<Routine(Args...)> listener) {
        _listeners.push_back({owner->GetLifetime(), std::move(listener)});
    }

    Routine Raise(Args... args) const {
        std::optional<Routine> last;
        for (const auto& [life, listener] : std::vector(_listeners)) {
            if (!life) continue;
            // An earlier listener's answer runs on by itself; only the last one's is waited for.
            if (last) CoroutineRunner::Instance().StartRoutine(std::move(*last));
            last.emplace(listener(args...));
        }
        if (last) co_await std::move(*last);
    }

private:
    std::vector<std::pair<Lifetime, std::function<Routine(Args...)>>> _listeners;
};

// The drop chest's rewards: drawn here, shown by the view, and granted once the player has seen them.
class DropChestRewardViewModel : public IViewModel {
public:
    Routine Show() const { return OnShowRequestedEvent.Raise(); }
    Routine Hide() const { return OnHideRequestedEvent.Raise(); }
    // Draws up to that many different items by weight among those the hero can get, shows them, then grants them.
    Routine GetRewards(std::vector<MassItem<AssetRef<GameItemData>>> availableRewards, int getRewardsCount) const;

    AsyncEvent<> OnShowRequestedEvent;
    AsyncEvent<std::vector<AssetRef<GameItemData>>> OnShowRewardItemsRequestedEvent;
    AsyncEvent<> OnHideRequestedEvent;
};

} // namespace dravelund
