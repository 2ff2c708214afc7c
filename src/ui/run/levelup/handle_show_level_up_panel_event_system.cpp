#include "ui/run/levelup/handle_show_level_up_panel_event_system.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/base/log.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/offer_components.h"
#include "scenario/run_scenario.h"
#include "ui/run/game_end/game_end_view_model.h"
#include "ui/run/levelup/level_up_screen_view_model.h"

#include <algorithm>

namespace dravelund {
namespace {

constexpr int OpeningOfferSize = 3;

std::vector<AssetRef<BaseItemData>> KeysOf(const UpgradeActions& actions) {
    std::vector<AssetRef<BaseItemData>> keys;
    for (const auto& [item, action] : actions)
        keys.push_back(item);
    return keys;
}

void InvokeSafely(const std::function<void()>& action) {
    // One failing grant must not hold the run paused: the rest of the answer still goes through.
    if (action) Guarded(action);
}

// Health at 0 until a revive (or an extra life) restores it.
bool HasFallen(Entity hero) {
    const auto* health = hero.TryGet<HealthComponent>();
    return health && health->CurrentHealth <= 0;
}

GameModeEnum RunGameMode() {
    return WorldProvider::Scenario().Get<RefComponent<RunScenario>>().Reference->GameMode();
}

// Runs a wait as a routine of its own and keeps its result where the flow that started it reads it.
template <class T, class Holder>
Routine Into(Task<T> wait, std::shared_ptr<Holder> holder, T Holder::* result) {
    (*holder).*result = co_await wait;
}

} // namespace

void HandleShowLevelUpPanelEventSystem::Init() {
    _clock = Injected<TimeTracker>();
    _gameEnd.GameOverEvent.Subscribe(this, [this] { DropHeldOffers(); });
    _gameEnd.TryAgainEvent.Subscribe(this, [this] { DropHeldOffers(); });
    _gameEnd.OnShowDeathEffectToCreditsEvent.Subscribe(this, [this] { DropHeldOffers(); });
}

void HandleShowLevelUpPanelEventSystem::Run() {
    if (_filter.IsEmpty() && _eventsToProcess.empty()) return;
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return;
    if (!_runEnded)
        for (auto [entity, event] : _filter)
            _eventsToProcess.push_back(event);
    if (_processingTaskInProgress || _eventsToProcess.empty()) return;
    if (HasFallen(hero)) {
        if (!std::exchange(_heldOverAFall, true)) Log::Info("A level-up waits out the hero's fall");
        return;
    }
    StartRoutine(ProcessUpgradeEventAsync());
}

void HandleShowLevelUpPanelEventSystem::DropHeldOffers() {
    // Their publisher is left waiting with the clock paused, as the results want it; the scene goes with both.
    _runEnded = true;
    _eventsToProcess.clear();
}

Routine HandleShowLevelUpPanelEventSystem::ProcessUpgradeEventAsync() {
    _processingTaskInProgress = true;
    const auto flow = std::make_shared<OfferFlow>(std::move(_eventsToProcess.front()));
    _eventsToProcess.pop_front();
    if (std::exchange(_heldOverAFall, false) && !_clock->IsPaused()) _clock->PauseGame();

    StartRoutine(
        Into(SelectUpgradeAsync(KeysOf(flow->Offer.UpgradeActions), flow->Answered), flow, &OfferFlow::Chosen));
    StartRoutine(Into(WaitForRerollRequest(flow->Answered), flow, &OfferFlow::Reroll));
    _levelUpScreenViewModel.Show();
    // Routines are looked at in the order they were started, and the answer must be seen after both waits have seen
    // it: the flow waits on in a routine started after theirs, so an offer is settled in the frame after its answer.
    StartRoutine(SettleOnceAnswered(flow));
    co_return;
}

Routine HandleShowLevelUpPanelEventSystem::SettleOnceAnswered(std::shared_ptr<OfferFlow> flow) {
    co_await WaitUntil([&flow] { return flow->Answered.IsDone(); });
    Apply(flow->Offer, flow->Chosen, flow->Reroll);
    InvokeSafely(flow->Offer.OnProcessFinishedCallback);
    _levelUpScreenViewModel.Hide();
    _processingTaskInProgress = false;
}

Task<std::optional<HandleShowLevelUpPanelEventSystem::Item>>
HandleShowLevelUpPanelEventSystem::SelectUpgradeAsync(std::vector<Item> items, Future<> answered) {
    if (items.empty()) throw Error("Items count = 0.");
    std::optional<Item> chosen;
    bool showClaimAll = false, showReroll = false;
    // A pick that belongs to an earlier offer is not this one's answer.
    const std::vector<Item> offered = items;
    if (RunGameMode() != GameModeEnum::Tutorial) {
        showReroll = true;
        if (WorldProvider::Hero().Get<ExperienceComponent>().CurrentLevel == 1) {
            // The opening offer shows the first two and the last; claiming all still grants every one.
            if (std::ssize(items) > OpeningOfferSize) items.erase(items.begin() + 2, items.end() - 1);
            showClaimAll = true;
            showReroll = false;
        }
    }
    _levelUpScreenViewModel.SetupPanel(std::move(items), showClaimAll, showReroll);

    const Owner selection;
    _levelUpScreenViewModel.OnSelectItemUpgrade.Subscribe(&selection, [&chosen, &offered, answered](Item item) {
        if (std::ranges::find(offered, item) == offered.end()) return;
        chosen = item;
        answered.Resolve();
    });
    co_await WaitUntil([answered] { return answered.IsDone(); });
    co_return chosen;
}

Task<HandleShowLevelUpPanelEventSystem::RerollProcedureResult>
HandleShowLevelUpPanelEventSystem::WaitForRerollRequest(Future<> answered) {
    RerollProcedureResult result = RerollProcedureResult::None;
    const Owner requests;
    _levelUpScreenViewModel.RerollEvent.Subscribe(&requests, [&result, answered] {
        result = RerollProcedureResult::Reroll;
        answered.Resolve();
    });
    _levelUpScreenViewModel.ClaimAllEvent.Subscribe(&requests, [&result, answered] {
        result = RerollProcedureResult::ClaimAll;
        answered.Resolve();
    });
    co_await WaitUntil([&result, answered] { return result != RerollProcedureResult::None || answered.IsDone(); });
    co_return result;
}

void HandleShowLevelUpPanelEventSystem::Apply(const StartNormalUpgradesProcessEvent& offer,
                                              const std::optional<Item>& chosen, RerollProcedureResult reroll) const {
    if (chosen)
        if (const auto* action = offer.UpgradeActions.Find(*chosen)) InvokeSafely(*action);
    if (reroll == RerollProcedureResult::Reroll)
        Globals<GivePlayerNormalUpgradesEvent>::PublishDelayed(WorldProvider::ScenarioWorld());
    else if (reroll == RerollProcedureResult::ClaimAll)
        for (const auto& [item, action] : offer.UpgradeActions)
            InvokeSafely(action);
}

} // namespace dravelund
