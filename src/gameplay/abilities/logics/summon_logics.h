#pragma once

#include "engine/scene/template.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/logics/summons.h"

namespace dravelund {

class AbilityData;
class CharacterAnimations;
class DecoyView;

// The number of the owner's living turrets.
struct OwnedTurretsCountComponent {
    int Count = 0;
};

// A turret near its owner, with its owner's stats, that casts one ability at the closest enemy until its time is up.
// Each execution makes one, however many there are already.
class TurretAbilityLogic : public BaseAbilityLogic {
public:
    // Turrets appear up to this far from the owner along each axis.
    static constexpr float SpawnSpread = 3;
    static constexpr float CastRange = 100;

    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    Entity CreateTurret(Entity owner);

    int _targetTurretCount = 1; // Kept for the designers; no rule reads it.
    float _turretDuration = 5;
    float _forceMultiplier = 1;
    AssetRef<AbilityData> _ability;
    DurationBarSettings _durationBar;
    AssetRef<CharacterAnimations> _characterAnimations;
    Color _characterColor{1, 1, 1, 1};
    Template<GameObject> _turretTemplate;
};

// A dummy at the owner's feet that draws enemies to itself for a while and bursts at its end.
class DecoyAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    Template<DecoyView> _decoyViewTemplate;
    float _decoyDuration = 0;
    float _explosionDamage = 50;
    DurationBarSettings _durationBar;
};

// Tinted copies of the owner that stroll near it for a while and fight with copies of its abilities, at the hero's
// targets. Making one shuffles the owner's own list of abilities.
class CharacterCloneAbility : public BaseAbilityLogic {
public:
    // Clones appear up to this far from the owner along each axis.
    static constexpr float SpawnSpread = 3;

    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;
    bool SummonsClones() const override { return true; }

private:
    Routine CreateClone(Entity owner);
    void EquipCopies(Entity owner, Entity clone) const;

    float _cloneDuration = 0;
    int _clonesCount = 1;
    float _forceMultiplier = 1;
    float _wanderDistance = 5;
    DurationBarSettings _durationBar;
    Template<GameObject> _cloneTemplate;
    // Logic types, matched exactly: a subclass of one is not ignored.
    std::vector<std::string> _ignoredAbilities{
        "CharacterCloneAbility",   "TelekinesisAbilityLogic", "HighnoonAbilityLogic",
        "ColdEmbraceAbilityLogic", "AtomicBombWeaponLogic",   "DeathExperienceAbilityLogic",
        "DarkMatrixAbilityLogic",  "DarkShieldAbilityLogic",  "CombatDronesAbilityLogic"};
};

} // namespace dravelund
