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

class AiSpawnEnemiesStateData {
public:
    void Describe(Fields& fields);

private:
    friend class AiSpawnEnemiesState;

    std::vector<SpawnEnemiesData> _spanEnemies;
    bool _grantInvincibilityToCaster = true; // While any of them lives.
    AssetRef<SheetAnimationSo> _startAnimation;
    float _nearDistanceToPlayer = 0;
    float _spawnNearRadius = 0;
    float _farDistanceToBoss = 0;
    float _spawnFarRadius = 0;
    float _delay = 0;         // How long the state lasts.
    bool _drawGizmos = false; // For the editor's view of the brain; the game reads nothing of it.
};

// Calls groups of enemies through portals as it is entered, and then waits.
class AiSpawnEnemiesState : public AiState<AiSpawnEnemiesState> {
public:
    static void AddUpdateSystem(SystemList& systems);

    explicit AiSpawnEnemiesState(AiSpawnEnemiesStateData data) : DelayRate{data._delay}, _data(std::move(data)) {}

    // Nothing for a dead entity.
    void OnStateEnter(Entity entity) override;

    RateComponent DelayRate;

private:
    void SetUp(Entity caster) override;
    void TearDown(Entity caster) override;
    Vec2 DrawPosition(SpawnPosition kind, Vec2 caster, Vec2 hero) const;
    void OpenPortal(AssetRef<EnemyData> enemy, Vec2 position);
    void OnSpawned(Entity enemy);

    const AiSpawnEnemiesStateData _data;
    Entity _caster; // The one that entered it last.
    int _countOfAliveEnemiesGrantingInvincibility = 0;
};

} // namespace dravelund
