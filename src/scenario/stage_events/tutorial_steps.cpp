/*
 * Teaches the player through a chain of stage events that start one another. The first step halts
 * the scenario's clock and waves, and the last sets them going again. Between them, the steps
 * report to the run listener, wait for the player by a routine, a subscription or a check in each
 * update, and then set their completion flag. The experience step starts its successor at once, so
 * the two run side by side until the first upgrades are offered.
 */
#include "scenario/stage_events/tutorial_steps.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/ecs/filter.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/dash/dash_ability_config.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/drops/drop_data.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/input/input_service.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/run_components.h"
#include "ledger/offers/offer_components.h"
#include "scenario/run_listener.h"
#include "scenario/run_start.h"
#include "scenario/scenario_components.h"
#include "scenario/waves/wave_components.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"

#include <cmath>

namespace dravelund {
namespace {

constexpr double LessonPause = 2;    // Seconds of real time after the player has done it.
constexpr double RestorePause = 0.5; // Seconds of real time after the first offer.
constexpr float DashChargesHeight = 1.1f;
// Radius round the hero within which the drops land.
constexpr float ExperienceScatter = 5;
// Shorter movement input than this does not count as the player moving.
constexpr float MinMovement = 0.01f;

// The clock and the waves stand still together.
void HoldStage(const RunWorlds& worlds, bool paused) {
    // Sets the first timer and the first wave plan found; either may be missing and is then
    // skipped.
    EcsWorld& world = worlds.ScenarioWorld();
    if (const Filter<ScenarioTimerComponent> timers(world); !timers.IsEmpty()) {
        auto [holder, timer] = timers.First();
        timer.IsPaused = paused;
    }
    if (const Filter<WavesDataComponent> waves(world); !waves.IsEmpty()) {
        auto [holder, plan] = waves.First();
        plan.IsPaused = paused;
    }
}

} // namespace

void TutorialStepEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    // Required, because StartNextStep follows it without a check.
    fields("nextTutorialStageEvent", _nextTutorialStageEvent).Required();
}

TutorialStepEvent::UpgradesOffered TutorialStepEvent::FetchUpgradesOffered() const {
    // Kept by the step and asked in its updates, so the filter is built once for each start.
    return std::make_shared<const Filter<GivePlayerNormalUpgradesEvent>>(Run().Worlds.ScenarioWorld());
}

bool TutorialStepEvent::IsOffered(const UpgradesOffered& filter) {
    // A step that has not fetched its filter counts as not offered.
    return filter && !filter->IsEmpty();
}

void TutorialStepEvent::StartNextStep() const {
    // Asks for the start directly, without a pending entity, so no start time or roll applies.
    // Delayed, because a step may call this from its start hook, while the start system is still
    // going through the requests.
    Globals<StartStageEventEvent>::PublishDelayed(Run().Worlds.ScenarioWorld(),
                                                  {_nextTutorialStageEvent->StageEvent()});
}

void StartTutorialStepEvent::StartEvent() {
    HoldStage(Run().Worlds, true);
    if (const Entity hero = Run().Worlds.Hero(); hero.IsAlive()) hero.Get<TutorialTag>();
    StartNextStep();
    Run().Listener.TutorialStepReached(TutorialStepName);
}

void TutorialMovementStepEvent::StartEvent() {
    Run().Listener.TutorialStepReached(TutorialStepName);
    Run().Routines.StartRoutine(MoveLesson(KeepAlive(), this));
}

// The unnamed parameter holds the step's copy in the coroutine's frame, which keeps the bare
// pointer beside it valid across the waits, even if the event is stopped meanwhile.
Routine TutorialMovementStepEvent::MoveLesson(std::shared_ptr<BaseStageEvent>, TutorialMovementStepEvent* lesson) {
    const RunWorlds& worlds = lesson->Run().Worlds;
    Globals<JoystickShowTutorAnimationEvent>::PublishDelayed(worlds.GuiWorld());
    // Any direction will do, as only the length of the input is compared.
    co_await WaitUntil([] { return glm::length(InputService::MovementAxis()) >= MinMovement; });
    Globals<JoystickHideTutorAnimationEvent>::PublishDelayed(worlds.GuiWorld());
    co_await WaitForSecondsRealtime(LessonPause);
    // Set only after the pause, so the step stays unfinished for 2 more seconds after the first
    // movement.
    lesson->_didCompleteTutorial = true;
}

void TutorialDashStepEvent::Describe(Fields& fields) {
    TutorialStepEvent::Describe(fields);
    fields("dashAbility", _dashAbility).Required();
}

void TutorialDashStepEvent::StartEvent() {
    Run().Listener.TutorialStepReached(TutorialStepName);
    // With no living hero the setup is skipped, but the step still waits for the swipe.
    if (const Entity hero = Run().Worlds.Hero(); hero.IsAlive())
        _dashAbility->SetupDashAbility(hero, DashChargesHeight);
    InputService::SwipePerformedEvent().Subscribe(&_swipeSubscription, [this] { HandleSwipePerformed(); });
    Globals<ShowDashTutorialAnimationEvent>::PublishDelayed(Run().Worlds.GuiWorld());
}

void TutorialDashStepEvent::HandleSwipePerformed() {
    // Dropped at the first swipe, so a second one cannot start another finishing routine.
    _swipeSubscription.Reset();
    Run().Routines.StartRoutine(FinishLesson(KeepAlive(), this));
}

// Holds the step's copy through its first parameter, as MoveLesson does.
Routine TutorialDashStepEvent::FinishLesson(std::shared_ptr<BaseStageEvent>, TutorialDashStepEvent* lesson) {
    Globals<HideDashTutorialAnimationEvent>::PublishDelayed(lesson->Run().Worlds.GuiWorld());
    co_await WaitForSecondsRealtime(LessonPause);
    lesson->_didCompleteTutorial = true;
}

void SpawnExperienceStepEvent::Describe(Fields& fields) {
    TutorialStepEvent::Describe(fields);
    fields("dropCount", _dropCount).AtLeast(0);
    fields("maxIdleTime", _maxIdleTime).AtLeast(0);
    fields("experience", _experience).Required();
}

void SpawnExperienceStepEvent::StartEvent() {
    Run().Listener.TutorialStepReached(TutorialStepName);
    const Entity hero = Run().Worlds.Hero();
    if (hero.IsAlive()) {
        const Vec2 at = hero.Get<PositionComponent>().Position();
        for (int drop = 0; drop < _dropCount; ++drop)
            _experience->TrySpawnDropAt(at + Random::InsideUnitCircle() * ExperienceScatter, true, false);
        // The baseline against which the updates notice a gain.
        _playerExperience = hero.Get<ExperienceComponent>().CurrentExperience;
    }
    // The idle time counts from the start, so a player who picks up nothing is helped too.
    _lastAddExperiencePlayerTime = Run().Clock.TotalTime();
    _givePlayerNormalUpgradesEventFilter = FetchUpgradesOffered();
    // Started now and not at the end, so the next step is in place while the player is still
    // gathering.
    StartNextStep();
}

// Ends in one of two ways: upgrades are offered, or the player gains nothing for too long and is
// given the rest of the level. While the hero is dead neither the idle check nor the gift is made.
void SpawnExperienceStepEvent::UpdateEvent() {
    if (_didCompleteTutorial) return;
    if (IsOffered(_givePlayerNormalUpgradesEventFilter)) {
        _didCompleteTutorial = true;
        return;
    }
    const Entity hero = Run().Worlds.Hero();
    if (hero.IsDead()) return;
    const ExperienceComponent& experience = hero.Get<ExperienceComponent>();
    const float now = Run().Clock.TotalTime();
    // Relative to the larger value: at 100 experience, changes up to about 0.0001 are ignored.
    // With both at 0 the tolerance is 0, and the strict comparison below still sees no change.
    const float tolerance = 1e-6f * std::max(std::abs(experience.CurrentExperience), std::abs(_playerExperience));
    // A fall counts as a change too and restarts the idle time.
    if (std::abs(experience.CurrentExperience - _playerExperience) > tolerance) {
        _playerExperience = experience.CurrentExperience;
        _lastAddExperiencePlayerTime = now;
    }
    if (now - _lastAddExperiencePlayerTime <= _maxIdleTime) return;
    // A hero with 7 experience at a level that needs 10 is given 3.
    const float missing =
        static_cast<float>(ExperienceForNextLevel(experience.CurrentLevel)) - experience.CurrentExperience;
    Globals<AddExperienceEvent>::PublishDelayed(hero, {missing});
    // Keeps the next update from giving the experience again.
    _didCompleteTutorial = true;
}

void UpgradeTutorialStepEvent::Describe(Fields& fields) {
    TutorialStepEvent::Describe(fields);
    fields("firstAbility", _firstAbility).Required();
    fields("timerPrefab", _timerPrefab).Required();
}

void UpgradeTutorialStepEvent::StartEvent() {
    // Fetched before the early return, so the updates can still see an offer when the hero has no
    // configuration.
    _givePlayerNormalUpgradesEventFilter = FetchUpgradesOffered();
    const Entity hero = Run().Worlds.Hero();
    if (hero.IsDead() || !hero.Has<LevelUpConfigurationComponent>())
        return Log::Error("The tutorial's hero has no level-up configuration");
    auto& configuration = hero.Get<LevelUpConfigurationComponent>();
    // Kept for RestorePool, which puts this list into AbilitiesPool after the stop.
    _abilitiesPool = configuration.SelfAbilitiesPool;
    // A new list: the one the hero shares with the scenario's configuration keeps what it holds.
    configuration.AbilitiesPool = {_firstAbility};
}

// Reports the step when the upgrades are offered, not at its start, since it begins while the
// experience step is still running.
void UpgradeTutorialStepEvent::UpdateEvent() {
    if (_didCompleteTutorial || !IsOffered(_givePlayerNormalUpgradesEventFilter)) return;
    _didCompleteTutorial = true;
    Run().Listener.TutorialStepReached(TutorialStepName);
}

void UpgradeTutorialStepEvent::StopEvent() {
    StartNextStep();
    const RunWorlds& worlds = Run().Worlds;
    const Filter<WavesDataComponent> waves(worlds.ScenarioWorld());
    // The timer gets the length of the first wave plan, or 0 when there is none.
    const int portalTime = waves.IsEmpty() ? 0 : ToInt(waves.First().get<1>().Duration);
    Globals<InstantiateTimerEvent>::PublishDelayed(worlds.GuiWorld(), {_timerPrefab, portalTime});
    Run().Routines.StartRoutine(RestorePool(worlds, _abilitiesPool));
}

// Works from its parameters alone, so it does not need the event's copy after the stop. The hero
// is looked up again after the wait, as it may have died or lost its configuration by then.
Routine UpgradeTutorialStepEvent::RestorePool(const RunWorlds& worlds, SharedList<AssetRef<AbilityData>> pool) {
    co_await WaitForSecondsRealtime(RestorePause);
    if (const Entity hero = worlds.Hero(); hero.IsAlive() && hero.Has<LevelUpConfigurationComponent>())
        hero.Get<LevelUpConfigurationComponent>().AbilitiesPool = std::move(pool);
}

void FinishTutorialStepEvent::Describe(Fields& fields) {
    // Names no next step, as the chain ends here.
    BaseStageEvent::Describe(fields);
    fields("startCharacter", _startCharacter).Required();
}

void FinishTutorialStepEvent::StartEvent() {
    Run().Listener.TutorialStepReached(TutorialStepName);
    // Undoes the hold that the first step placed on the clock and the waves.
    HoldStage(Run().Worlds, false);
    Run().Storage.User().Data().TutorialProgressionData.DidFinishTutorialGame = true;
    Run().Start.SetHero(*_startCharacter);
    Globals<ShowPauseButtonEvent>::Publish(Run().Worlds.GuiWorld());
}

} // namespace dravelund
