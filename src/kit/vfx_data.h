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
struct RendererData {
    void Describe(Fields& fields);

    AssetRef<Material> CharactersMaterial;
    AssetRef<Material> CorpsesMaterial;
    AssetRef<Material> EffectsMaterial;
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
    Template<dravelund::AimView> AimView;
    Template<dravelund::LivesView> LivesView;
    Template<BuffsView> BuffsViewTemplate;
    Template<ParticleSystem> BloodSplatterParticle;
    Template<ParticleSystem> SpawnOnDeathParticle;
    Template<OpenVfxController>
        HideMapEffectTemplate; // The dark of a stage that hides the map, opening round the hero.

    AssetRef<dravelund::TrailEffectPool> TrailEffectPool;
    AssetRef<dravelund::CautionEffectPool> CautionEffectPool;
    AssetRef<dravelund::CautionEffectPool> GroundAimEffectPool;
    AssetRef<ArenaSpawnerEffectPool> PortalPool;
    AssetRef<dravelund::HealEffectPool> HealEffectPool;
    AssetRef<dravelund::DeathEffectPool> DeathEffectPool;

    Color InvincibilityOutlineColor;
    dravelund::HitFlash HitFlash;
    CombatSounds Sounds;
    dravelund::RendererData RendererData;
    dravelund::CameraZoomConfiguration CameraZoomConfiguration;
    dravelund::BossFraming BossFraming;
    std::vector<ShakeOnHitStruct> ShakeOnHitSettings; // The first is also for a lost shield charge.
};

} // namespace dravelund
