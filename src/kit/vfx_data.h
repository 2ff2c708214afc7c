#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "kit/camera/camera_settings.h"
#include "kit/numbers/number_styles.h"
#include "kit/view/view_components.h"

namespace dravelund {

class AimView;
class ArenaSpawnerEffectPool;
class AudioClipData;
class BuffsView;
class CautionEffectPool;
class DeathEffectPool;
class HealEffectPool;
class LivesView;
class OpenVfxController;
class SliderBarComponent;
class TrailEffectPool;

// The looks of the three groups of quads.
class RendererData {
public:
    void Describe(Fields& fields);

    const AssetRef<Material>& CharactersMaterial() const { return _charactersMaterial; }
    const AssetRef<Material>& CorpsesMaterial() const { return _corpsesMaterial; }
    const AssetRef<Material>& EffectsMaterial() const { return _effectsMaterial; }

private:
    AssetRef<Material> _charactersMaterial;
    AssetRef<Material> _corpsesMaterial;
    AssetRef<Material> _effectsMaterial;
};

// What wounds and deaths sound like, whatever dealt them.
struct CombatSounds {
    void Describe(Fields& fields);

    AssetRef<AudioClipData> HeroHit;
    AssetRef<AudioClipData> EnemyHit;
    AssetRef<AudioClipData> EnemyDeath;
    AssetRef<AudioClipData> BossDeath; // Mini-bosses too.
};

// Everything authored that a run's presentation needs, at presentation/vfx. The game world injects it into its systems.
class VfxData : public Asset {
public:
    void Describe(Fields& fields) override;

    SymbolsTextureData ParticleSymbols;
    CustomParticleSystemsPack ParticleSystemsPack;

    Template<GameObject> NavigationArrowTemplate; // Points down.
    Template<GameObject> QuestEnemyArrowTemplate;
    Template<GameObject> HubrisAimTemplate; // Marks the target of the electric storm.
    Template<GameObject> TelekinesisTemplate;
    Template<SliderBarComponent> SliderBarTemplate;
    Template<dravelund::LivesView> LivesView;
    Template<BuffsView> BuffsViewTemplate;
    Template<ParticleSystem> BloodSplatterParticle;
    Template<OpenVfxController>
        HideMapEffectTemplate; // The dark of a stage that hides the map, opening round the hero.

    AssetRef<dravelund::CautionEffectPool> CautionEffectPool;
    AssetRef<dravelund::CautionEffectPool> GroundAimEffectPool;
    AssetRef<dravelund::DeathEffectPool> DeathEffectPool;

    dravelund::HitFlash HitFlash;
    CombatSounds Sounds;
    dravelund::CameraZoomConfiguration CameraZoomConfiguration;
    dravelund::BossFraming BossFraming;
    std::vector<ShakeOnHitStruct> ShakeOnHitSettings; // The first is also for a lost shield charge.

    const Template<dravelund::AimView>& AimView() const { return _aimView; }
    const Template<ParticleSystem>& SpawnOnDeathParticle() const { return _spawnOnDeathParticle; }
    const AssetRef<dravelund::TrailEffectPool>& TrailEffectPool() const { return _trailEffectPool; }
    const AssetRef<ArenaSpawnerEffectPool>& PortalPool() const { return _portalPool; }
    const AssetRef<dravelund::HealEffectPool>& HealEffectPool() const { return _healEffectPool; }
    Color InvincibilityOutlineColor() const { return _invincibilityOutlineColor; }
    const dravelund::RendererData& RendererData() const { return _rendererData; }

private:
    Template<dravelund::AimView> _aimView;
    Template<ParticleSystem> _spawnOnDeathParticle;
    AssetRef<dravelund::TrailEffectPool> _trailEffectPool;
    AssetRef<ArenaSpawnerEffectPool> _portalPool;
    AssetRef<dravelund::HealEffectPool> _healEffectPool;
    Color _invincibilityOutlineColor;
    dravelund::RendererData _rendererData;
};

} // namespace dravelund
