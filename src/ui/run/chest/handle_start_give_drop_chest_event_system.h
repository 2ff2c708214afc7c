#pragma once

#include "core/events/gui_events.h"
#include "engine/ecs/system.h"
#include "engine/routines/routine.h"

#include <deque>

namespace dravelund {

class DropChestRewardViewModel;

// Serves the chests that the hero opens: once the run clock is free it pauses it, shows every queued chest in one
// showing, and unpauses.
class HandleStartGiveDropChestEventSystem : public System {
public:
    explicit HandleStartGiveDropChestEventSystem(DropChestRewardViewModel& dropChestRewardViewModel)
        : _dropChestRewardViewModel(dropChestRewardViewModel) {}

    void Run() override;

private:
    Routine ProcessGiveEventAsync();

    DropChestRewardViewModel& _dropChestRewardViewModel;
    Filter<StartGiveDropChestEvent> _filter{World()};
    std::deque<StartGiveDropChestEvent> _eventsToProcess;
    bool _processingTaskInProgress = false;
};

} // namespace dravelund
