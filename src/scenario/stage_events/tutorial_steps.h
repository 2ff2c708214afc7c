#pragma once

#include "core/events/timer_template.h"
#include "core/utils/shared_list.h"
#include "engine/base/owner.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/filter.h"
#include "engine/scene/component.h"
#include "scenario/stage_events/stage_event.h"

// The tutorial's lessons, one stage event each. Each hands over to the next by starting its event; from the first to
// the last the scenario's clock and the waves stand still.
namespace dravelund {

class AbilityData;
class DashAbilityConfig;
class DropData;
class HeroData;
class RunWorlds;
struct GivePlayerNormalUpgradesEvent;

class TutorialStepEvent : public BaseStageEvent {
public:
    void Describe(Fields& fields) override;
    bool CanStopEvent() const override { return _didCompleteTutorial; }

protected:
    using UpgradesOffered = std::shared_ptr<const Filter<GivePlayerNormalUpgradesEvent>>;

    void StartNextStep() const;
    // The scenario world's upgrade offers, which a level-up brings.
    UpgradesOffered FetchUpgradesOffered() const;
    static bool IsOffered(const UpgradesOffered& filter);

    bool _didCompleteTutorial = false;

private:
    AssetRef<StageEventContainer> _nextTutorialStageEvent;
};

class StartTutorialStepEvent : public TutorialStepEvent {
public:
    static constexpr auto TutorialStepName = "Start tutorial";

    bool CanStopEvent() const override { return false; }
    void StartEvent() override;
};

class TutorialMovementStepEvent : public TutorialStepEvent {
public:
    static constexpr auto TutorialStepName = "Movement";

    void StartEvent() override;
    void StopEvent() override { StartNextStep(); }

private:
    static Routine MoveLesson(std::shared_ptr<BaseStageEvent> keepAlive, TutorialMovementStepEvent* lesson);
};

class TutorialDashStepEvent : public TutorialStepEvent {
public:
    static constexpr auto TutorialStepName = "Dash";

    void Describe(Fields& fields) override;
    void StartEvent() override;
    void StopEvent() override { StartNextStep(); }

private:
    void HandleSwipePerformed();
    static Routine FinishLesson(std::shared_ptr<BaseStageEvent> keepAlive, TutorialDashStepEvent* lesson);

    AssetRef<DashAbilityConfig> _dashAbility;
    Owner _swipeSubscription;
};

// Scatters gems round the hero and waits for the level-up; a player who leaves them lying gets it all the same.
class SpawnExperienceStepEvent : public TutorialStepEvent {
public:
    static constexpr auto TutorialStepName = "Spawn experience";

    void Describe(Fields& fields) override;
    void StartEvent() override;
    void UpdateEvent() override;

private:
    int _dropCount = 8;
    float _maxIdleTime = 10; // Seconds of play.
    AssetRef<DropData> _experience;
    float _lastAddExperiencePlayerTime = 0;
    float _playerExperience = 0;
    UpgradesOffered _givePlayerNormalUpgradesEventFilter;
};

// The first level-up offers the one ability, from a list of its own; half a second after, the hero's own abilities
// become the pool, the very list that the hero's own pool is.
class UpgradeTutorialStepEvent : public TutorialStepEvent {
public:
    static constexpr auto TutorialStepName = "Upgrade";

    void Describe(Fields& fields) override;
    void StartEvent() override;
    void UpdateEvent() override;
    void StopEvent() override;

private:
    static Routine RestorePool(const RunWorlds& worlds, SharedList<AssetRef<AbilityData>> pool);

    AssetRef<AbilityData> _firstAbility;
    // The countdown to the portal that the HUD shows once the lesson is over.
    Template<GuiTimer> _timerPrefab;
    SharedList<AssetRef<AbilityData>> _abilitiesPool;
    UpgradesOffered _givePlayerNormalUpgradesEventFilter;
};

// Lets the run go on as a normal stage, and makes the start hero the next run's.
class FinishTutorialStepEvent : public BaseStageEvent {
public:
    static constexpr auto TutorialStepName = "Finish tutorial";

    void Describe(Fields& fields) override;
    void StartEvent() override;

private:
    AssetRef<HeroData> _startCharacter;
};

} // namespace dravelund
