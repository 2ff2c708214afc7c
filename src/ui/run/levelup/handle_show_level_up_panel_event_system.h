#pragma once

#include "core/events/gui_events.h"
#include "engine/ecs/system.h"
#include "engine/routines/routine.h"

#include <deque>

namespace dravelund {

class LevelUpScreenViewModel;

// Shows the level-up offers one at a time, and grants what the player answers. The publisher holds the run clock
// paused until the offer's callback has run.
class HandleShowLevelUpPanelEventSystem : public System {
public:
    enum class RerollProcedureResult { None, Reroll, ClaimAll };

    explicit HandleShowLevelUpPanelEventSystem(LevelUpScreenViewModel& levelUpScreenViewModel)
        : _levelUpScreenViewModel(levelUpScreenViewModel) {}

    void Run() override;

private:
    struct Answer {
        std::optional<AssetRef<BaseItemData>> Item;
        RerollProcedureResult Reroll = RerollProcedureResult::None;
        bool IsGiven() const { return Item || Reroll != RerollProcedureResult::None; }
    };

    Routine ProcessUpgradeEventAsync();
    // Fills the view model and listens for the answer, which comes into `answer`.
    void AwaitAnswer(const StartNormalUpgradesProcessEvent& offer, std::vector<AssetRef<BaseItemData>> items,
                     Answer& answer);
    void Apply(const StartNormalUpgradesProcessEvent& offer, const Answer& answer) const;

    LevelUpScreenViewModel& _levelUpScreenViewModel;
    Filter<StartNormalUpgradesProcessEvent> _filter{World()};
    std::deque<StartNormalUpgradesProcessEvent> _eventsToProcess;
    bool _processingTaskInProgress = false;
    Owner _offerListeners; // Reset as each offer is answered.
};

} // namespace dravelund
