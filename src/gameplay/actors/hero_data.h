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

    Entity CreateEntity() override { return CreateHero(Animations, _berserkAnimations, {}); }
    Entity CreateEntity(const SkinData& skin, Vec2 position = {});

    // The first of its start abilities, if it has any.
    AssetRef<AbilityData> HeroUniqueAbility() const { return _startAbilities.empty() ? nullptr : _startAbilities[0]; }
    bool HasBerserkAnimations() const { return bool(_berserkAnimations); }
    // Its own abilities, offered at its level-ups.
    const std::vector<AssetRef<AbilityData>>& HeroAbilitiesPool() const { return _heroAbilitiesPool; }

    LocalizationKey Description;
    int CriticalHitChance = 5;
    // In percent points, on top of 100.
    int FireDamage = 0;
    int ColdDamage = 0;
    int MagicDamage = 0;
    int BloodDamage = 0;
    bool AddAimingComponent = false;
    AssetRef<dravelund::DashAbilityConfig> DashAbilityConfig; // May be empty.

private:
    Entity CreateHero(AssetRef<CharacterAnimations> animations, AssetRef<CharacterAnimations> berserkAnimations,
                      Vec2 position);
    void SetupStats(Entity hero) const override;

    AssetRef<ExpandZoneWeaponLogic> _levelUpExpandZoneWeaponLogic;
    AssetRef<EvasionEffectComponentData> _evasionEffectComponent;
    float _criticalHitDamageMultiplierComponent = 2.5f;
    std::vector<AssetRef<AbilityData>> _heroAbilitiesPool;
    AssetRef<CharacterAnimations> _berserkAnimations;
    std::vector<AssetRef<AbilityData>> _startAbilities;
    std::vector<AssetRef<ArtefactData>> _startArtefacts;
};

// The heroes that can be played.
class HeroesRegistry : public Asset {
public:
    void Describe(Fields& fields) override;
    bool ValidateThatHeroesAreUnique() const;

    std::vector<AssetRef<HeroData>> Heroes;
};

} // namespace dravelund
