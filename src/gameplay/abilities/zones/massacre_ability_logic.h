#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/effects/effect_components.h"

namespace dravelund {

class AudioClipData;
class ProjectileData;

// On an owner while its massacre runs.
struct ActiveMassacreAbilityTag {};

// A frenzy: for a while the owner runs at another speed, in its berserk poses, inside a ring that cuts and bleeds
// whatever stands in it. One at a time for each owner.
class MassacreAbilityLogic : public BaseAbilityLogic {
public:
    static constexpr float LoopFadeDuration = 0.25f;

    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets) override { Start(owner.World(), Massacre(owner)); }

private:
    Routine Massacre(Entity owner);
    Entity CreateZone(Entity owner);
    Routine PlayLoop(Entity owner) const;

    float _effectDuration = 10;
    float _damageTickRate = 0.3f;
    float _radius = 1.5f;
    float _characterSpeedModifier = 0;
    BloodDotEffectComponent _bloodDotModifier;
    bool _showDurationBar = true;
    Template<> _sliderBarTemplate; // Holds a slider bar.
    Color _sliderBarColor;
    Vec2 _sliderBarOffset;
    AssetRef<ProjectileData> _massacreProjectileData; // Its template carries a MassacreProjectile.
    AssetRef<AudioClipData> _massacreLoopAudio;
    AssetRef<AudioClipData> _massacreHitAudio;
};

} // namespace dravelund
