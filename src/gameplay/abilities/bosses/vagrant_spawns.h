#pragma once

#include "engine/scene/template.h"
#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class EnemyData;
class FallingMissileProjectileController;
class VagrantEgg;

// Lays an egg beside the boss, which swells and hatches into enemies unless it is broken first.
class SpawnEggAbility : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    Template<VagrantEgg> _eggTemplate;
    Vec2 _offset; // x is mirrored when the boss faces left.
    AssetRef<EnemyData> _enemyData;
    int _spawnCount = 4;
    float _hatchTime = 5;
    float _eggHealth = 10;
};

// Drops a bomb from the sky near the hero, and where it lands enemies appear.
class SpawnBombAbility : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    AssetRef<EnemyData> _enemyData;
    int _spawnCount = 4;
    Template<FallingMissileProjectileController> _bombTemplate;
};

} // namespace dravelund
