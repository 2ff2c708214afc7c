#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/base/color.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/filter.h"
#include "engine/scene/template.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "scenario/stage_events/stage_event.h"

#include <optional>
#include <vector>

namespace dravelund {

class BaseNotificationData;
class BlizzardWeaponLogic;
class BloodMoonView;
class EnemiesContainer;
class FallingMissileProjectileController;

struct BloodMoonSpawnData {
    void Describe(Fields& fields);

    int SpawnCount = 5;
    AssetRef<dravelund::EnemiesContainer> EnemiesContainer;
};

// Turns the run red for a while: the ordinary enemies grow stronger and are tinted, the screen darkens, meteors bring
// groups of enemies where they land, and blood rains on patches round the hero. Give it a duration limit: its stop
// takes all of it back.
class BloodMoonEvent : public BaseStageEvent {
public:
    void Describe(Fields& fields) override;
    void StartEvent() override;
    void UpdateEvent() override;
    void StopEvent() override;

private:
    void BuffNewEnemies() const;
    void DropMeteor();
    void RainBlood();
    void DarkenEdges(bool darker) const;

    float _speedIncrease = -0.9f;
    float _damageIncrease = 5;
    float _maxHealthIncrease = 5;
    engine::Color _filterColor;
    engine::Color _enemiesColorFilter;
    float _spawnRate = 0;
    std::vector<BloodMoonSpawnData> _spawnsData;
    AssetRef<BlizzardWeaponLogic> _bloodRainAbility;
    float _bloodRainAbilityRate = 3;
    float _bloodRainSpread = 3;
    float _bloodRainAmount = 3;
    Template<FallingMissileProjectileController> _meteor;
    Template<BloodMoonView> _bloodMoonViewPrefab;
    AssetRef<BaseNotificationData> _notification;

    Entity _eventOwner;
    std::optional<Filter<EnemyTag, Without<UnderEffectOfBloodMoonTag>, Without<BossTag>>> _enemiesNoTag;
    std::optional<Filter<EnemyTag, UnderEffectOfBloodMoonTag>> _enemiesWithTag;
    RateComponent _spawnRateComponent, _bloodAbilityRateComponent;
    std::optional<GenericStatModifier<SpeedComponent>> _speedModifier;
    std::optional<GenericStatModifier<ForceComponent>> _forceModifier;
    std::optional<MaxHealthModifier> _maxHealthModifier;
    Ref<BloodMoonView> _bloodMoonView;
    bool _didSetBlackVignette = false; // Its start darkened the field's edges, which its stop takes back.
};

} // namespace dravelund
