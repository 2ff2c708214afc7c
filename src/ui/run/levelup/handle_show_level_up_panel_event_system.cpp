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
    return WorldProvider::Scenario().Get<RefComponent<RunScenario>>().Reference->GameMode;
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
    const StartNormalUpgradesProcessEvent offer = std::move(_eventsToProcess.front());
    _eventsToProcess.pop_front();
    if (std::exchange(_heldOverAFall, false) && !_clock->IsPaused()) _clock->PauseGame();

    Answer answer;
    AwaitAnswer(offer, KeysOf(offer.UpgradeActions), answer);
    _levelUpScreenViewModel.Show();
    co_await WaitUntil([&answer] { return answer.IsGiven(); });
    _offerListeners.Reset();

    Apply(offer, answer);
    InvokeSafely(offer.OnProcessFinishedCallback);
    _levelUpScreenViewModel.Hide();
    _processingTaskInProgress = false;
}

void HandleShowLevelUpPanelEventSystem::AwaitAnswer(const StartNormalUpgradesProcessEvent& offer,
                                                    std::vector<AssetRef<BaseItemData>> items, Answer& answer) {
    if (items.empty()) throw Error("Items count = 0.");
    bool showClaimAll = false, showReroll = false;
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

    // A pick that belongs to an earlier offer is not this one's answer.
    const UpgradeActions* actions = &offer.UpgradeActions;
    _levelUpScreenViewModel.OnSelectItemUpgrade.Subscribe(&_offerListeners,
                                                          [&answer, actions](AssetRef<BaseItemData> item) {
                                                              if (actions->Contains(item)) answer.Item = item;
                                                          });
    _levelUpScreenViewModel.RerollEvent.Subscribe(&_offerListeners,
                                                  [&answer] { answer.Reroll = RerollProcedureResult::Reroll; });
    _levelUpScreenViewModel.ClaimAllEvent.Subscribe(&_offerListeners,
                                                    [&answer] { answer.Reroll = RerollProcedureResult::ClaimAll; });
}

void HandleShowLevelUpPanelEventSystem::Apply(const StartNormalUpgradesProcessEvent& offer,
                                              const Answer& answer) const {
    if (answer.Item)
        if (const auto* action = offer.UpgradeActions.Find(*answer.Item)) InvokeSafely(*action);
    if (answer.Reroll == RerollProcedureResult::Reroll)
        Globals<GivePlayerNormalUpgradesEvent>::PublishDelayed(WorldProvider::ScenarioWorld());
    else if (answer.Reroll == RerollProcedureResult::ClaimAll)
        for (const auto& [item, action] : offer.UpgradeActions)
            InvokeSafely(action);
}

} // namespace dravelund
