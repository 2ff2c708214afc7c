#include "ui/run/chest/handle_start_give_drop_chest_event_system.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "engine/base/log.h"
#include "ui/run/chest/drop_chest_reward_view_model.h"

namespace dravelund {

void HandleStartGiveDropChestEventSystem::Run() {
    if (_filter.IsEmpty()) return;
    if (WorldProvider::Hero().IsDead()) return;
    for (auto [entity, event] : _filter)
        _eventsToProcess.push_back(event);
    if (!_processingTaskInProgress && !_eventsToProcess.empty()) StartRoutine(ProcessGiveEventAsync());
}

Routine HandleStartGiveDropChestEventSystem::ProcessGiveEventAsync() {
    _processingTaskInProgress = true;
    // Another screen that holds the clock goes first.
    co_await WaitWhile([] { return TimeTracker::Instance()->IsPaused(); });
    const Ref<TimeTracker> clock = TimeTracker::Instance();
    clock->PauseGame();
    // A chest that comes while the screen hides is shown again before the clock goes on: left in the queue, it would
    // wait for the next chest of the run, if one ever came.
    while (!_eventsToProcess.empty()) {
        co_await _dropChestRewardViewModel.Show();
        while (!_eventsToProcess.empty()) {
            const StartGiveDropChestEvent chest = std::move(_eventsToProcess.front());
            _eventsToProcess.pop_front();
            // A chest that fails is logged, and the others are still served.
            try {
                co_await _dropChestRewardViewModel.GetRewards(chest.AvailableRewards, chest.GetRewardsCount);
            } catch (...) {
                Log::Exception();
            }
        }
        co_await _dropChestRewardViewModel.Hide();
    }
    if (clock) clock->UnpauseGame();
    _processingTaskInProgress = false;
}

} // namespace dravelund
