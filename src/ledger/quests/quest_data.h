#pragma once

#include "engine/content/asset.h"
#include "gameplay/combat/drops/drop_components.h"

#include <vector>

namespace dravelund {

class AbilityData;
class ArtefactData;
class EnemiesContainer;
class RunWorlds;

// What a completed quest pays the run's hero. A dead or missing hero gets nothing.
class QuestRewardBase : public Asset {
public:
    virtual void GetReward(const RunWorlds& worlds) = 0;
};

class AbilityQuestReward : public QuestRewardBase {
public:
    void Describe(Fields& fields) override;
    void GetReward(const RunWorlds& worlds) override;

private:
    std::vector<AssetRef<AbilityData>> _abilities;
};

class ArtefactQuestReward : public QuestRewardBase {
public:
    void Describe(Fields& fields) override;
    void GetReward(const RunWorlds& worlds) override;

private:
    std::vector<AssetRef<ArtefactData>> _artefacts;
};

// Drops that scatter around the hero.
class DropQuestReward : public QuestRewardBase {
public:
    static constexpr float Scatter = 5;

    void Describe(Fields& fields) override;
    void GetReward(const RunWorlds& worlds) override;

private:
    DropContainer _rewardDrops;
};

// A quest, with its rewards. The flame skulls need nothing more.
class QuestData : public Asset {
public:
    void Describe(Fields& fields) override;
    // Pays every reward, in order.
    void OnQuestFinish(const RunWorlds& worlds) const;

private:
    std::vector<AssetRef<QuestRewardBase>> _questRewards;
};

class HotZoneEnemyData {
public:
    void Describe(Fields& fields);

    const AssetRef<dravelund::EnemiesContainer>& EnemiesContainer() const { return _enemiesContainer; }
    int TargetCount() const { return _targetCount; } // Kept alive during the capture.

private:
    AssetRef<dravelund::EnemiesContainer> _enemiesContainer;
    int _targetCount = 0;
};

// Hold a circle for a time while enemies keep coming.
class HotZoneQuestData : public QuestData {
public:
    static constexpr float ActiveZoneRadius = 8; // Once entered.

    void Describe(Fields& fields) override;

    float StartZoneRadius() const { return _startZoneRadius; }
    float CaptureZoneTime() const { return _captureZoneTime; } // Seconds.
    // Width of the ring outside the zone where enemies appear.
    float SpawnEnemyOffset() const { return _spawnEnemyOffset; }
    const std::vector<HotZoneEnemyData>& HotZoneEnemy() const { return _hotZoneEnemyData; }

private:
    float _startZoneRadius = 3;
    float _captureZoneTime = 30;
    float _spawnEnemyOffset = 2;
    std::vector<HotZoneEnemyData> _hotZoneEnemyData;
};

// Kill a group of one kind, spawned when the hero walks in.
class KillTargetsQuestData : public QuestData {
public:
    void Describe(Fields& fields) override;

    const std::vector<AssetRef<EnemiesContainer>>& EnemiesContainers() const { return _enemiesContainers; }
    int EnemiesCount() const { return _enemiesCount; }

private:
    std::vector<AssetRef<EnemiesContainer>> _enemiesContainers;
    int _enemiesCount = 0;
};

} // namespace dravelund
