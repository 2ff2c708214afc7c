#pragma once

#include "gameplay/actors/character_data.h"

#include <vector>

namespace dravelund {

class AbilityData;
class ArtefactData;
class DashAbilityConfig;
class EvasionEffectComponentData;
class ExpandZoneWeaponLogic;
class SkinData;

// A character that the player steers.
class HeroData : public CharacterData {
public:
    static constexpr float PickUpRange = 0.95f;

    void Describe(Fields& fields) override;

    Entity CreateEntity() override { return CreateHero(Animations(), _berserkAnimations, {}); }
    Entity CreateEntity(const SkinData& skin, Vec2 position = {});

    const LocalizationKey& Description() const { return _descriptionKey; }
    // The first of its start abilities, if it has any.
    AssetRef<AbilityData> HeroUniqueAbility() const { return _startAbilities.empty() ? nullptr : _startAbilities[0]; }
    // Its own abilities, offered at its level-ups.
    const std::vector<AssetRef<AbilityData>>& HeroAbilitiesPool() const { return _heroAbilitiesPool; }
    // May be empty.
    const AssetRef<dravelund::DashAbilityConfig>& DashAbilityConfig() const { return _dashAbilityConfig; }
    int CriticalHitChance() const { return _criticalHitChance; }
    // In percent points, on top of 100.
    int FireDamage() const { return _fireElementDamage; }
    int ColdDamage() const { return _coldElementDamage; }
    int MagicDamage() const { return _magicElementDamage; }
    int BloodDamage() const { return _bloodElementDamage; }
    // Whether it reads the aiming stick.
    bool AddAimingComponent() const { return _addAimingComponent; }
    bool HasBerserkAnimations() const { return bool(_berserkAnimations); }

private:
    Entity CreateHero(AssetRef<CharacterAnimations> animations, AssetRef<CharacterAnimations> berserkAnimations,
                      Vec2 position);
    void SetupStats(Entity hero) const override;
    // Only where it has a dash.
    void SetupDashAbility(Entity hero) const;

    LocalizationKey _descriptionKey;
    int _criticalHitChance = 5;
    float _criticalHitDamageMultiplierComponent = 2.5f;
    std::vector<AssetRef<AbilityData>> _heroAbilitiesPool;
    int _fireElementDamage = 0, _coldElementDamage = 0, _magicElementDamage = 0, _bloodElementDamage = 0;
    AssetRef<CharacterAnimations> _berserkAnimations; // Whether it has any is whether this is set.
    bool _addAimingComponent = false;
    std::vector<AssetRef<AbilityData>> _startAbilities;
    std::vector<AssetRef<ArtefactData>> _startArtefacts;
    AssetRef<dravelund::DashAbilityConfig> _dashAbilityConfig;
    AssetRef<ExpandZoneWeaponLogic> _levelUpExpandZoneWeaponLogic;
    AssetRef<EvasionEffectComponentData> _evasionEffectComponent;
};

// The heroes that can be played.
class HeroesRegistry : public Asset {
public:
    void Describe(Fields& fields) override;
    bool ValidateThatHeroesAreUnique() const;

    const std::vector<AssetRef<HeroData>>& Heroes() const { return _heroes; }

private:
    std::vector<AssetRef<HeroData>> _heroes;
};

} // namespace dravelund
