#pragma once

#include "core/ecs/physics/collider_components.h"
#include "core/ecs/team.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}
class CharacterAnimations;
class EnemyData;

// An egg that can be broken: it swells over its hatch time and then bursts into enemies. On the egg's template.
class VagrantEgg : public Component {
public:
    void Describe(Fields& fields) override;

    Entity CreateEggEntity(EcsWorld& world, Vec2 spawnPosition, TeamEnum team, float hatchTime, float health,
                           AssetRef<EnemyData> enemyData, int spawnCount);

private:
    void SetupCollider(Entity e) const;
    void SetupHealth(Entity e, float health) const;
    void SetupVisual(Entity e);
    Routine HatchCoroutine(Entity egg, float hatchDuration, AssetRef<EnemyData> enemyData, int spawnCount);

    ColliderComponent _colliderSettings;
    Ref<engine::SpriteRenderer> _spriteRenderer;
    AssetRef<CharacterAnimations> _eggAnimations;
    float _targetScale = 2; // At the hatching.
    bool _healthBar = false;
    float _width = 0.75f;
    float _healthBarYOffset = 0;
};

} // namespace dravelund
