#pragma once

#include "engine/base/math.h"
#include "engine/ecs/entity.h"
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
