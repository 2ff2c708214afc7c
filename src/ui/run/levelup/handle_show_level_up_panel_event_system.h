#pragma once

#include "core/events/gui_events.h"
#include "engine/ecs/system.h"
#include "engine/routines/future.h"
#include "engine/routines/routine.h"

#include <deque>
#include <memory>
#include <optional>

namespace dravelund {

class LevelUpScreenViewModel;
class GameEndViewModel;
class TimeTracker;

// Shows the level-up offers one at a time, and grants what the player answers. The publisher holds the run clock
// paused until the offer's callback has run.
// An offer that comes while the hero lies fallen (the last drops of the fatal frame) waits behind the revive panel: it
// shows once a revive has the hero on its feet, and is dropped when the fall ends the run.
class HandleShowLevelUpPanelEventSystem : public System {
public:
    enum class RerollProcedureResult { None, Reroll, ClaimAll };

    HandleShowLevelUpPanelEventSystem(LevelUpScreenViewModel& levelUpScreenViewModel, GameEndViewModel& gameEnd)
        : _levelUpScreenViewModel(levelUpScreenViewModel), _gameEnd(gameEnd) {}

    void Init() override;
    void Run() override;

private:
    using Item = AssetRef<BaseItemData>;

    // An offer on its way: the signal that it has been answered, and what each wait hands back.
    struct OfferFlow {
        explicit OfferFlow(StartNormalUpgradesProcessEvent offer) : Offer(std::move(offer)) {}

        StartNormalUpgradesProcessEvent Offer;
        Future<> Answered;
        std::optional<Item> Chosen;
        RerollProcedureResult Reroll = RerollProcedureResult::None;
    };

    Routine ProcessUpgradeEventAsync();
    // Grants the answer, tells the publisher and hides the screen, in the frame in which both waits have ended.
    Routine SettleOnceAnswered(std::shared_ptr<OfferFlow> flow);
    // Fills the view model, then waits for the offer to be answered: the picked item, or none when the answer was
    // a reroll or claim-all. A pick answers the offer.
    Task<std::optional<Item>> SelectUpgradeAsync(std::vector<Item> items, Future<> answered);
    // Waits for the offer to be answered: a reroll or claim-all answers it, a pick leaves the result at None.
    Task<RerollProcedureResult> WaitForRerollRequest(Future<> answered);
    void Apply(const StartNormalUpgradesProcessEvent& offer, const std::optional<Item>& chosen,
               RerollProcedureResult reroll) const;
    void DropHeldOffers();

    LevelUpScreenViewModel& _levelUpScreenViewModel;
    GameEndViewModel& _gameEnd;
    Ref<TimeTracker> _clock;
    Filter<StartNormalUpgradesProcessEvent> _filter{World()};
    std::deque<StartNormalUpgradesProcessEvent> _eventsToProcess;
    bool _processingTaskInProgress = false;
    // An offer waited out a fall: the revive has let the run clock go, which the offer must hold again.
    bool _heldOverAFall = false;
    // The fall has ended the run: no offer shows any more.
    bool _runEnded = false;
};

} // namespace dravelund
