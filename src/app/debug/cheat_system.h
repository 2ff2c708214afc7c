#pragma once

#include "engine/ecs/system.h"
#include "scenario/world_data.h"

#include <vector>

namespace dravelund {

// The developer's keys in the game world: each acts only through the events and components that the game itself
// uses. The shipped world data binds none of them.
class CheatSystem : public System {
public:
    using CheatData = dravelund::CheatData;

    explicit CheatSystem(const CheatData& cheatData) : _cheatData(cheatData) {}

    void Run() override;

private:
    void LevelUpHero() const;
    static void AddKeys(int amount);
    static void SpawnPortal();
    static void KillHero();
    static void RaiseMaxHealth();
    void FireAtomicBomb() const;
    static void SpawnEnemies(const std::vector<AssetRef<EnemyData>>& enemies, int amount);
    static void SpawnOne(const AssetRef<EnemyData>& enemy);
    static void StartStageEvent(const AssetRef<StageEventContainer>& event);
    void SpawnExperience() const;
    void GiveTwoChestsAndLevelUp() const;

    const CheatData& _cheatData;
};

} // namespace dravelund
