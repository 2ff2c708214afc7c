#pragma once

#include "engine/scene/template.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "meta/hero/base_mind_modifier.h"

namespace dravelund {

namespace engine {
class ParticleSystem;
}

class AbilityData;
class BaseAbilityLogic;
class BaseStatModifierData;

class StatMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const HeroGiftRun& gifts) override;

    const AssetRef<BaseStatModifierData>& StatModifierData() const { return _statModifier; }

private:
    AssetRef<BaseStatModifierData> _statModifier;
};

// Every book gives one thought more. It does nothing in a run.
class PolymathMindModifier : public BaseMindModifier {
public:
    void Apply(Entity, const HeroGiftRun&) override {}
};

// Thoughts give this share more experience when a run is settled. It does nothing in the run itself.
class ExtraAmbitionExperienceMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity, const HeroGiftRun&) override {}

    float Amount() const { return _amount; }

private:
    float _amount = 0.15f;
};

// The hero starts every stage with this ability.
class PermanentAbilityMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const HeroGiftRun& gifts) override;

private:
    AssetRef<AbilityData> _ability;
};

// One ability stands in for another, equipped or still to be offered.
class ReplaceAbilityMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const HeroGiftRun& gifts) override;

private:
    AssetRef<AbilityData> _original, _new;
};

// Gives the hero a marker that one weapon looks for. Present already, it stays as it is.
template <class Marker>
class MarkerMindModifier : public BaseMindModifier {
public:
    void Apply(Entity hero, const HeroGiftRun&) override {
        if (!hero.Has<Marker>()) hero.Set(Marker{});
    }
};

class ChainSawUpgradeModifier : public MarkerMindModifier<EnableChainsawUpgradeTag> {};
class EnableFlamethrowerThreeSidesMindModifier : public MarkerMindModifier<EnableFlamethrowerThreeSides> {};
class IceLanceFlyBackModifier : public MarkerMindModifier<IceLanceEnableFlyBackTag> {};
// Every fifth blizzard also lays a massive zone.
class MassiveBlizzardZoneMindModifier : public MarkerMindModifier<EnableBlizzardMassiveZoneComponent> {};
class Revolver360MindModifier : public MarkerMindModifier<EnableRevolver360Component> {};

class DashCooldownReductionMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const HeroGiftRun& gifts) override;

private:
    float _cooldownReduction = 0.5f; // The recharge period is multiplied by it.
};

class ExtraDashMindModifier : public BaseMindModifier {
public:
    void Apply(Entity hero, const HeroGiftRun& gifts) override;
};

// The dash starts with this ability, a decoy left where the hero stood.
class VarerozDecoyDashMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const HeroGiftRun& gifts) override;

private:
    AssetRef<BaseAbilityLogic> _decoyAbility;
};

// One more card in every level-up offer. The offers are set up after the hero, so it waits for them.
class ExtraAbilitySelectionMindModifier : public BaseMindModifier {
public:
    void Apply(Entity hero, const HeroGiftRun& gifts) override;
};

// One extra life for the run: lives go on to the next stage with the hero, so only the first stage gives it.
class ExtraLifeSelectionMindModifier : public BaseMindModifier {
public:
    void Apply(Entity hero, const HeroGiftRun& gifts) override;
};

class ExtraGoldMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const HeroGiftRun& gifts) override;

private:
    float _extraGold = 0.25f; // A share of the default coin gain.
};

class LoveMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const HeroGiftRun& gifts) override;

private:
    float _extraHp = 1; // A share of the default maximum health.
};

// Whoever hurts the hero is frozen.
class IceHeartMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const HeroGiftRun& gifts) override;

private:
    FreezeEffectComponent _freeze;
};

// At low health the hero grows stronger and fires all its abilities in bursts.
class MeltMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const HeroGiftRun& gifts) override;

private:
    float _healthRequirement = 0.15f; // A share of the maximum health.
    float _forceModifier = 0.3f;
    float _triggerCooldown = 15;
    int _triggerCount = 4;
    Template<engine::ParticleSystem> _meltParticle;
};

// Works on the whole run, not on the hero. Several add up.
class SlowEnemiesMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const HeroGiftRun& gifts) override;

private:
    float _slowPercentage = -10; // Of the enemies' speed.
};

} // namespace dravelund
