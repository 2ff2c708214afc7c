/*
 * Counts what happens in a run towards the saved achievements and announces the thresholds and
 * goals that this meets. Each tracking system reads events from its own world, finds the
 * achievement they concern through the scene's AchievementsSo, and raises the progress in the
 * records of the storage service. The state is compared before and after the raise, and a
 * completion event goes to the scenario world only when it changed. The notice systems, added
 * after the trackers, turn those events into toasts. The lookups are filled in Init, so Run must
 * come after it.
 */
#include "ledger/achievements/achievement_module.h"

#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "engine/ecs/filter.h"
#include "engine/ecs/system.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/achievement_events.h"
#include "ledger/achievements/achievement_events.h"
#include "ledger/achievements/achievement_notices.h"
#include "ledger/achievements/achievements_so.h"
#include "ledger/run_hero.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "shell/storage/i_storage_service.h"

#include <unordered_map>

namespace dravelund {
namespace {

// Achievements of one kind by the id they track, built once per scene so that no list is searched per event.
template <class Achievement>
class Lookup {
public:
    // Leaves the table empty, so that a system can hold one as a member from its construction and
    // assign the filled one in Init.
    Lookup() = default;
    template <class Id>
    Lookup(const std::vector<AssetRef<Achievement>>& achievements, Id id) {
        // The id is read through std::invoke, so a pointer to a member serves as well as a
        // callable. emplace keeps the entry that is already there: if two achievements track the
        // same id, the first in the list is the one found.
        for (const AssetRef<Achievement> achievement : achievements)
            _byId.emplace(std::invoke(id, *achievement), achievement);
    }

    // Gives null for an id that no achievement tracks; the callers take that as nothing to count.
    Achievement* Find(const std::string& id) const {
        const auto found = _byId.find(id);
        return found == _byId.end() ? nullptr : found->second.Get();
    }

private:
    std::unordered_map<std::string, AssetRef<Achievement>> _byId;
};

// Raises a threshold achievement by one, and tells of the threshold that this passed.
template <class Completion, class Achievement, class... Extra>
void AddOne(EcsWorld& scenario, AchievementRecords records, Achievement& achievement, Extra... extra) {
    // Read before the raise, because this key names the part that the raise may complete. Were it
    // read afterwards, the event would tell of the wrong part.
    const int target = achievement.GetLastCompletedPartKey(records);
    achievement.AddProgress(records);
    // A changed key means that the part at the old key was passed. If the key moves from 10 to 50,
    // the part at 10 is told; while it stays at 10, nothing is published. The event points into
    // the achievement's own Parts, not at a copy.
    if (achievement.GetLastCompletedPartKey(records) != target)
        Globals<Completion>::Publish(scenario, {&achievement.Parts.At(target), extra...});
}

// Raises a single-goal achievement, and tells when this met its goal.
template <class Completion, class Achievement, class Progress>
void Advance(EcsWorld& scenario, AchievementRecords records, AssetRef<Achievement> achievement, Progress progress) {
    // The single-goal achievements are optional in the asset and a lookup may find none, so null
    // is an ordinary case here.
    if (!achievement) return;
    // Without the state from before, a goal met long ago would be told again at each further
    // event.
    const bool wasMet = achievement->RewardConditionComplete(records);
    progress(*achievement);
    if (achievement->RewardConditionComplete(records) != wasMet) Globals<Completion>::Publish(scenario, {achievement});
}

// Common ground of the trackers: the asset is kept after its first use, while the worlds and the
// records are asked for at each call.
class AchievementSystem : public System {
protected:
    // The scene's achievements asset, from the first use on.
    const AchievementsSo& Achievements() {
        if (!_achievements) _achievements = &Injected<AchievementsSo>();
        return *_achievements;
    }
    const RunWorlds& Worlds() { return Injected<RunWorlds>(); }
    AchievementRecords Records() { return AchievementRecordsOf(Injected<IStorageService>()); }

private:
    const AchievementsSo* _achievements = nullptr;
};

// Counts kills per kind of enemy. The completion event carries the achievement beside the part,
// because the toast also shows the enemy's icon.
class HandleKillEnemyAchievementEventSystem : public AchievementSystem {
public:
    void Init() override {
        _killEnemyAchievementDictionary = {Achievements().KillEnemyAchievements(), &KillEnemyAchievementData::EnemyId};
    }

    // A kill comes with each enemy that dies: what the kills need is found once a frame, not once a kill.
    void Run() override {
        // Most of the work below is wasted on a frame without kills, so the worlds and the storage
        // are not even asked for.
        if (_filter.IsEmpty()) return;
        EcsWorld& scenario = Worlds().ScenarioWorld();
        const AchievementRecords records = Records();
        for (auto [entity, kill] : _filter)
            if (KillEnemyAchievementData* achievement = _killEnemyAchievementDictionary.Find(kill.EnemyId))
                AddOne<CompleteKillEnemyAchievementPartEvent>(scenario, records, *achievement, AssetRef(achievement));
    }

private:
    Lookup<KillEnemyAchievementData> _killEnemyAchievementDictionary;
    Filter<KillEnemyAchievementEvent> _filter{World()};
};

// Counts kills of whatever enemy towards one achievement, which needs no lookup. The asset may
// leave that achievement out, and then kills count for nothing.
class HandleKillAnyAchievementEventSystem : public AchievementSystem {
public:
    void Run() override {
        if (_filter.IsEmpty()) return;
        const AssetRef<KillAnyEnemyAchievementData> achievement = Achievements().KillAnyEnemyAchievement();
        if (!achievement) return;
        EcsWorld& scenario = Worlds().ScenarioWorld();
        const AchievementRecords records = Records();
        // Only the number of events matters, not what they hold. They are added one by one, since
        // AddOne reports at most one part per call: three kills added in one step could pass a
        // threshold that goes untold.
        for (int kill = 0; kill < _filter.Count(); ++kill)
            AddOne<CompleteKillAnyEnemyAchievementPartEvent>(scenario, records, *achievement);
    }

private:
    Filter<KillAnyEnemyAchievementEvent> _filter{World()};
};

// Counts a stage only when it is the one beyond the deepest that this hero has reached. The stage is the one this
// scene began with: by the time a held-back completion arrives, the run may already have moved its index on.
class HandleCompleteStageAchievementEventSystem : public AchievementSystem {
public:
    // Keeps a reference, so the run hero must outlive this system.
    explicit HandleCompleteStageAchievementEventSystem(const IRunHero& gameStartupService)
        : _gameStartupService(gameStartupService) {}

    void Init() override {
        _completeStageAchievementDictionary = {Achievements().CompleteStageAchievements(),
                                               &CompleteStageAchievementData::HeroId};
        // Taken once in Init and not refreshed, which keeps it at the stage the scene began with.
        _stageIndex = Injected<GameProgressionTracker>().GameProgression.GetStageIndex();
    }

    void Run() override {
        // The hero is tested at each run, since its id picks the achievement. The events are not
        // looped over: several in one frame still count as one stage.
        if (_filter.IsEmpty() || !_gameStartupService.Hero()) return;
        CompleteStageAchievementData* achievement =
            _completeStageAchievementDictionary.Find(_gameStartupService.Hero()->CharacterId());
        // Progress doubles as the index of the next stage to count. With progress 3, only a scene
        // begun at index 3 counts, and raises it to 4; a replay of index 1 changes nothing, and
        // neither does a second completion at index 3.
        if (achievement && achievement->Progress(Records()) == _stageIndex)
            AddOne<CompleteCompleteStageAchievementEvent>(Worlds().ScenarioWorld(), Records(), *achievement);
    }

private:
    const IRunHero& _gameStartupService;
    Lookup<CompleteStageAchievementData> _completeStageAchievementDictionary;
    int _stageIndex = 0;
    Filter<CompleteStageAchievementEvent> _filter{World()};
};

// One jump of levels may pass several thresholds: each is told, in order.
class HandleHeroLevelAchievementEventSystem : public AchievementSystem {
public:
    void Init() override {
        _heroLevelAchievementsDictionary = {Achievements().HeroLevelAchievements(), &HeroLevelAchievementData::HeroId};
    }

    void Run() override {
        for (auto [entity, level] : _filter) {
            HeroLevelAchievementData* achievement = _heroLevelAchievementsDictionary.Find(level.HeroId);
            const AchievementRecords records = Records();
            // The record holds the highest level reached, so an equal or lower level leaves it as
            // it is. A hero without an achievement is skipped too.
            if (!achievement || achievement->MaxHeroLevel(records) >= level.Level) continue;
            // The keys on both sides of the write bound the parts to tell, so this one must be
            // read before SetMaxLevel.
            const int from = achievement->GetLastCompletedPartKey(records);
            achievement->SetMaxLevel(records, level.Level);
            const int to = achievement->GetLastCompletedPartKey(records);
            // The range takes in the old key and leaves out the new one, which is still to be
            // reached. With parts at 5, 10 and 20, a move from 5 to 20 tells of 5 and 10.
            for (const auto& [key, part] : achievement->Parts)
                if (key >= from && key < to)
                    Globals<CompleteHeroLevelPartEvent>::Publish(Worlds().ScenarioWorld(), {&part});
        }
    }

private:
    Lookup<HeroLevelAchievementData> _heroLevelAchievementsDictionary;
    Filter<HeroLevelAchievementEvent> _filter{World()};
};

// Reads the same kill events as the per-enemy tracker, through a filter of its own, and feeds each
// enemy's id to one goal. A missing achievement is left to Advance to skip.
class KillAllEnemyAchievementSystem : public AchievementSystem {
public:
    void Run() override {
        if (_filter.IsEmpty()) return;
        EcsWorld& scenario = Worlds().ScenarioWorld();
        const AchievementRecords records = Records();
        const AssetRef<KillAllEnemiesAchievementData> achievement = Achievements().KillAllEnemiesAchievementData();
        for (auto [entity, kill] : _filter)
            Advance<CompleteKillAllEnemyAchievementEvent>(
                scenario, records, achievement,
                [&](KillAllEnemiesAchievementData& goal) { goal.AddProgress(records, kill.EnemyId); });
    }

private:
    Filter<KillEnemyAchievementEvent> _filter{World()};
};

// Counts boss kills by boss id. The parts work as for other kills, but the events are of a
// separate type.
class HandleKillBossEventSystem : public AchievementSystem {
public:
    void Init() override {
        _killBossAchievementDictionary = {Achievements().KillBossAchievementsData(), &KillBossAchievementData::EnemyId};
    }

    void Run() override {
        for (auto [entity, kill] : _filter)
            if (KillBossAchievementData* achievement = _killBossAchievementDictionary.Find(kill.BossId))
                AddOne<CompleteKillBossAchievementEvent>(Worlds().ScenarioWorld(), Records(), *achievement);
    }

private:
    Lookup<KillBossAchievementData> _killBossAchievementDictionary;
    Filter<KillBossEvent> _filter{World()};
};

// Follows the level of single abilities. Abilities equipped by entities other than the hero, and
// events without ability data, are passed over.
class HandleEquipAbilityEventSystem : public AchievementSystem {
public:
    void Init() override {
        _abilityLevelAchievementDictionary = {Achievements().AbilityAchievementsData(),
                                              &AbilityLevelAchievementData::AbilityId};
    }

    void Run() override {
        for (auto [entity, equip] : _filter) {
            if (equip.TargetEntity != Worlds().Hero() || !equip.AbilityData) continue;
            const AssetRef<AbilityLevelAchievementData> achievement =
                _abilityLevelAchievementDictionary.Find(equip.AbilityData->AbilityId());
            // The goal is given the level the ability now has, not a step of one, so equipping at
            // level 3 reports 3.
            const int level = equip.AbilityData->Level();
            const AchievementRecords records = Records();
            Advance<CompleteAbilityAchievementEvent>(
                Worlds().ScenarioWorld(), records, achievement,
                [records, level](AbilityLevelAchievementData& goal) { goal.AddProgress(records, level); });
        }
    }

private:
    Lookup<AbilityLevelAchievementData> _abilityLevelAchievementDictionary;
    Filter<EquipAbilityEvent> _filter{World()};
};

// Reads the same equip events as the tracker above, with the same conditions, but hands the whole
// ability to one goal that spans the abilities.
class UpgradeAllAbilitiesAchievementSystem : public AchievementSystem {
public:
    void Run() override {
        for (auto [entity, equip] : _filter) {
            if (equip.TargetEntity != Worlds().Hero() || !equip.AbilityData) continue;
            Advance<CompleteUpgradeAllAbilitiesAchievementEvent>(
                Worlds().ScenarioWorld(), Records(), Achievements().UpgradeAllAbilitiesAchievementData(),
                [&](UpgradeAllAbilitiesAchievementData& goal) { goal.AddProgress(Records(), *equip.AbilityData); });
        }
    }

private:
    Filter<EquipAbilityEvent> _filter{World()};
};

} // namespace

// In a try run neither trackers nor notices are added, so no record is touched and no toast made.
// The notices go in last, behind the systems whose events they read.
void AchievementInjector::InjectSystems(SystemList& systems) const {
    if (_run.IsTryMode()) return;
    systems.Add<HandleKillEnemyAchievementEventSystem>()
        .Add<HandleKillAnyAchievementEventSystem>()
        .Add<HandleCompleteStageAchievementEventSystem>(_run)
        .Add<HandleHeroLevelAchievementEventSystem>()
        .Add<KillAllEnemyAchievementSystem>()
        .Add<HandleKillBossEventSystem>()
        .Add<HandleEquipAbilityEventSystem>()
        .Add<UpgradeAllAbilitiesAchievementSystem>();
    AddCompletionNoticeSystems(systems);
}

// Registers the six events that trackers read and the eight completions that notices read, so that
// each lasts one frame and is not counted or shown again. This does not depend on the try mode,
// since events may be raised even when no tracker listens.
void AchievementInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<KillEnemyAchievementEvent>()
        .OneFrame<KillAnyEnemyAchievementEvent>()
        .OneFrame<CompleteStageAchievementEvent>()
        .OneFrame<HeroLevelAchievementEvent>()
        .OneFrame<KillBossEvent>()
        .OneFrame<EquipAbilityEvent>()
        .OneFrame<CompleteKillEnemyAchievementPartEvent>()
        .OneFrame<CompleteAbilityAchievementEvent>()
        .OneFrame<CompleteCompleteStageAchievementEvent>()
        .OneFrame<CompleteHeroLevelPartEvent>()
        .OneFrame<CompleteKillAllEnemyAchievementEvent>()
        .OneFrame<CompleteKillAnyEnemyAchievementPartEvent>()
        .OneFrame<CompleteKillBossAchievementEvent>()
        .OneFrame<CompleteUpgradeAllAbilitiesAchievementEvent>();
}

} // namespace dravelund
