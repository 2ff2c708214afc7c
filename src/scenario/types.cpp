/*
 * Hands the scenario's types to `Types::Add`, one call for each family: maps and stages, the run,
 * stage events, rules, waves and the endless mode. The types are template arguments, so a type
 * joins by including its header above and adding its name to its family's call. There is no logic
 * or state here beyond these lists.
 */
#include "scenario/types.h"

#include "scenario/map_data.h"
#include "scenario/portal/portal_entity.h"
#include "scenario/rules/chest_mode_rules.h"
#include "scenario/rules/init_rules.h"
#include "scenario/rules/reward_rules.h"
#include "scenario/rules/scenario_rules.h"
#include "scenario/rules/stage_transition_rules.h"
#include "scenario/run_scenario.h"
#include "scenario/stage_data.h"
#include "scenario/stage_events/blood_moon_event.h"
#include "scenario/stage_events/boss_events.h"
#include "scenario/stage_events/hazard_events.h"
#include "scenario/stage_events/horde_event.h"
#include "scenario/stage_events/notification_data.h"
#include "scenario/stage_events/stage_event.h"
#include "scenario/stage_events/tutorial_steps.h"
#include "scenario/waves/infinity_game_mode.h"
#include "scenario/waves/wave_parts.h"
#include "scenario/waves/waves_data.h"
#include "scenario/world_data.h"

namespace dravelund {

void RegisterScenarioTypes() {
    Types::Add<MapData, StageData>();
    Types::Add<RunScenario, ScenariosRegistry, DescentWorldConfig, WorldData>();
    Types::Add<ScenarioRules, BaseStageEvent, StageEventContainer, RandomStageEvent, TestStageEvent>();
    Types::Add<PortalStageEvent, PortalEntity, StartStagePortalEntity>();
    Types::Add<HordeEvent, BloodMoonEvent, AirstrikeEvent, FallingObjectsEvent, HurricaneEvent, ChangeMapEvent,
               BossEvent, RandomBossEvent, SkeletonBossEvent>();
    Types::Add<TextNotification, EventNotification>();
    // The order here does not set the order of the lessons: each step starts the event that its
    // own asset reference names. `TutorialStepEvent`, their shared base, has no entry.
    Types::Add<StartTutorialStepEvent, TutorialMovementStepEvent, TutorialDashStepEvent, SpawnExperienceStepEvent,
               UpgradeTutorialStepEvent, FinishTutorialStepEvent>();
    Types::Add<RuleGroup, PlayerHelpModifiersRule, HeroSelectionRule, HeroPowerModifiersRule,
               JoystickThumbSelectionRule, IncreaseExperienceGainStatRule, OverrideVfxTimeRule, InfinityGameInitRule>();
    Types::Add<CarnageStageTransitionRule, StoryStageTransitionRule, CarnageLevelUpConfigRule,
               StoryLevelUpConfigRule>();
    Types::Add<PassiveInGameGoldRule, GoldFromEnemiesSpawnRule, SpawnBookRewardOnPortalRule, HealHeroOnLevelUpRule,
               DeathToCreditsRule, DescentWorldProgressionRule>();
    Types::Add<LustChestHealRule, ImmortalChestRule, GreedChestDamageRule>();
    // The random parts are entered through their named subclasses; neither the `RandomWavePart`
    // template nor the abstract `BaseWavePart` is in the list.
    Types::Add<WavesData, PeriodicWavePart, BurstWavePart, RandomPeriodicWavePart, RandomBurstWavePart>();
    // Here the base node is entered as well as the node derived from it.
    Types::Add<InfinityGameModeData, InfiniteGameModeBaseNode, RandomWavesDataInfiniteGameModeNode>();
}

} // namespace dravelund
