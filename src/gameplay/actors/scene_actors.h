#pragma once

#include "core/ecs/base_entity_component.h"
#include "core/ecs/team.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}
class ColliderPack;
class DropTable;
class EnemyData;
class GameEntity;
class SheetAnimationSo;

// A homing hazard that a quest lets loose: it turns towards the hero, faster the more it faces it, and either bursts
// on the hero or burns out, in three stages, after its lifetime and leaves its loot. It stands still while the game is
// paused, like everything else on the field.
class FlameSkullController : public Component {
public:
    void Describe(Fields& fields) override;

    engine::Entity Entity() const;

private:
    void Start() override;
    Routine StartUp();
    Routine Move();
    Routine Live();
    Routine Play(const AssetRef<SheetAnimationSo>& animation, float seconds);
    Routine Explode();
    void OnCollision(engine::Entity, engine::Entity other);

    Ref<GameEntity> _gameEntity;
    Ref<ColliderPack> _explosionCollider;
    Ref<engine::SpriteRenderer> _spriteRenderer;
    float _baseSpeed = 10;     // While it is turned more than a quarter turn away.
    float _maxSpeedMlt = 0.9f; // Of the hero's speed.
    float _rotationSpeed = 2 * Pi;
    float _lifetime = 15;
    float _damage = 50;
    float _knockbackForce = 10;
    AssetRef<DropTable> _dropsOnDeath;
    AssetRef<SheetAnimationSo> _stage1MoveAnimation, _stage1TransitionAnimation, _stage2MoveAnimation,
        _stage2TransitionAnimation, _stage3MoveAnimation, _deathAnimation, _explosionAnimation;

    engine::Entity _target;
    bool _isDying = false;
    RoutineHandle _lifetimeRoutine;
};

// A point in the scene that makes enemies round itself for a quest.
class EnemySpawner : public Component {
public:
    void Describe(Fields& fields) override;

    // Within a unit of the spawner.
    engine::Entity InstantiateEnemy(EnemyData& enemyData) const;

private:
    float _randonRadius = 0; // Authored, though the spawns keep within a unit.
};

// Gives the entity of its object a side.
class TeamEntityComponent : public BaseEntityComponent {
public:
    void Describe(Fields& fields) override;
    void SetupEntity(engine::Entity entity) override;

private:
    TeamEnum _team = TeamEnum::Neutral;
};

} // namespace dravelund
