#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class EnemyData;
class SheetAnimationSo;

// Near is between the hero and the caster; Far is to the caster's left and right.
enum class SpawnPosition { Near, Far };

struct SpawnEnemiesData {
    void Describe(Fields& fields);

    AssetRef<EnemyData> Enemy;
    int Count = 0;
    dravelund::SpawnPosition SpawnPosition = dravelund::SpawnPosition::Near;
};

struct AiSpawnEnemiesStateData {
    void Describe(Fields& fields);

    std::vector<SpawnEnemiesData> SpawnedEnemies;
    bool GrantInvincibilityToCaster = true; // While any of them lives.
    AssetRef<SheetAnimationSo> StartAnimation;
    float NearDistanceToPlayer = 0;
    float SpawnNearRadius = 0;
    float FarDistanceToBoss = 0;
    float SpawnFarRadius = 0;
    float Delay = 0; // How long the state lasts.
};

// Calls groups of enemies through portals as it is entered, and then waits.
class AiSpawnEnemiesState : public AiState<AiSpawnEnemiesState> {
public:
    static void AddUpdateSystem(SystemList& systems);

    explicit AiSpawnEnemiesState(AiSpawnEnemiesStateData data) : Data(std::move(data)) {}

    // Nothing for a dead entity.
    void OnStateEnter(Entity entity) override;

    const AiSpawnEnemiesStateData Data;
    RateComponent DelayRate{Data.Delay};

private:
    void SetUp(Entity caster) override;
    void TearDown(Entity caster) override;
    Vec2 DrawPosition(SpawnPosition kind, Vec2 caster, Vec2 hero) const;
    void OpenPortal(AssetRef<EnemyData> enemy, Vec2 position);
    void OnSpawned(Entity enemy);

    Entity _caster; // The one that entered it last.
    int _countOfAliveEnemiesGrantingInvincibility = 0;
};

} // namespace dravelund
