#pragma once

#include "core/ecs/heat_maps/heat_map_components.h"
#include "engine/base/math.h"
#include "engine/ecs/entity.h"
#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "gameplay/actors/flash_wall_arena.h"
#include "scenario/stage_events/stage_event.h"

#include <vector>

namespace dravelund {

class BaseNotificationData;
class EnemyData;

// Brings one boss in from outside the view, announces it, ends the stage's quests and, when so set, pauses the waves
// and drains the colour until the last boss of the fight (those it splits into included) is dead. Nothing resumes the
// waves: leave the pause unset in a plan that must go on after the boss.
class BossEvent : public BaseStageEvent {
public:
    void Describe(Fields& fields) override;
    void StartEvent() override;

    const std::vector<Entity>& Bosses() const { return _bosses; }

protected:
    virtual Vec2 GetSpawnPosition();
    void SpawnBoss();

    AssetRef<EnemyData> _bossData;
    Entity _boss;

private:
    void BossSpawnCallback(Entity boss);
    void Track(Entity boss);
    void SpawnOnDeathHandler(Entity spawned);
    void BossDeathHandler(Entity boss);

    AssetRef<BaseNotificationData> _notification;
    bool _useBlackAndWhiteEffect = false;
    bool _stopEnemiesSpawn = true;
    std::vector<Entity> _bosses;
};

// A boss as an ambush: a white flash, the boss beside the hero on an obstacle of its own, and a flash-wall arena round
// it, the hero's controls held for the moment of the flash. The waves wait whatever its setting says. Its waits are
// in real time.
class SkeletonBossEvent : public BossEvent {
public:
    static constexpr float FLASH_DURATION = 0.1f;
    static constexpr float DELAY_BEFORE_EASE = 0.05f;
    static constexpr float EASE_DURATION = 0.5f;

    void Describe(Fields& fields) override;
    void StartEvent() override;
    void StopEvent() override;

protected:
    Vec2 GetSpawnPosition() override;

private:
    Routine Ambush();
    Routine SpawnArena();
    Routine SpawnStaticCollider();

    std::vector<Vec2> _offsets;
    Template<FlashWallArena> _arenaTemplate;
    FlashWallArena::ArenaSettings _arenaSettings;
    Vec2 _bossStaticColliderOffset;
    HeatMapEntityComponent _colliderSettings;

    Entity _staticColliderUnderBoss;
    Ref<FlashWallArena> _flashWallArena;
};

struct BossCombination {
    void Describe(Fields& fields);

    std::vector<AssetRef<BaseStageEvent>> Bosses;
};

// The boss events of one combination, drawn at the start, for this event's own time.
class RandomBossEvent : public BaseStageEvent {
public:
    void Describe(Fields& fields) override;
    void StartEvent() override;
    void UpdateEvent() override;
    void StopEvent() override;

private:
    std::vector<BossCombination> _bossCombinations;
    std::vector<AssetRef<BaseStageEvent>> _selectedEvents;
};

} // namespace dravelund
